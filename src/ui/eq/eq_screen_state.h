#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class EqualizerController;

// The rules of the band sliders: a vertical track of 186 px, +12 dB at the top, 0 in the middle.
namespace eq_slider {
inline constexpr double trackHeight = 186;
// The knob's centre for a value.
double yOf(int value);
// The whole value nearest a touch at this height.
int valueAt(double y);
// Whether moving from `from` to `to` plays the selection click: it reaches 0 or crosses it.
bool clicks(int from, int to);
}  // namespace eq_slider

// "+3", "0", "-2" (an ASCII hyphen-minus).
QString signedGain(int value);
// "1K" reads as "1 kHz", "125" as "125 Hz".
QString spokenBand(const QString& label);
// The band row's column width: the width shared by ten columns, at least 33 px.
double eqColumnWidth(double available);

// What the equalizer page shows of the controller and what its controls ask of it.
class EqScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the equalizer page's view over the controller")
  Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
  Q_PROPERTY(QString preset READ preset NOTIFY changed)
  Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
  Q_PROPERTY(QVariantList bands READ bands NOTIFY changed)
  Q_PROPERTY(bool hasSong READ hasSong NOTIFY changed)
  Q_PROPERTY(QString songTitle READ songTitle NOTIFY changed)
  Q_PROPERTY(bool songOwn READ songOwn NOTIFY changed)
  Q_PROPERTY(QString hint READ hint NOTIFY changed)
  Q_PROPERTY(bool bassBoost READ bassBoost NOTIFY changed)
  Q_PROPERTY(bool surround READ surround NOTIFY changed)
  Q_PROPERTY(bool volumeBoost READ volumeBoost NOTIFY changed)

 public:
  explicit EqScreenState(EqualizerController& eq, QObject* parent = nullptr);

  bool enabled() const;
  QString preset() const;
  // The preset chips in table order, "Custom" last while it is in force: id, label, selected.
  QVariantList chips() const;
  // One entry per band: label, value, text (signed), spoken (label for screen readers),
  // valueText, and the texts of one step up and down.
  QVariantList bands() const;
  bool hasSong() const;
  QString songTitle() const;
  bool songOwn() const;
  QString hint() const;
  bool bassBoost() const;
  bool surround() const;
  bool volumeBoost() const;

  Q_INVOKABLE void toggleEnabled();
  Q_INVOKABLE void pickPreset(const QString& id);
  Q_INVOKABLE void setBand(int index, int value);
  Q_INVOKABLE void keepForSong();
  Q_INVOKABLE void forgetSongBands();
  Q_INVOKABLE void toggleBassBoost();
  Q_INVOKABLE void toggleSurround();
  Q_INVOKABLE void toggleVolumeBoost();

  Q_INVOKABLE static double knobY(int value) { return eq_slider::yOf(value); }
  Q_INVOKABLE static int valueAt(double y) { return eq_slider::valueAt(y); }
  Q_INVOKABLE static bool clicks(int from, int to) { return eq_slider::clicks(from, to); }
  Q_INVOKABLE static double columnWidth(double available) { return eqColumnWidth(available); }

 public slots:
  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  EqualizerController& eq_;
};

}  // namespace pylo
