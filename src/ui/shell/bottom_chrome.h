#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace pylo {

// The text measurements the bottom chrome grows by, at the window's text scale unless said.
struct ChromeText {
  double playerTitle = 0;   // one line of 14 px weight 600
  double playerArtist = 0;  // one line of 12 px
  double navLabel0 = 0;     // one line of 11 px weight 600 at the default size
  // One line of 11 px weight 600 drawn at 11 x scale, at the default size.
  std::function<double(double scale)> navLabelAt0;
  // The widest of the five bar labels on one line, 11 px weight 700, at scale 1.
  double widestNavLabel = 0;
  double selectionTitle0 = 0;  // 14 px weight 600 at the default size
  double selectionLine0 = 0;   // 12 px weight 600 at the default size
  double labelGrowth = 0;      // how much 11 px weight 600 grew with the text scale
  // The height of the selection bar's top line in a bar of that width.
  std::function<double(double width)> selectionTop;
};

// Where the window's chrome stands, from the context of the call.
struct ChromeWindow {
  double width = 0;
  double textScale = 1;
  double bottomInset = 0;
  bool desktop = false;
  double railWidth = 0;  // the side rail beside a desktop page, 0 without one
  double transferStrip = 0;
};

// The measurements that place the bottom chrome and that scrolling pages keep clear of it, in
// logical pixels. Every one is a number for every window, a minimised one included.
struct ChromeMeasures {
  double playerHeight = 62;
  double playerGrowth = 0;
  double navScale = 1;
  double navGrowth = 0;
  double playerBottom = 86;
  double transferStrip = 0;
  double clearPlayer = 178;
  double clearNav = 100;
  double selectionGrowth = 0;
  double clearSelection = 215;

  static ChromeMeasures of(const ChromeWindow& window, const ChromeText& text);
};

// The bar's labels shrink to fit their fifth of the bar, never below 0.85 of the default.
double navScaleFor(double windowWidth, double textScale, double widestLabel);

// The chrome's measurements for QML: the window's values in, the measures out, each told only
// when it moved.
class BottomChrome : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY inputsChanged)
  Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY inputsChanged)
  Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY inputsChanged)
  Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY inputsChanged)
  Q_PROPERTY(double railWidth READ railWidth WRITE setRailWidth NOTIFY inputsChanged)
  Q_PROPERTY(QStringList navLabels READ navLabels WRITE setNavLabels NOTIFY inputsChanged)
  // The songs selected, whose count text the selection bar's top line holds.
  Q_PROPERTY(int selectionCount READ selectionCount WRITE setSelectionCount NOTIFY inputsChanged)
  Q_PROPERTY(double playerHeight READ playerHeight NOTIFY measuresChanged)
  Q_PROPERTY(double playerBottom READ playerBottom NOTIFY measuresChanged)
  Q_PROPERTY(double navScale READ navScale NOTIFY measuresChanged)
  Q_PROPERTY(double navGrowth READ navGrowth NOTIFY measuresChanged)
  Q_PROPERTY(double playerGrowth READ playerGrowth NOTIFY measuresChanged)
  Q_PROPERTY(double clearPlayer READ clearPlayer NOTIFY measuresChanged)
  Q_PROPERTY(double clearNav READ clearNav NOTIFY measuresChanged)
  Q_PROPERTY(double clearSelection READ clearSelection NOTIFY measuresChanged)

 public:
  explicit BottomChrome(QObject* parent = nullptr);

  double windowWidth() const { return window_.width; }
  double textScale() const { return window_.textScale; }
  double bottomInset() const { return window_.bottomInset; }
  bool desktop() const { return window_.desktop; }
  double railWidth() const { return window_.railWidth; }
  QStringList navLabels() const { return labels_; }
  int selectionCount() const { return selectionCount_; }
  void setWindowWidth(double value);
  void setTextScale(double value);
  void setBottomInset(double value);
  void setDesktop(bool value);
  void setRailWidth(double value);
  void setNavLabels(const QStringList& labels);
  void setSelectionCount(int value);

  const ChromeMeasures& measures() const { return measures_; }
  double playerHeight() const { return measures_.playerHeight; }
  double playerBottom() const { return measures_.playerBottom; }
  double navScale() const { return measures_.navScale; }
  double navGrowth() const { return measures_.navGrowth; }
  double playerGrowth() const { return measures_.playerGrowth; }
  double clearPlayer() const { return measures_.clearPlayer; }
  double clearNav() const { return measures_.clearNav; }
  double clearSelection() const { return measures_.clearSelection; }

 signals:
  void inputsChanged();
  void measuresChanged();

 private:
  template <typename T>
  void set(T& field, T value);
  void remeasure();
  ChromeText measureText() const;

  ChromeWindow window_;
  QStringList labels_;
  int selectionCount_ = 0;
  ChromeMeasures measures_;
};

}  // namespace pylo
