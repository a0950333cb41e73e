#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "state/games/tune_game_controller.h"

namespace pylo {

// The page of one name-that-tune round over the hub's controller: clips, the guess field or
// the four choices, skips, and the result with its reveal.
class TuneRoundState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by name that tune's card for one round")
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QVariantList tries READ tries NOTIFY changed)
  Q_PROPERTY(QString triesLabel READ triesLabel NOTIFY changed)
  Q_PROPERTY(int step READ step NOTIFY changed)
  Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)
  Q_PROPERTY(QString guessText READ guessText WRITE setGuessText NOTIFY changed)
  Q_PROPERTY(bool easyMode READ easyMode WRITE setEasyMode NOTIFY changed)
  Q_PROPERTY(bool wrong READ wrong NOTIFY changed)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
  Q_PROPERTY(bool noMatch READ noMatch NOTIFY changed)
  Q_PROPERTY(QString skipLabel READ skipLabel NOTIFY changed)
  Q_PROPERTY(bool over READ over NOTIFY changed)
  Q_PROPERTY(bool won READ won NOTIFY changed)
  Q_PROPERTY(QString headline READ headline NOTIFY changed)
  Q_PROPERTY(QString songTitle READ songTitle NOTIFY changed)
  Q_PROPERTY(QString songArtist READ songArtist NOTIFY changed)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY changed)
  Q_PROPERTY(QString streakText READ streakText NOTIFY changed)
  // The daily round's score card once it is over; empty otherwise.
  Q_PROPERTY(QVariantMap shareCard READ shareCard NOTIFY changed)
  Q_PROPERTY(bool mainPaused READ mainPaused NOTIFY changed)
  Q_PROPERTY(bool clipPlaying READ clipPlaying NOTIFY clipPlayingChanged)
 public:
  // `failed` reports a clip that could not play; `close` closes the page.
  TuneRoundState(TuneGameController& game, std::function<void(const QString&)> failed, std::function<void()> close,
                 QObject* parent = nullptr);

  QString title() const;
  QVariantList tries() const;
  QString triesLabel() const;
  int step() const;
  QString playLabel() const;
  const QString& guessText() const { return guessText_; }
  void setGuessText(const QString& text);
  bool easyMode() const { return easyMode_; }
  void setEasyMode(bool on);
  bool wrong() const { return wrong_; }
  QVariantList rows() const;
  bool noMatch() const;
  QString skipLabel() const;
  bool over() const;
  bool won() const;
  QString headline() const;
  QString songTitle() const;
  QString songArtist() const;
  QString coverPath() const;
  QString streakText() const;
  QVariantMap shareCard() const;
  bool mainPaused() const { return game_.mainPaused(); }
  bool clipPlaying() const { return game_.clip().playing(); }

  // Plays the clip of the current try.
  Q_INVOKABLE void play();
  Q_INVOKABLE void pick(int row);
  Q_INVOKABLE void skip();
  Q_INVOKABLE void hearAgain();
  Q_INVOKABLE void resume();
  Q_INVOKABLE void close();

  void catalogueReplaced() { emit changed(); }

 signals:
  void changed();
  void clipPlayingChanged();

 private:
  void gameChanged();
  void refreshRows();
  QCoro::Task<> playing();

  TuneGameController& game_;
  std::function<void(const QString&)> failed_;
  std::function<void()> close_;
  QString guessText_;
  bool easyMode_ = false;
  bool wrong_ = false;
  bool hookPlayed_ = false;
  TrackList rows_;
};

}  // namespace pylo
