#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The arrangements of the now-playing page this build reaches (a desktop window is never a
// cover screen and has no fold).
enum class NowArrangement { fittingColumn, scrollingColumn, sideBySide };

// What the page measured of itself: the body's size and the heights of everything in a
// column but the cover, with the action row labelled or compact.
struct NowMeasures {
  double width = 0;
  double height = 0;
  bool desktop = false;
  double chrome = 0;
  double chromeCompact = 0;
  // The header row with its space above.
  double header = 0;
};

struct NowPlacement {
  NowArrangement arrangement = NowArrangement::scrollingColumn;
  double cover = 0;
  // Side by side: the width of the text column.
  double column = 0;
  bool compactActions = false;
};

NowPlacement placeNowPlaying(const NowMeasures& m);

// Where the header's "playing from" label stands between the close button and the trailing
// buttons: centred on the row while it fits the centred room (or that room is wide enough to
// cut it in), else moved left of centre, never leaving less than 60 px for the close button.
struct NowHeaderLabel {
  double lead = 0;
  double width = 0;
};
// `row` is the header's width inside its padding, `trailing` the trailing buttons' width,
// `text` the label's one-line width, `least` the centred room that is always enough.
NowHeaderLabel placeNowHeaderLabel(double row, double trailing, double text, double least = 96);

// The choice for QML: the page binds its measures in and lays out by the answer. Measures
// that move together (a resize changes width, height and the desktop flag one by one) are
// placed once, when the event loop turns, and never while the page builds an arrangement.
class NowPlayingLayout : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal bodyWidth MEMBER width_ WRITE setWidth NOTIFY measuresChanged)
  Q_PROPERTY(qreal bodyHeight MEMBER height_ WRITE setHeight NOTIFY measuresChanged)
  Q_PROPERTY(bool desktop MEMBER desktop_ WRITE setDesktop NOTIFY measuresChanged)
  Q_PROPERTY(qreal chrome MEMBER chrome_ WRITE setChrome NOTIFY measuresChanged)
  Q_PROPERTY(qreal chromeCompact MEMBER chromeCompact_ WRITE setChromeCompact NOTIFY measuresChanged)
  Q_PROPERTY(qreal header MEMBER header_ WRITE setHeader NOTIFY measuresChanged)
  Q_PROPERTY(int arrangement READ arrangement NOTIFY placementChanged)
  Q_PROPERTY(qreal cover READ cover NOTIFY placementChanged)
  Q_PROPERTY(qreal column READ column NOTIFY placementChanged)
  Q_PROPERTY(bool compactActions READ compactActions NOTIFY placementChanged)
  // False until the first measures were placed: nothing is built before there is a choice.
  Q_PROPERTY(bool settled READ settled NOTIFY placementChanged)

 public:
  enum Arrangement { FittingColumn = 0, ScrollingColumn = 1, SideBySide = 2 };
  Q_ENUM(Arrangement)

  explicit NowPlayingLayout(QObject* parent = nullptr) : QObject(parent) {}

  void setWidth(qreal v) { set(width_, v); }
  void setHeight(qreal v) { set(height_, v); }
  void setDesktop(bool v);
  void setChrome(qreal v) { set(chrome_, v); }
  void setChromeCompact(qreal v) { set(chromeCompact_, v); }
  void setHeader(qreal v) { set(header_, v); }
  int arrangement() const { return int(placed_.arrangement); }

  qreal cover() const { return placed_.cover; }
  qreal column() const { return placed_.column; }
  bool compactActions() const { return placed_.compactActions; }
  bool settled() const { return settled_; }

 signals:
  void measuresChanged();
  void placementChanged();

 private:
  void set(qreal& field, qreal v);
  void replaceSoon();
  void replace();

  qreal width_ = 0;
  qreal height_ = 0;
  bool desktop_ = false;
  qreal chrome_ = 0;
  qreal chromeCompact_ = 0;
  qreal header_ = 0;
  NowPlacement placed_;
  bool settled_ = false;
  bool pending_ = false;
};

// The header's label placement for QML.
class NowPlayingHeaderRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  // {lead, width} of the label.
  Q_INVOKABLE static QVariantMap label(qreal row, qreal trailing, qreal text) {
    const NowHeaderLabel placed = placeNowHeaderLabel(row, trailing, text);
    return {{QStringLiteral("lead"), placed.lead}, {QStringLiteral("width"), placed.width}};
  }
};

}  // namespace pylo
