#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/theme/pylo_paint.h"
#include "domain/library/track.h"

namespace pylo {

// The four sample songs of the theme previews, made once.
const TrackList& themePreviewSongs();
// A sample song as QML reads it: {id, title, artist, album, durationMs, start, end}.
QVariantMap previewSongMap(const Track& track);

// The theme and brightness a preview shows, resolved into its paint (with the system's
// high-contrast flag, as the preview's theme scope resolves it); `changed` when it moved.
class PreviewPaint : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariant theme READ theme WRITE setTheme NOTIFY changed)
  Q_PROPERTY(bool light READ light WRITE setLight NOTIFY changed)
  // The body text's family: the theme's, else the platform's own.
  Q_PROPERTY(QString bodyFamily READ bodyFamily NOTIFY changed)
 public:
  explicit PreviewPaint(QObject* parent = nullptr);

  QVariant theme() const { return QVariant::fromValue(theme_); }
  void setTheme(const QVariant& theme);
  void setTheme(const PyloTheme& theme);
  bool light() const { return brightness_ == Brightness::light; }
  void setLight(bool light);
  const PyloPaint& paint() const { return *paint_; }
  QString bodyFamily() const;

 signals:
  void changed();

 private:
  void resolve();

  PyloTheme theme_;
  Brightness brightness_ = Brightness::dark;
  std::shared_ptr<const PyloPaint> paint_;
};

// What the home and sheet panes of the theme preview take from the previewed theme beyond its
// colours: the sample songs, the radii, the card's decoration and the theme's own gradient.
class ThemePreviewState : public PreviewPaint {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList songs READ songs CONSTANT)
  Q_PROPERTY(double chipRadius READ chipRadius NOTIFY changed)
  Q_PROPERTY(double thumbRadius READ thumbRadius NOTIFY changed)
  Q_PROPERTY(double controlRadius READ controlRadius NOTIFY changed)
  Q_PROPERTY(double tileRadius READ tileRadius NOTIFY changed)
  Q_PROPERTY(double cardRadius READ cardRadius NOTIFY changed)
  Q_PROPERTY(double sheetRadius READ sheetRadius NOTIFY changed)
  Q_PROPERTY(QColor cardFill READ cardFill NOTIFY changed)
  // 0 when the card style draws no border.
  Q_PROPERTY(double cardBorderWidth READ cardBorderWidth NOTIFY changed)
  Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed)
  Q_PROPERTY(QVariantList cardShadows READ cardShadows NOTIFY changed)
  // The theme's gradient backdrop, drawn still behind the home pane under the page's scrim.
  Q_PROPERTY(bool gradientShown READ gradientShown NOTIFY changed)
  Q_PROPERTY(QVariantList gradientColours READ gradientColours NOTIFY changed)
  Q_PROPERTY(int gradientKind READ gradientKind NOTIFY changed)
  Q_PROPERTY(double gradientAngle READ gradientAngle NOTIFY changed)
  Q_PROPERTY(double scrim READ scrim NOTIFY changed)
  // The glass sample: the blur's deviation, the veil of the page over it and its bottom line.
  Q_PROPERTY(double glassSigma READ glassSigma NOTIFY changed)
  Q_PROPERTY(QColor glassVeil READ glassVeil NOTIFY changed)
  Q_PROPERTY(QColor glassLine READ glassLine NOTIFY changed)
 public:
  using PreviewPaint::PreviewPaint;

  QVariantList songs() const;
  double chipRadius() const { return paint().theme().radii.chip; }
  double thumbRadius() const { return paint().theme().radii.thumb; }
  double controlRadius() const { return paint().theme().radii.control; }
  double tileRadius() const { return paint().theme().radii.tile; }
  double cardRadius() const { return paint().theme().radii.card; }
  double sheetRadius() const { return paint().theme().radii.sheet; }
  QColor cardFill() const;
  double cardBorderWidth() const;
  QColor cardBorder() const;
  QVariantList cardShadows() const;
  bool gradientShown() const;
  QVariantList gradientColours() const;
  int gradientKind() const;
  double gradientAngle() const;
  double scrim() const { return paint().palette().scrim; }
  double glassSigma() const { return paint().theme().glass.blur; }
  QColor glassVeil() const;
  QColor glassLine() const;
};

// The player strip of the theme preview: sample song 1 in the theme's player look.
class PlayerPreviewState : public PreviewPaint {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantMap song READ song CONSTANT)
  Q_PROPERTY(double coverSize READ coverSize CONSTANT)
  Q_PROPERTY(double coverRadius READ coverRadius NOTIFY changed)
  Q_PROPERTY(QVariantList coverShadows READ coverShadows NOTIFY changed)
  Q_PROPERTY(bool glowsOn READ glowsOn NOTIFY changed)
  Q_PROPERTY(QColor glowTint READ glowTint NOTIFY changed)
  Q_PROPERTY(QColor glowShade READ glowShade NOTIFY changed)
  Q_PROPERTY(QColor page READ page NOTIFY changed)
  Q_PROPERTY(QString titleFamily READ titleFamily NOTIFY changed)
  Q_PROPERTY(double titleSize READ titleSize NOTIFY changed)
  Q_PROPERTY(int titleWeight READ titleWeight NOTIFY changed)
 public:
  using PreviewPaint::PreviewPaint;

  static constexpr double cover = 112;

  QVariantMap song() const;
  double coverSize() const { return cover; }
  double coverRadius() const;
  QVariantList coverShadows() const;
  bool glowsOn() const { return paint().theme().player.backdrop != PlayerBackdrop::page; }
  QColor glowTint() const;
  QColor glowShade() const;
  QColor page() const;
  QString titleFamily() const;
  double titleSize() const;
  // In QML's weights (Font.Normal is 400).
  int titleWeight() const;
};

}  // namespace pylo
