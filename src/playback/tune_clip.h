#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "playback/preview_clip.h"

namespace pylo {

class PlayerController;

// The games' clip player: one stretch of a song at a time, on a player of its own so that the
// main player's queue and position stay as they are. A newer play or a stop supersedes an
// older play, which then completes without an error.
class TuneClip : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
 public:
  using QObject::QObject;

  // Completes once the clip has started (or was superseded), not when it ends.
  virtual QCoro::Task<PlayerResult> play(QUrl uri, qint64 startMs, qint64 lengthMs) = 0;
  virtual QCoro::Task<> stop() = 0;
  // Lets the player go; every later call does nothing.
  virtual QCoro::Task<> dispose() = 0;

  bool playing() const { return playing_; }

 signals:
  void playingChanged();

 protected:
  void setPlaying(bool on);

 private:
  bool playing_ = false;
};

using TuneClipFactory = std::function<std::unique_ptr<TuneClip>()>;

// Makes the games' clip players; replaceable, by default a PlayerTuneClip.
extern TuneClipFactory newTuneClip;

// A clip on a preview clip player of its own that plays only the clip's span and lets the file
// go at its end, so nothing of the song past the clip plays or stays loaded.
class PlayerTuneClip : public TuneClip {
  Q_OBJECT
 public:
  using PlayerMaker = std::function<std::unique_ptr<PlayerClip>()>;
  // The player is made on the first play.
  explicit PlayerTuneClip(PlayerMaker maker = {}, QObject* parent = nullptr);
  ~PlayerTuneClip() override;

  QCoro::Task<PlayerResult> play(QUrl uri, qint64 startMs, qint64 lengthMs) override;
  QCoro::Task<> stop() override;
  QCoro::Task<> dispose() override;

 private:
  PlayerClip& player();

  PlayerMaker maker_;
  std::unique_ptr<PlayerClip> player_;
  quint64 generation_ = 0;
  bool disposed_ = false;
};

// The audio port a game is built with: the main player's state, pausing and resuming it, the
// playable address of a song and the game's own clip player. It keeps no state of its own.
struct TuneAudio {
  std::function<bool()> isMainPlaying;
  std::function<QCoro::Task<>()> pauseMainPlayer;
  std::function<QCoro::Task<>()> resumeMainPlayer;
  std::function<QCoro::Task<Expected<QUrl, QString>>(TrackPtr)> uriOf;
  std::unique_ptr<TuneClip> clip = newTuneClip();

  // Over the app's player: pausing a paused player or resuming a playing one does nothing.
  static TuneAudio ofPlayer(PlayerController& player,
                            std::function<QCoro::Task<Expected<QUrl, QString>>(TrackPtr)> uriOf);
};

}  // namespace pylo
