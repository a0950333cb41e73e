#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class KitTexts;
class MarksController;

// The preamp in whole dB as its row shows it: "+3", "0", "−12" (with the minus sign U+2212).
QString preampNumberText(int db);

// The settings row of the loudness preamp: the value in whole dB and a step down or up.
// The marks controller keeps the value within its bounds, so a step at a bound changes nothing.
class LoudnessPreampRowState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen with the marks controller")
  Q_PROPERTY(QString valueText READ valueText NOTIFY valueChanged)
  Q_PROPERTY(bool lowerDimmed READ lowerDimmed NOTIFY valueChanged)
  Q_PROPERTY(bool raiseDimmed READ raiseDimmed NOTIFY valueChanged)

 public:
  static constexpr int kLowest = -12;
  static constexpr int kHighest = 6;

  // The value's text follows a change of the `texts` catalogue.
  LoudnessPreampRowState(MarksController& marks, KitTexts& texts, QObject* parent = nullptr);

  int value() const { return shown_; }
  QString valueText() const;
  bool lowerDimmed() const { return shown_ <= kLowest; }
  bool raiseDimmed() const { return shown_ >= kHighest; }
  Q_INVOKABLE void lower();
  Q_INVOKABLE void raise();

 signals:
  void valueChanged();

 private:
  void follow();

  MarksController& marks_;
  int shown_ = 0;
};

}  // namespace pylo
