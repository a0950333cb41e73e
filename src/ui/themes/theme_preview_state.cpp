#include "ui/themes/theme_preview_state.h"

#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QTime>
#include <QVariantMap>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_scope.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_studio.h"
#include "ui/theme/paint_colours.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

Track sampleSong(int number, const char* title, const char* artist, const char* album) {
  Track track;
  track.id = u"theme-preview-"_s + QString::number(number);
  track.sourceId = u"local"_s;
  track.title = QString::fromUtf8(title);
  track.artist = QString::fromUtf8(artist);
  track.album = QString::fromUtf8(album);
  track.durationMs = 214000;
  track.added = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
  track.tagged = true;
  return track;
}

}  // namespace

const TrackList& themePreviewSongs() {
  static const TrackList songs{makeTrack(sampleSong(1, "Undertow", "Mara Vell", "Low Tide")),
                               makeTrack(sampleSong(2, "Glasshouse", "The Ferns", "Morning Static")),
                               makeTrack(sampleSong(3, "Paper Moons", "Ilse Okada", "Paper Moons")),
                               makeTrack(sampleSong(4, "Northbound", "Kestrel", "Coastlines"))};
  return songs;
}

QVariantMap previewSongMap(const Track& track) {
  const ArtGradient gradient = track.gradient();
  return {{u"id"_s, track.id},
          {u"title"_s, track.title},
          {u"artist"_s, track.artist},
          {u"album"_s, track.album},
          {u"durationMs"_s, track.durationMs},
          {u"start"_s, qcolour(gradient.first)},
          {u"end"_s, qcolour(gradient.second)}};
}

PreviewPaint::PreviewPaint(QObject* parent) : QObject(parent), theme_(PyloThemes::slate()) {
  connect(PyloColors::notifier(), &PyloColorsSignals::changed, this, &PreviewPaint::resolve);
  resolve();
}

void PreviewPaint::setTheme(const QVariant& theme) {
  if (theme.canConvert<PyloTheme>()) setTheme(theme.value<PyloTheme>());
}

void PreviewPaint::setTheme(const PyloTheme& theme) {
  if (theme == theme_) return;
  theme_ = theme;
  resolve();
}

void PreviewPaint::setLight(bool light) {
  const Brightness b = light ? Brightness::light : Brightness::dark;
  if (b == brightness_) return;
  brightness_ = b;
  resolve();
}

void PreviewPaint::resolve() {
  // The scope's resolver fills in the variant a one-brightness theme lacks.
  PyloScopeResolver resolver;
  resolver.resolve(theme_, brightness_, 0xFFC8323F);
  const std::shared_ptr<const PyloPaint>& next = resolver.paint();
  if (paint_ && paint_->theme() == next->theme() && paint_->brightness() == next->brightness() &&
      paint_->highContrast() == next->highContrast())
    return;
  paint_ = next;
  emit changed();
}

QString PreviewPaint::bodyFamily() const { return paint_->bodyFamily().value_or(QGuiApplication::font().family()); }

QVariantList ThemePreviewState::songs() const {
  QVariantList list;
  for (const TrackPtr& song : themePreviewSongs()) list.append(previewSongMap(*song));
  return list;
}

QColor ThemePreviewState::cardFill() const { return qcolour(paint().cardDecoration(cardRadius()).fill); }

double ThemePreviewState::cardBorderWidth() const {
  const std::optional<PyloBorder> border = paint().cardDecoration(cardRadius()).border;
  return border ? border->width : 0;
}

QColor ThemePreviewState::cardBorder() const {
  const std::optional<PyloBorder> border = paint().cardDecoration(cardRadius()).border;
  return border ? qcolour(border->colour) : QColor(Qt::transparent);
}

QVariantList ThemePreviewState::cardShadows() const { return shadowList(paint().cardDecoration(cardRadius()).shadows); }

bool ThemePreviewState::gradientShown() const { return ThemeStudio::gradientOf(paint().theme()).has_value(); }

QVariantList ThemePreviewState::gradientColours() const {
  QVariantList list;
  if (const std::optional<BackdropGradient> g = ThemeStudio::gradientOf(paint().theme()))
    for (Argb c : g->colours) list.append(qcolour(c));
  return list;
}

int ThemePreviewState::gradientKind() const {
  const std::optional<BackdropGradient> g = ThemeStudio::gradientOf(paint().theme());
  return int(g ? g->kind : BackdropGradientKind::mesh);
}

double ThemePreviewState::gradientAngle() const {
  const std::optional<BackdropGradient> g = ThemeStudio::gradientOf(paint().theme());
  return g ? g->angle : 135;
}

QColor ThemePreviewState::glassVeil() const {
  const PyloGlassTokens& glass = paint().theme().glass;
  return qcolour(colour::withOpacity(paint().palette().page, paint().isDark() ? glass.tintDark : glass.tintLight));
}

QColor ThemePreviewState::glassLine() const {
  return qcolour(paint().highContrast() ? paint().palette().hairlineStrong : paint().palette().hairline);
}

QVariantMap PlayerPreviewState::song() const { return previewSongMap(*themePreviewSongs().first()); }

double PlayerPreviewState::coverRadius() const {
  switch (paint().theme().player.artShape) {
    case PlayerArtShape::square: return 0;
    case PlayerArtShape::circle: return cover / 2;
    case PlayerArtShape::rounded: break;
  }
  return paint().theme().radii.card;
}

QVariantList PlayerPreviewState::coverShadows() const {
  return paint().theme().player.artShadow ? shadowList(paint().palette().shadowCard) : QVariantList();
}

QColor PlayerPreviewState::glowTint() const {
  return qcolour(paint().tintSurface(themePreviewSongs().first()->gradient().first));
}

QColor PlayerPreviewState::glowShade() const {
  return qcolour(paint().tintSurface(themePreviewSongs().first()->gradient().second));
}

QColor PlayerPreviewState::page() const { return qcolour(paint().playerPage()); }

QString PlayerPreviewState::titleFamily() const { return paint().titleStyle().family.value_or(QString()); }

double PlayerPreviewState::titleSize() const { return paint().titleStyle().size.value_or(20); }

int PlayerPreviewState::titleWeight() const { return paint().titleStyle().weight.value_or(700); }

}  // namespace pylo
