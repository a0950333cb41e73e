#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "playback/media_player.h"

namespace pylo {

// A short sample of a song, played apart from the queue so that the main player's queue and
// position stay as they are.
class PreviewClip : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
 public:
  using QObject::QObject;

  // Completes once playback has started, not when it ends; a newer play or a stop before the
  // clip has loaded makes this one fail.
  virtual QCoro::Task<PlayerResult> play(QUrl address) = 0;
  virtual void stop() = 0;
  // Listeners hear nothing more, then the player goes.
  virtual QCoro::Task<> dispose() = 0;

  // Whether the clip is audibly playing.
  bool playing() const { return playing_; }

 signals:
  void playingChanged();

 protected:
  void setPlaying(bool on);

 private:
  bool playing_ = false;
};

using PreviewClipFactory = std::function<std::unique_ptr<PreviewClip>()>;

// Makes the clip players; replaceable, by default a PlayerClip.
extern PreviewClipFactory newPreviewClip;

// A clip on a media player of its own.
class PlayerClip : public PreviewClip {
  Q_OBJECT
 public:
  explicit PlayerClip(MediaPlayerOptions options = {}, QObject* parent = nullptr);
  ~PlayerClip() override;

  QCoro::Task<PlayerResult> play(QUrl address) override;
  // Only the span from `startMs` to `endMs` of the address: at the span's end the player lets
  // the file go, so nothing of the song after it plays or stays loaded.
  QCoro::Task<PlayerResult> playSpan(QUrl address, qint64 startMs, std::optional<qint64> endMs);
  void stop() override;
  QCoro::Task<> dispose() override;

 private:
  void follow();
  void failed(const PlayerError& error);
  // Ends the wait of a play that has not loaded yet.
  void interruptLoading();
  void watchEnd();

  std::unique_ptr<MediaPlayer> player_;
  QList<QMetaObject::Connection> subscription_;
  std::optional<Completion<PlayerResult>> loading_;
  // Where the clip playing now ends; none for a whole address.
  std::optional<qint64> endMs_;
};

}  // namespace pylo
