#include "domain/posters/song_poster.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

#include "core/text/formatting.h"
#include "core/theme/pylo_theme.h"
#include "core/theme/pylo_themes.h"

namespace pylo {

using namespace Qt::StringLiterals;

double posterScale(PosterSizePreset size) {
  switch (size) {
    case PosterSizePreset::small: return 0.8333;
    case PosterSizePreset::standard: return 1.0;
    case PosterSizePreset::large: return 1.5;
    case PosterSizePreset::xl: return 2.0;
  }
  return 1.0;
}

QString SongPosterSpec::formatOf(const QString& reference) {
  QString cut = reference;
  if (const qsizetype query = cut.indexOf(u'?'); query >= 0) cut.truncate(query);
  if (const qsizetype fragment = cut.indexOf(u'#'); fragment >= 0) cut.truncate(fragment);
  const qsizetype dot = cut.lastIndexOf(u'.');
  if (dot < 0) return {};
  static const QRegularExpression shape(u"^[A-Za-z0-9]{1,5}$"_s);
  const QString extension = cut.mid(dot + 1);
  return shape.match(extension).hasMatch() ? extension.toUpper() : QString();
}

SongPosterSpec SongPosterSpec::fromTrack(const Track& track, std::optional<QString> artUrl, qint64 plays,
                                         const QStringList& tags, const QString& listenerName) {
  SongPosterSpec spec;
  spec.title = track.title;
  spec.artist = track.artist;
  spec.album = track.album;
  spec.format = formatOf(track.ref);
  spec.tags = tags.join(u", "_s);
  spec.listenerName = listenerName;
  spec.year = track.year.value_or(0);
  spec.trackNumber = track.trackNumber.value_or(0);
  spec.durationSeconds = std::llround(double(track.durationMs) / 1000.0);
  spec.plays = plays;
  spec.artPath = track.artPath;
  spec.artUrl = std::move(artUrl);
  return spec;
}

std::optional<Argb> readPosterColour(const QString& text) {
  QString hex = text.trimmed();
  if (hex.startsWith(u'#')) hex.remove(0, 1);
  if (hex.size() == 6) hex.prepend(u"FF"_s);
  static const QRegularExpression digits(u"^[0-9A-Fa-f]{8}$"_s);
  if (!digits.match(hex).hasMatch()) return std::nullopt;
  return Argb(hex.toUInt(nullptr, 16));
}

QList<PosterTick> posterTicks(qint64 seconds) {
  QList<PosterTick> ticks;
  if (seconds <= 0) return ticks;
  qint64 every = seconds <= 480 ? 15 : 30;
  while (seconds / every > 96) every *= 2;
  for (qint64 at = 0; at <= seconds; at += every) ticks.append(PosterTick{at % 60 == 0});
  return ticks;
}

namespace {

// The placeholder colours follow the album, as its covers do.
QString gradientKey(const QString& title, const QString& artist, const QString& album) {
  return album.isEmpty() ? artist + title : album + u' ' + artist;
}

// The number names one song, so the title is always in its key: a poster's link then finds
// that song, not the first of its album.
QString catalogKey(const QString& title, const QString& artist, const QString& album) {
  return album.isEmpty() ? artist + title : album + u' ' + artist + u' ' + title;
}

QString trimmedCut(const QString& text, int limit) { return text.trimmed().left(limit).trimmed(); }

std::optional<Argb> presetAccent(PosterAccentChoice choice) {
  switch (choice) {
    case PosterAccentChoice::amber: return 0xFFE9B452;
    case PosterAccentChoice::teal: return 0xFF4ECCD3;
    case PosterAccentChoice::rose: return 0xFFE48CC8;
    case PosterAccentChoice::lime: return 0xFFADE173;
    case PosterAccentChoice::automatic: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

int PosterDerived::catalogOf(const QString& title, const QString& artist, const QString& album) {
  qint64 h = 0;
  for (const QChar c : catalogKey(title, artist, album)) h = (h * 31 + c.unicode()) % (qint64(1) << 31);
  return int(h % 90000) + 10000;
}

int PosterDerived::catalogFor(const Track& track) { return catalogOf(track.title, track.artist, track.album); }

QUrl PosterDerived::linkFor(int catalog, const QString& artist, const QString& title, const QUrl& site) {
  QString base = site.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
  while (base.endsWith(u'/')) base.chop(1);
  QUrl link(base + u"/t/"_s + QString::number(catalog));
  const QString t = trimmedCut(title, 60);
  const QString a = trimmedCut(artist, 60);
  if (!t.isEmpty() || !a.isEmpty()) {
    QUrlQuery query;
    if (!t.isEmpty()) query.addQueryItem(u"t"_s, QString::fromLatin1(QUrl::toPercentEncoding(t)));
    if (!a.isEmpty()) query.addQueryItem(u"a"_s, QString::fromLatin1(QUrl::toPercentEncoding(a)));
    link.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
  }
  return link;
}

PosterDerived PosterDerived::from(const SongPosterSpec& spec, std::optional<Argb> tint, const QUrl& site) {
  PosterDerived d;
  const QString key = gradientKey(spec.title, spec.artist, spec.album);
  d.gradient = key.isEmpty() ? ArtGradients::grey : ArtGradients::forKey(key);
  std::optional<Argb> accent = readPosterColour(spec.customAccent);
  if (!accent) accent = presetAccent(spec.accent);
  if (!accent) accent = tint;
  d.accentColor = accent.value_or(d.gradient.first);
  const std::optional<Argb> background = readPosterColour(spec.customBackground);
  switch (spec.theme) {
    case PosterTheme::paper: d.backgroundColor = background.value_or(0xFFF2F1ED); break;
    case PosterTheme::ink: d.backgroundColor = background.value_or(PyloThemes::builtIn(u"slate"_s)->dark.page); break;
    case PosterTheme::tinted: d.backgroundColor = background.value_or(colour::lerp(0xFFF7F6F3, d.accentColor, 0.1)); break;
  }
  d.inkColor = readPosterColour(spec.inkHex).value_or(spec.theme == PosterTheme::ink ? 0xFFF2EDE4 : 0xFF141413);
  const Argb sub = spec.theme == PosterTheme::tinted ? colour::lerp(0xFF8A8780, d.accentColor, 0.3)
                   : spec.theme == PosterTheme::ink  ? colour::withOpacity(0xFFF2EDE4, 0.4)
                                                     : Argb(0xFFA5A29A);
  d.subColor = readPosterColour(spec.subHex).value_or(sub);

  const qint64 seconds = std::max<qint64>(0, spec.durationSeconds);
  d.durationText = fmtSeconds(seconds);
  d.yearText = spec.year != 0 ? QString::number(spec.year) : QString();
  QStringList tags;
  for (const QString& part : spec.tags.split(u','))
    if (!part.trimmed().isEmpty()) tags << part.trimmed();
  d.tagsText = tags.join(u" / "_s);
  d.numberText = !spec.numberOverride.trimmed().isEmpty() ? spec.numberOverride.trimmed()
                                                          : QString::number(spec.trackNumber).rightJustified(2, u'0');
  if (!spec.spineOverride.trimmed().isEmpty()) {
    d.spineText = spec.spineOverride.trimmed();
  } else {
    QStringList parts{spec.listenerName.trimmed(), d.yearText, spec.format.trimmed().toUpper(), spec.genre.trimmed()};
    parts.removeIf([](const QString& part) { return part.isEmpty(); });
    d.spineText = parts.join(u"  \u00B7  "_s);
  }
  const int catalog = catalogOf(spec.title, spec.artist, spec.album);
  d.catalogText = !spec.catalogOverride.trimmed().isEmpty() ? spec.catalogOverride.trimmed()
                                                            : u"QX\u2013"_s + QString::number(catalog);
  d.link = linkFor(catalog, spec.artist, spec.title, site);
  d.ticks = posterTicks(seconds);
  return d;
}

}  // namespace pylo
