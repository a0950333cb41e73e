#include "domain/playlists/import_review.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

#include "domain/library/track_match.h"
#include "domain/playlists/csv_guard.h"
#include "domain/playlists/import_match.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr auto spotifyHost = "open.spotify.com";
constexpr auto youtubeDomain = "youtube.com";
constexpr auto youtubeWww = "www.youtube.com";
constexpr auto youtubeShort = "youtu.be";
constexpr auto appleMusicHost = "music.apple.com";
constexpr auto bandcampHost = "bandcamp.com";
constexpr auto qobuzHost = "www.qobuz.com";

QSet<QString> versionTags(const QString& title, const QString& artist) {
  QSet<QString> tags = looseParts(title, artist).version;
  tags.remove(u"remaster"_s);
  return tags;
}

bool hostBelongs(ListenService service, const QString& host) {
  switch (service) {
    case ListenService::spotify: return host == QLatin1String(spotifyHost);
    case ListenService::youTube:
      return host == QLatin1String(youtubeDomain) || host.endsWith(u'.' + QLatin1String(youtubeDomain)) ||
             host == QLatin1String(youtubeShort);
    case ListenService::appleMusic: return host == QLatin1String(appleMusicHost);
  }
  return false;
}

QByteArray encoded(const QString& text) { return QUrl::toPercentEncoding(text); }

QUrl searchAt(const char* host, const QByteArray& path, const char* parameter, const QString& query) {
  QByteArray address = "https://" + QByteArray(host) + path;
  if (parameter) address += '?' + QByteArray(parameter) + '=' + encoded(query);
  return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString oneLine(const QString& text) {
  static const QRegularExpression breaks(u"[\\r\\n]+"_s);
  return QString(text).replace(breaks, u" "_s).trimmed();
}

QString csvField(const QString& text) { return quotedCsvField(guardCsvCell(text.trimmed())); }

QString csvLength(qint64 durationMs) {
  if (durationMs < 1) return {};
  const qint64 seconds = std::llround(double(durationMs) / 1000.0);
  return u"%1:%2"_s.arg(seconds / 60).arg(qlonglong(seconds % 60), 2, 10, QChar(u'0'));
}

bool unsafeInName(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"\\/:*?\"<>|").contains(c);
}

}  // namespace

ReviewReason reviewReason(const MissingSong& placeholder, const Track& track, int count) {
  ReviewReason reason;
  reason.count = count;
  if (placeholder.durationMs >= 1 && track.durationMs >= 1)
    reason.seconds = int(std::llround(double(std::llabs(placeholder.durationMs - track.durationMs)) / 1000.0));
  if (versionTags(placeholder.title, placeholder.artist) != versionTags(track.title, track.artist)) {
    reason.why = ReviewWhy::version;
  } else if (reason.seconds > 3) {
    reason.why = ReviewWhy::lengthDiffers;
  } else if (normalizeForMatch(placeholder.artist).isEmpty() || normalizeForMatch(track.artist).isEmpty()) {
    reason.why = ReviewWhy::noArtist;
  } else if (strictMatchKey(placeholder.title, placeholder.artist) != strictMatchKey(track.title, track.artist)) {
    reason.why = ReviewWhy::looseName;
  } else {
    reason.why = count < 2 ? ReviewWhy::same : ReviewWhy::several;
  }
  return reason;
}

QString searchQueryFor(const MissingSong& placeholder) {
  const QString artist = placeholder.artist.trimmed();
  const QString title = placeholder.title.trimmed();
  if (artist.isEmpty()) return title;
  if (title.isEmpty()) return artist;
  return artist + u' ' + title;
}

QUrl listenUrl(ListenService service, const MissingSong& placeholder) {
  const QUrl own(placeholder.url.trimmed(), QUrl::StrictMode);
  if (own.isValid() && own.scheme() == u"https"_s && hostBelongs(service, own.host())) return own;
  const QString query = searchQueryFor(placeholder);
  switch (service) {
    case ListenService::spotify: return searchAt(spotifyHost, "/search/" + encoded(query), nullptr, query);
    case ListenService::youTube: return searchAt(youtubeWww, "/results", "search_query", query);
    case ListenService::appleMusic: return searchAt(appleMusicHost, "/search", "term", query);
  }
  return {};
}

QUrl buyUrl(BuyStore store, const MissingSong& placeholder, const QString& countryCode,
            const QString& languageCode) {
  const QString query = searchQueryFor(placeholder);
  switch (store) {
    case BuyStore::bandcamp: return searchAt(bandcampHost, "/search", "q", query);
    case BuyStore::qobuz:
      return searchAt(qobuzHost, '/' + qobuzStorefront(languageCode, countryCode).toUtf8() + "/search", "q", query);
    case BuyStore::iTunes: return searchAt(appleMusicHost, "/search", "term", query);
  }
  return {};
}

QString qobuzStorefront(const QString& languageCode, const QString& countryCode) {
  const QString country = countryCode.toLower();
  if (languageCode.toLower() == u"de"_s) {
    if (country == u"at"_s) return u"at-de"_s;
    if (country == u"ch"_s) return u"ch-de"_s;
    return u"de-de"_s;
  }
  for (const char* english : {"gb", "ie", "au", "nz"})
    if (country == QLatin1String(english)) return country + u"-en"_s;
  return u"us-en"_s;
}

QString missingListText(const QList<MissingSong>& placeholders) {
  QString out;
  for (const MissingSong& song : placeholders) {
    const QString artist = oneLine(song.artist);
    const QString title = oneLine(song.title);
    out += (artist.isEmpty() ? title : artist + u" - "_s + title) + u'\n';
  }
  return out;
}

QString missingListCsv(const QList<MissingSong>& placeholders) {
  QString out = u"Title,Artist,Album,ISRC,Length,Link\r\n"_s;
  for (const MissingSong& song : placeholders) {
    const QStringList cells{song.title, song.artist, song.album, normalizeIsrc(song.isrc),
                            csvLength(song.durationMs), song.url};
    QStringList fields;
    for (const QString& cell : cells) fields.append(csvField(cell));
    out += fields.join(u',') + u"\r\n"_s;
  }
  return out;
}

QString missingListFileName(const QString& name) {
  QString safe = name;
  for (QChar& c : safe)
    if (unsafeInName(c)) c = u'_';
  safe = safe.trimmed();
  while (safe.startsWith(u'.')) safe.remove(0, 1);
  bool usable = false;
  for (QChar c : safe)
    if (c != u'_' && !c.isSpace()) usable = true;
  return usable ? safe : u"Missing"_s;
}

}  // namespace pylo
