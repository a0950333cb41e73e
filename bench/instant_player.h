#pragma once

// The media-session side and a song source that answer at once, so that a benchmark measures
// the player's own work and not mpv's.
#include <qcoro/qcorotask.h>

#include "domain/library/media_source.h"
#include "playback/playback_handler.h"
#include "playback/queue_model.h"

namespace pylo::bench {

class InstantPlaybackHandler : public PlaybackHandler {
 public:
  QCoro::Task<PlayerResult> insertQueueSource(int, MediaItem, PlayableSource) override {
    ++count;
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int) override {
    --count;
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> moveQueueItem(int, int) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> replaceQueueSource(int, PlayableSource, std::optional<MediaItem>) override {
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> jumpTo(int) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem>, QList<PlayableSource> sources, int, qint64) override {
    count = int(sources.size());
    co_return PlayerResult();
  }
  void queueSettled() override {}
  std::optional<int> playerIndex() const override { return 0; }
  bool shuffleModeOn() const override { return false; }
  QList<int> shuffleIndices() const override { return {}; }
  QCoro::Task<PlayerResult> resume() override { co_return PlayerResult(); }
  void pause() override {}
  void pauseNow() override {}
  QCoro::Task<PlayerResult> playEngine() override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> advance() override { co_return PlayerResult(); }
  std::optional<int> stepBackTarget() const override { return std::nullopt; }
  QCoro::Task<PlayerResult> stepBack() override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> stepTo(int, qint64) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> jumpToPlay(int, qint64) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> seekTo(qint64, std::optional<int>) override { co_return PlayerResult(); }
  QCoro::Task<PlayerResult> setShuffleMode(bool) override { co_return PlayerResult(); }
  void reshuffle() override {}
  void placeNextBefore(std::optional<int>) override {}
  void setRepeatMode(RepeatSetting) override {}
  RepeatSetting repeatMode() const override { return RepeatSetting::off; }
  qint64 positionNow() const override { return position; }
  bool playingNow() const override { return playing; }
  bool readyNow() const override { return true; }
  bool completedNow() const override { return false; }
  std::optional<qint64> durationNow() const override { return duration; }
  std::optional<int> nextIndex() const override { return 1; }
  int sourceCount() const override { return count; }
  int playTurn() const override { return 0; }
  bool pauseRequested() const override { return false; }
  QCoro::Task<PlayerResult> setSpeed(double) override { co_return PlayerResult(); }
  void setVolume(double) override {}
  void refreshControls() override {}
  void jumpChanged() override {}

  int count = 0;
  // What the engine would report; the benchmark moves them.
  qint64 position = 0;
  bool playing = false;
  std::optional<qint64> duration;
};

// Local songs whose address is their path, given at once.
class InstantFiles : public MediaSource, public InstantMediaSource {
 public:
  QString id() const override { return "local"; }
  TrackActionSet supportedActions() const override { return {}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    co_return ResolveResult(QUrl::fromLocalFile(track->ref));
  }
};

// A queue of `count` local songs, each with its own path, title and length.
inline QList<QueueEntryPtr> queueEntries(int count) {
  QList<QueueEntryPtr> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    Track track;
    track.id = QString("local:/music/%1.flac").arg(i);
    track.sourceId = "local";
    track.ref = QString("/music/%1.flac").arg(i);
    track.title = QString("Song %1").arg(i);
    track.durationMs = 200000;
    entries.append(makeEntry(makeTrack(track)));
  }
  return entries;
}

}  // namespace pylo::bench
