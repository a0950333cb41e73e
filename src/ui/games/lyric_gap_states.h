#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

#include "state/games/lyric_gap_controller.h"
#include "ui/games/tune_words.h"

namespace pylo {

// "3 of 5 right", or "No tries yet" without marks.
QString lyricGapMarksLabel(const QList<TuneTry>& marks);
// "Pylo Lyric gap · Mar 5 · 🟩🟥🟩🟩🟩 · 4 of 5 right · streak 2"
QString lyricGapShareText(const QDate& day, const QList<TuneTry>& marks, int streak);
GameScoreCard lyricGapScoreCard(const QDate& day, const QList<TuneTry>& marks, int streak);

// One round of lyric gap over the card's controller: the line that plays, the gap line, the
// four choices and the result.
class LyricGapRoundState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lyric gap card for one round")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
  Q_PROPERTY(int count READ count NOTIFY changed)
  Q_PROPERTY(QString marksLabel READ marksLabel NOTIFY changed)
  Q_PROPERTY(QString lineOf READ lineOf NOTIFY changed)
  Q_PROPERTY(QString songTitle READ songTitle NOTIFY changed)
  Q_PROPERTY(QString songArtist READ songArtist NOTIFY changed)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY changed)
  Q_PROPERTY(bool soundFailed READ soundFailed NOTIFY changed)
  Q_PROPERTY(QString before READ before NOTIFY changed)
  Q_PROPERTY(QString gapText READ gapText NOTIFY changed)
  Q_PROPERTY(QString after READ after NOTIFY changed)
  Q_PROPERTY(QString lineLabel READ lineLabel NOTIFY changed)
  Q_PROPERTY(bool rtl READ rtl NOTIFY changed)
  Q_PROPERTY(QString verdict READ verdict NOTIFY changed)
  Q_PROPERTY(bool pickedRight READ pickedRight NOTIFY changed)
  Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
  Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)
  Q_PROPERTY(QString score READ score NOTIFY changed)
  Q_PROPERTY(bool won READ won NOTIFY changed)
  Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
  Q_PROPERTY(bool mainPaused READ mainPaused NOTIFY changed)
  // The daily round's score card once it is over; empty otherwise.
  Q_PROPERTY(QVariantMap shareCard READ shareCard NOTIFY changed)
 public:
  LyricGapRoundState(LyricGapController& game, std::function<void()> close, QObject* parent = nullptr);

  QString title() const;
  // "listening", "asking", "answered" or "over".
  QString phase() const;
  QVariantList marks() const;
  int count() const;
  QString marksLabel() const;
  QString lineOf() const;
  QString songTitle() const;
  QString songArtist() const;
  QString coverPath() const;
  bool soundFailed() const { return game_.soundFailed(); }
  QString before() const;
  // Five underscores until the question is answered, then the missing word.
  QString gapText() const;
  QString after() const;
  QString lineLabel() const;
  bool rtl() const;
  QString verdict() const;
  bool pickedRight() const;
  // [{text, state ("open", "right", "wrong", "other"), label}]
  QVariantList choices() const;
  QString nextLabel() const;
  QString score() const;
  bool won() const;
  QString streakText() const;
  bool mainPaused() const { return game_.mainPaused(); }
  QVariantMap shareCard() const;

  Q_INVOKABLE void play();
  Q_INVOKABLE void showLine() { game_.revealNow(); }
  Q_INVOKABLE void pick(int choice);
  Q_INVOKABLE void next() { game_.next(); }
  Q_INVOKABLE void resume();
  Q_INVOKABLE void close();

  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();

 private:
  const LyricGapQuestion* shown() const;
  bool answered() const;

  LyricGapController& game_;
  std::function<void()> close_;
};

// The lyric gap card of the games hub: the record, today's round, another round, and what to
// do without enough songs with timed lyrics.
class LyricGapCardState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lyric gap card's view")
  Q_PROPERTY(bool enough READ enough NOTIFY changed)
  Q_PROPERTY(QString tooFewText READ tooFewText NOTIFY changed)
  Q_PROPERTY(QString howTo READ howTo NOTIFY changed)
  Q_PROPERTY(bool dailyDone READ dailyDone NOTIFY changed)
  Q_PROPERTY(bool playedToday READ playedToday NOTIFY changed)
  Q_PROPERTY(QVariantList todayMarks READ todayMarks NOTIFY changed)
  Q_PROPERTY(QString todayMarksLabel READ todayMarksLabel NOTIFY changed)
  // Today's score card once today's round left marks; empty otherwise.
  Q_PROPERTY(QVariantMap shareCard READ shareCard NOTIFY changed)
  Q_PROPERTY(QStringList statLines READ statLines NOTIFY changed)
  Q_PROPERTY(pylo::LyricGapRoundState* round READ round NOTIFY roundChanged)
 public:
  struct Hooks {
    std::function<void()> openSettings;
    GameToast toast;
  };

  LyricGapCardState(LyricGapController& game, Hooks hooks, QObject* parent = nullptr);
  ~LyricGapCardState() override;

  bool enough() const { return game_.enoughSongs(); }
  QString tooFewText() const;
  QString howTo() const;
  bool dailyDone() const { return game_.dailyDone(); }
  bool playedToday() const;
  QVariantList todayMarks() const;
  QString todayMarksLabel() const;
  QVariantMap shareCard() const;
  QStringList statLines() const;
  LyricGapRoundState* round() const { return round_.get(); }

  Q_INVOKABLE void playToday();
  Q_INVOKABLE void playAnother();
  Q_INVOKABLE void openSettings();
  Q_INVOKABLE void closeRound();

  void catalogueReplaced();

 signals:
  void changed();
  void roundChanged();

 private:
  void started(bool started, bool daily);
  QCoro::Task<> leaving();

  LyricGapController& game_;
  Hooks hooks_;
  std::unique_ptr<LyricGapRoundState> round_;
};

}  // namespace pylo
