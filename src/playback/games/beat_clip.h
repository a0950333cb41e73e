#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/track.h"
#include "playback/media_player.h"

namespace pylo {

// A stretch of a song (or the click track) played apart from the main player, whose
// position the taps are judged against. A newer play or a stop makes every pending step of
// an older play do nothing.
class BeatClip : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
 public:
  using QObject::QObject;

  // Completes once the stretch has begun; loading and seeking errors of the newest play
  // reach the caller, a superseded play ends without one.
  virtual QCoro::Task<PlayerResult> play(QUrl address, qint64 startMs, qint64 lengthMs) = 0;
  virtual void stop() = 0;
  // From the start of the file; 0 before the first play.
  virtual qint64 positionMs() const = 0;
  // Once; nothing happens afterwards.
  virtual void dispose() = 0;

  // True while the stretch plays and has not run out.
  bool playing() const { return playing_; }

 signals:
  void playingChanged();

 protected:
  void setPlaying(bool on);

 private:
  bool playing_ = false;
};

using BeatClipFactory = std::function<std::unique_ptr<BeatClip>()>;
// Replaceable; by default a PlayerBeatClip on mpv's own outputs.
extern BeatClipFactory newBeatClip;

class PlayerBeatClip final : public BeatClip {
  Q_OBJECT
 public:
  explicit PlayerBeatClip(MediaPlayerOptions options = {}, QObject* parent = nullptr);
  ~PlayerBeatClip() override;

  QCoro::Task<PlayerResult> play(QUrl address, qint64 startMs, qint64 lengthMs) override;
  void stop() override;
  qint64 positionMs() const override;
  void dispose() override;

 private:
  MediaPlayer& player();
  void follow();
  void watchEnd(quint64 generation, qint64 endMs);
  void unwatchEnd();

  MediaPlayerOptions options_;
  std::unique_ptr<MediaPlayer> player_;
  QList<QMetaObject::Connection> stateWatch_;
  QMetaObject::Connection endWatch_;
  std::optional<QUrl> loaded_;
  quint64 generation_ = 0;
  bool disposed_ = false;
};

// The calibration click track: 11 s of 16-bit mono PCM at 44100 Hz with a 30 ms click of a
// decaying 1500 Hz tone every 600 ms from 1 s on, as a WAVE file.
QByteArray clickTrackWav();
QList<qint64> calibrationClickTimes();
// Makes sure "pylo_calibration_clicks.wav" in `cacheFolder` holds the click track (a file of
// another length is rewritten atomically) and gives its address.
Expected<QUrl, QString> writeClickTrack(const QString& cacheFolder);

// What tap the beat reaches outside itself: the main player, song addresses, its own clip
// player, the output's latency and the click track.
struct BeatAudio {
  std::function<bool()> isMainPlaying;
  std::function<QCoro::Task<>()> pauseMainPlayer;
  std::function<QCoro::Task<>()> resumeMainPlayer;
  std::function<QCoro::Task<Expected<QUrl, QString>>(TrackPtr)> uriOf;
  std::unique_ptr<BeatClip> clip;
  // How late the output sounds, when the platform says; none here.
  std::function<std::optional<int>()> outputLatency = [] { return std::optional<int>(); };
  std::function<QCoro::Task<Expected<QUrl, QString>>()> clickTrack;
};

}  // namespace pylo
