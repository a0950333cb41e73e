#pragma once

#include <QStringList>
#include <deque>

#include "core/async/completion.h"
#include "playback/playback_handler.h"

namespace pylo::test {

// A media-session side that keeps the source and item lists in memory. When `holdCalls` is
// set, each call waits until the test releases it, in any order the test picks.
class FakePlaybackHandler : public PlaybackHandler {
 public:
  QCoro::Task<PlayerResult> resume() override {
    co_await gate("resume");
    if (!playing) {
      playing = true;
      emit playingChanged();
    }
    co_return PlayerResult();
  }
  void pause() override {
    if (!playing) return;
    playing = false;
    emit playingChanged();
  }
  QCoro::Task<PlayerResult> setShuffleMode(bool on) override {
    shuffle = on;
    emit shuffleModeChanged();
    co_return PlayerResult();
  }
  void reshuffle() override { ++reshuffles; }
  void setRepeatMode(RepeatSetting mode) override { repeat = mode; }
  RepeatSetting repeatMode() const override { return repeat; }
  qint64 positionNow() const override { return position; }
  bool playingNow() const override { return playing; }
  std::optional<qint64> durationNow() const override { return duration; }
  QCoro::Task<PlayerResult> setSpeed(double value) override {
    co_await gate("speed");
    speeds.append(value);
    co_return PlayerResult();
  }
  void setVolume(double value) override { volumes.append(value); }
  void refreshControls() override {}

  QCoro::Task<PlayerResult> insertQueueSource(int index, MediaItem item,
                                              PlayableSource source) override {
    co_await gate("insert");
    if (index < 0 || index > sources.size()) co_return failure();
    sources.insert(index, source);
    items.insert(index, item);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int index) override {
    co_await gate("remove");
    if (index < 0 || index >= sources.size()) co_return failure();
    sources.removeAt(index);
    items.removeAt(index);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> moveQueueItem(int from, int to) override {
    co_await gate("move");
    if (from < 0 || from >= sources.size() || to < 0 || to >= sources.size()) co_return failure();
    sources.move(from, to);
    items.move(from, to);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> replaceQueueSource(int index, PlayableSource source,
                                               std::optional<MediaItem> item) override {
    co_await gate("replace");
    if (failNext || index < 0 || index >= sources.size()) {
      failNext = false;
      co_return failure();
    }
    sources[index] = source;
    if (item) items[index] = *item;
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> jumpTo(int index) override {
    co_await gate("jump");
    current = index;
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> setQueueSources(QList<MediaItem> newItems,
                                            QList<PlayableSource> newSources, int initialIndex,
                                            qint64 initialPositionMs) override {
    co_await gate("set");
    if (failNext) {
      failNext = false;
      co_return failure();
    }
    items = newItems;
    sources = newSources;
    current = newSources.isEmpty() ? std::nullopt : std::optional<int>(initialIndex);
    startPosition = initialPositionMs;
    emit currentIndexChanged();
    co_return PlayerResult();
  }
  void queueSettled() override { ++settled; }
  std::optional<int> playerIndex() const override { return current; }
  bool shuffleModeOn() const override { return shuffle; }
  QList<int> shuffleIndices() const override { return order; }

  // Lets the held call at position `at` (in arrival order) go on.
  void releaseCall(int at = 0) {
    Done done = waiting.at(at);
    waiting.erase(waiting.begin() + at);
    done.complete({});
  }

  QList<PlayableSource> sources;
  QList<MediaItem> items;
  std::optional<int> current;
  bool playing = false;
  int reshuffles = 0;
  RepeatSetting repeat = RepeatSetting::off;
  qint64 position = 0;
  std::optional<qint64> duration;
  QList<double> speeds;
  QList<double> volumes;
  qint64 startPosition = 0;
  bool shuffle = false;
  QList<int> order;
  int settled = 0;
  bool holdCalls = false;
  bool failNext = false;
  QStringList calls;
  std::deque<Done> waiting;

 private:
  static PlayerResult failure() {
    return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "fake failure"}});
  }
  Done gate(const QString& name) {
    calls.append(name);
    Done done;
    if (holdCalls) {
      waiting.push_back(done);
    } else {
      done.complete({});
    }
    return done;
  }
};

}  // namespace pylo::test
