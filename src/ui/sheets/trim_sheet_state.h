#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "domain/library/track.h"
#include "domain/library/track_marks.h"

namespace pylo {

class MarksController;
class PlayerController;

// What the trim sheet shows and does for one song: its stored trim and resume marks, and the
// player's A-B loop, which belongs to the song playing. Every change goes to the marks
// controller or the player, and the sheet follows what they then hold.
class TrimSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the trim sheet's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(bool current READ current NOTIFY changed)
  Q_PROPERTY(QString startValue READ startValue NOTIFY changed)
  Q_PROPERTY(bool startSet READ startSet NOTIFY changed)
  Q_PROPERTY(QString endValue READ endValue NOTIFY changed)
  Q_PROPERTY(bool endSet READ endSet NOTIFY changed)
  Q_PROPERTY(bool resumeShown READ resumeShown NOTIFY changed)
  Q_PROPERTY(QString resumeValue READ resumeValue NOTIFY changed)
  Q_PROPERTY(QString loopValue READ loopValue NOTIFY changed)
  Q_PROPERTY(bool loopSet READ loopSet NOTIFY changed)
  Q_PROPERTY(QString cycleLabel READ cycleLabel NOTIFY changed)
  Q_PROPERTY(bool trimSet READ trimSet NOTIFY changed)

 public:
  // `track`: the song the sheet is for; none leaves an empty title.
  TrimSheetState(MarksController& marks, PlayerController& player, QString trackId, TrackPtr track,
                 QObject* parent = nullptr);

  QString title() const { return track_ ? track_->title : QString(); }
  bool current() const;
  TrackMarks marks() const;
  QString startValue() const;
  bool startSet() const { return marks().startMs > 0; }
  QString endValue() const;
  bool endSet() const { return marks().endMs > 0; }
  bool resumeShown() const { return marks().resumeMs > 0; }
  QString resumeValue() const;
  QString loopValue() const;
  bool loopSet() const;
  QString cycleLabel() const;
  bool trimSet() const { return startSet() || endSet(); }

  Q_INVOKABLE void startHere();
  Q_INVOKABLE void clearStart();
  Q_INVOKABLE void endHere();
  Q_INVOKABLE void clearEnd();
  Q_INVOKABLE void forgetResume();
  Q_INVOKABLE void cycleLoop();
  Q_INVOKABLE void clearLoop();
  Q_INVOKABLE void clearTrim();

  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  // The player's position in whole milliseconds while this song is current, else zero.
  qint64 here() const;

  MarksController& marks_;
  PlayerController& player_;
  QString trackId_;
  TrackPtr track_;
};

}  // namespace pylo
