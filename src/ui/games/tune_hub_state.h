#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

#include "state/games/tune_game_controller.h"
#include "ui/games/tune_round_state.h"
#include "ui/games/tune_words.h"

namespace pylo {

// The name-that-tune card of the games hub: today's round, another round, the record, and the
// round page it opens over the hub.
class TuneHubState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the games hub's view")
  Q_PROPERTY(bool tooFew READ tooFew NOTIFY changed)
  Q_PROPERTY(QString tooFewText READ tooFewText NOTIFY changed)
  Q_PROPERTY(bool dailyDone READ dailyDone NOTIFY changed)
  Q_PROPERTY(bool needsInternet READ needsInternet NOTIFY changed)
  Q_PROPERTY(bool playedToday READ playedToday NOTIFY changed)
  Q_PROPERTY(QVariantList todayTries READ todayTries NOTIFY changed)
  Q_PROPERTY(QString todayTriesLabel READ todayTriesLabel NOTIFY changed)
  // Today's score card once today's round left tries; empty otherwise.
  Q_PROPERTY(QVariantMap shareCard READ shareCard NOTIFY changed)
  Q_PROPERTY(QStringList statLines READ statLines NOTIFY changed)
  Q_PROPERTY(pylo::TuneRoundState* round READ round NOTIFY roundChanged)
 public:
  struct Hooks {
    std::function<void()> openFolders;
    GameToast toast;
  };

  TuneHubState(TuneGameController& game, Hooks hooks, QObject* parent = nullptr);
  ~TuneHubState() override;

  bool tooFew() const { return !game_.enoughSongs(); }
  QString tooFewText() const;
  bool dailyDone() const { return game_.dailyDone(); }
  bool needsInternet() const { return game_.dailyBlock() == TuneBlock::needsInternet; }
  // Today's round was started on this day (not only on a later date of a clock gone back).
  bool playedToday() const;
  QVariantList todayTries() const;
  QString todayTriesLabel() const;
  QVariantMap shareCard() const;
  QStringList statLines() const;
  TuneRoundState* round() const { return round_.get(); }

  Q_INVOKABLE void playToday();
  Q_INVOKABLE void playAnother();
  Q_INVOKABLE void retry();
  Q_INVOKABLE void openFolders();
  // The round page closes: an unfinished round is lost, and paused music is offered back.
  Q_INVOKABLE void closeRound();

  void catalogueReplaced();

 signals:
  void changed();
  void roundChanged();

 private:
  void openRound();
  QCoro::Task<> leaving();

  TuneGameController& game_;
  Hooks hooks_;
  std::unique_ptr<TuneRoundState> round_;
};

}  // namespace pylo
