#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "core/text/dates.h"

namespace pylo {

// What the streak reminder sheet works with: the stored time, where a chosen one goes, and
// what runs after it was stored (the reminder's rescheduling; none until notifications exist).
struct StreakReminderInputs {
  int storedMinutes = 1200;
  std::function<void(int minutes)> store;
  std::function<void()> reschedule;
  std::function<UiLocale()> locale;
};

// One opening of the streak reminder sheet: the hour and minute chosen on its two wheels. The
// minute wheel steps by five; a stored minute between steps stays until that wheel turns.
class StreakReminderState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the streak reminder sheet's view")
  Q_PROPERTY(int hour READ hour NOTIFY chosenChanged)
  Q_PROPERTY(int minute READ minute NOTIFY chosenChanged)
  Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY chosenChanged)
  Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY chosenChanged)
  Q_PROPERTY(QStringList hourLabels READ hourLabels NOTIFY textsChanged)
  Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)

 public:
  static constexpr int kMinuteStep = 5;

  explicit StreakReminderState(StreakReminderInputs inputs, QObject* parent = nullptr);

  int hour() const { return hour_; }
  int minute() const { return minute_; }
  // The minute wheel's item: the step at or below the chosen minute.
  int minuteIndex() const { return minute_ / kMinuteStep; }
  QString buttonLabel() const;
  QStringList hourLabels() const;
  QStringList minuteLabels() const;

  Q_INVOKABLE void chooseHour(int index);
  Q_INVOKABLE void chooseMinuteIndex(int index);
  // The sheet's button: stores hour × 60 + minute, then reschedules.
  Q_INVOKABLE void confirm();

  // One wheel item's height at the text scale, and the height of the wheels' area.
  Q_INVOKABLE static qreal wheelExtent(qreal textScale) { return 42 * textScale; }
  Q_INVOKABLE static qreal wheelAreaHeight(qreal textScale);

  void catalogueReplaced() { emit textsChanged(); emit chosenChanged(); }

 signals:
  void chosenChanged();
  void textsChanged();

 private:
  UiLocale locale() const;

  StreakReminderInputs inputs_;
  int hour_;
  int minute_;
};

}  // namespace pylo
