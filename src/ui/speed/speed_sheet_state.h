#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

class PlayerController;

// "1×", "1.5×", "0.75×": two decimals, trailing zeros and a bare point dropped.
QString fmtSpeed(double speed);
// To the nearest hundredth, halves away from zero.
double round2(double x);
// What a typed exact speed asks for: "1,5" counts as 1.5; none for text that is not a number
// above 0; else clamped to 0.25 .. 4.
std::optional<double> parseExactSpeed(const QString& text);

// The slider's logarithmic track from 0.25× (0) through 1× (0.5) to 4× (1).
namespace speed_slider {
inline constexpr double inset = 14;
double fractionOf(double speed);
// Within 0.018 of the middle is exactly 1×.
double speedOf(double fraction);
// The speed for a touch at `x` on a slider `width` wide; none when the track has no length.
std::optional<double> speedAt(double x, double width);
}  // namespace speed_slider

// How many preset tiles stand on a line: 6, else 3, else 2.
int speedPresetsPerLine(double width, double widestLabel);

// What the playback speed sheet shows of the player's speeds and what it asks of them.
class SpeedSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the speed sheet's view over the player")
  Q_PROPERTY(QString readout READ readout NOTIFY changed)
  Q_PROPERTY(QString line READ line NOTIFY changed)
  Q_PROPERTY(QString readoutCaption READ readoutCaption NOTIFY changed)
  Q_PROPERTY(bool accentReadout READ accentReadout NOTIFY changed)
  Q_PROPERTY(bool held READ held NOTIFY changed)
  Q_PROPERTY(bool normal READ normal NOTIFY changed)
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
  Q_PROPERTY(QString exactInitial READ exactInitial NOTIFY changed)

 public:
  explicit SpeedSheetState(PlayerController& player, QObject* parent = nullptr);

  QString readout() const;
  QString line() const;
  QString readoutCaption() const;
  bool accentReadout() const;
  bool held() const;
  // The user's speed is exactly 1×.
  bool normal() const;
  double fraction() const;
  // label, speed and selected for each of the six presets.
  QVariantList presets() const;
  QString exactInitial() const;

  Q_INVOKABLE void slideTo(double x, double width);
  Q_INVOKABLE void slower();
  Q_INVOKABLE void faster();
  Q_INVOKABLE void reset();
  Q_INVOKABLE void pick(double speed);
  Q_INVOKABLE void setExact(const QString& text);
  Q_INVOKABLE static QString rangeText();
  Q_INVOKABLE static QString tickLabel(double speed) { return fmtSpeed(speed); }
  Q_INVOKABLE static double fractionAt(double speed) { return speed_slider::fractionOf(speed); }
  Q_INVOKABLE static int perLine(double width, double widestLabel) { return speedPresetsPerLine(width, widestLabel); }

 public slots:
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();
  // The slider reached exactly 1×: the selection click.
  void clicked();

 private:
  void set(double speed);

  PlayerController& player_;
};

}  // namespace pylo
