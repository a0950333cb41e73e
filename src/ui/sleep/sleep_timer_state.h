#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "ui/sleep/sleep_dial.h"

namespace pylo {

class PlayerController;

// What the sleep timer page and the sleep dial sheet show of the player's timer, and what
// they ask of it. The timer lives in the player; this keeps only the page's custom values and
// the dial's picked minutes. A station never ends a song, so a timer by songs would never run
// out while one plays: the song count is refused then, with a text saying why.
class SleepTimerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the sleep screens' view over the player")
  Q_PROPERTY(bool active READ active NOTIFY timerChanged)
  Q_PROPERTY(bool minuteTimer READ minuteTimer NOTIFY timerChanged)
  Q_PROPERTY(bool trackTimer READ trackTimer NOTIFY timerChanged)
  Q_PROPERTY(int tracksLeft READ tracksLeft NOTIFY timerChanged)
  Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timerChanged)
  Q_PROPERTY(QString trackCardText READ trackCardText NOTIFY timerChanged)
  Q_PROPERTY(bool stationCurrent READ stationCurrent NOTIFY timerChanged)
  Q_PROPERTY(QString stationRefusal READ stationRefusal NOTIFY textsChanged)
  Q_PROPERTY(int pickedMinutes READ pickedMinutes NOTIFY dialChanged)
  Q_PROPERTY(int dialValue READ dialValue NOTIFY dialChanged)
  Q_PROPERTY(qreal dialFraction READ dialFraction NOTIFY dialChanged)
  Q_PROPERTY(bool dialInteractive READ dialInteractive NOTIFY dialChanged)
  Q_PROPERTY(bool dialKnob READ dialKnob NOTIFY dialChanged)
  Q_PROPERTY(QString dialCentre READ dialCentre NOTIFY dialChanged)
  Q_PROPERTY(QString dialCaption READ dialCaption NOTIFY dialChanged)
  Q_PROPERTY(int customMinutes READ customMinutes NOTIFY customChanged)
  Q_PROPERTY(int customSongs READ customSongs NOTIFY customChanged)
  Q_PROPERTY(QString customMinutesText READ customMinutesText NOTIFY customChanged)
  Q_PROPERTY(QString customSongsText READ customSongsText NOTIFY customChanged)

 public:
  explicit SleepTimerState(PlayerController& player, QObject* parent = nullptr);

  bool active() const { return seconds_.has_value() || tracks_.has_value(); }
  bool minuteTimer() const { return seconds_.has_value(); }
  bool trackTimer() const { return tracks_.has_value(); }
  int tracksLeft() const { return tracks_.value_or(0); }
  QString timeLeftText() const;
  QString trackCardText() const;
  bool stationCurrent() const { return station_; }
  QString stationRefusal() const;

  int pickedMinutes() const { return picked_; }
  int dialValue() const { return sleep_dial::valueOf(seconds_, tracks_, picked_); }
  qreal dialFraction() const { return sleep_dial::fractionOf(dialValue()); }
  bool dialInteractive() const { return !active(); }
  bool dialKnob() const { return sleep_dial::knobShown(dialInteractive(), dialValue()); }
  QString dialCentre() const;
  QString dialCaption() const;

  int customMinutes() const { return steppers_.minutes(); }
  int customSongs() const { return steppers_.songs(); }
  QString customMinutesText() const;
  QString customSongsText() const;

  Q_INVOKABLE void startMinutes(int minutes);
  // False, and nothing starts, while a station is current.
  Q_INVOKABLE bool startTracks(int songs);
  Q_INVOKABLE void cancel();
  // The dial turned to the point (x, y) of its box; nothing while a timer runs.
  Q_INVOKABLE void turnTo(qreal x, qreal y, qreal boxSide = sleep_dial::side);
  // The dial stepped by whole minutes from the keyboard, within 1..120.
  Q_INVOKABLE void stepDial(int minutes);
  Q_INVOKABLE void lessMinutes();
  Q_INVOKABLE void moreMinutes();
  Q_INVOKABLE void lessSongs();
  Q_INVOKABLE void moreSongs();

  // Labels of the options: "15 minutes"; "This track", "2 tracks"; the dial's "This" and
  // its unit "track" / "tracks".
  Q_INVOKABLE QString minutesLabel(int minutes) const;
  Q_INVOKABLE QString tracksLabel(int songs) const;
  Q_INVOKABLE QString presetTracksLabel(int songs) const;
  Q_INVOKABLE QString trackUnit(int songs) const;
  // The columns of a preset row whose widest word takes `widestWord` px; outlined tiles lose 2 px
  // to their border.
  Q_INVOKABLE int presetColumns(int tiles, qreal width, qreal widestWord, bool outlined) const;

  // The catalogue changed language.
  void catalogueReplaced();

 signals:
  void timerChanged();
  void dialChanged();
  void customChanged();
  void textsChanged();

 private:
  void follow();
  void pick(int minutes);

  PlayerController& player_;
  std::optional<int> seconds_;
  std::optional<int> tracks_;
  bool station_ = false;
  int picked_ = sleep_dial::pickedAtOpen;
  SleepSteppers steppers_;
};

// Whether the player's current entry is a radio station.
bool stationIsCurrent(const PlayerController& player);

}  // namespace pylo
