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
    ++turn;
    pauseAsked = false;
    if (fadeInForPlay) fadeInForPlay();
    if (holdsPlay && holdsPlay()) co_return PlayerResult();
    setPlaying(true);
    co_return PlayerResult();
  }
  // A faded pause lands once the controller's fade-out has finished, unless a newer request came.
  void pause() override {
    calls.append("pause");
    const int mine = ++turn;
    pauseAsked = true;
    if (playing && fadeOutForPause) {
      landAfter(fadeOutForPause(), mine);
      return;
    }
    setPlaying(false);
    if (pauseLanded) pauseLanded();
  }
  void pauseNow() override {
    calls.append("pauseNow");
    setPlaying(false);
  }
  QCoro::Task<PlayerResult> playEngine() override {
    calls.append("playEngine");
    setPlaying(true);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> advance() override {
    calls.append("advance");
    if (const std::optional<int> to = nextIndex()) moveTo(*to, 0);
    co_return PlayerResult();
  }
  std::optional<int> stepBackTarget() const override {
    if (position > 3000) return std::nullopt;
    return neighbour(-1);
  }
  QCoro::Task<PlayerResult> stepBack() override {
    calls.append("stepBack");
    const std::optional<int> to = stepBackTarget();
    moveTo(to.value_or(current.value_or(0)), 0);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> stepTo(int index, qint64 fromMs) override {
    co_await gate("stepTo");
    moveTo(index, fromMs);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> jumpToPlay(int index, qint64 fromMs) override {
    co_await gate("jumpToPlay");
    // As the real handler: only a jump that calls off a pause fade takes a new play turn.
    if (pauseFades > 0) {
      ++turn;
      pauseAsked = false;
      if (fadeInForPlay) fadeInForPlay();
    }
    moveTo(index, fromMs);
    setPlaying(true);
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> seekTo(qint64 ms, std::optional<int> index) override {
    co_await gate("seek");
    seeks.append(ms);
    if (index && index != current) {
      moveTo(*index, ms);
    } else {
      position = ms;
    }
    co_return PlayerResult();
  }
  bool readyNow() const override { return ready; }
  bool completedNow() const override { return completed; }
  std::optional<int> nextIndex() const override { return neighbour(1); }
  int sourceCount() const override { return int(sources.size()); }
  int playTurn() const override { return turn; }
  bool pauseRequested() const override { return pauseAsked; }
  void jumpChanged() override { ++jumpChanges; }
  void placeNextBefore(std::optional<int> source) override { placed.append(source.value_or(-1)); }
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
  void refreshControls() override { ++refreshes; }
  void replaceQueueItems(const QHash<QString, MediaItem>& byId) override {
    for (MediaItem& item : items) item = byId.value(item.id, item);
  }

  QCoro::Task<PlayerResult> insertQueueSource(int index, MediaItem item,
                                              PlayableSource source) override {
    co_await gate("insert");
    if (index < 0 || index > sources.size()) co_return failure();
    sources.insert(index, source);
    items.insert(index, item);
    if (current && index <= *current) ++*current;
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> removeQueueItemAtIndex(int index) override {
    co_await gate("remove");
    if (index < 0 || index >= sources.size()) co_return failure();
    sources.removeAt(index);
    items.removeAt(index);
    if (current && index < *current) {
      --*current;
    } else if (current && index == *current) {
      if (sources.isEmpty()) {
        current.reset();
      } else if (*current >= sources.size()) {
        current = int(sources.size()) - 1;
      }
      emit currentIndexChanged();
    }
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> moveQueueItem(int from, int to) override {
    co_await gate("move");
    if (from < 0 || from >= sources.size() || to < 0 || to >= sources.size()) co_return failure();
    sources.move(from, to);
    items.move(from, to);
    if (current) {
      if (*current == from) {
        current = to;
      } else if (from < *current && to >= *current) {
        --*current;
      } else if (from > *current && to <= *current) {
        ++*current;
      }
    }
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
    moveTo(index, 0);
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

  void setPlaying(bool on) {
    if (playing == on) return;
    playing = on;
    emit playingChanged();
  }
  void moveTo(int index, qint64 fromMs) {
    position = fromMs;
    if (current == index) return;
    current = index;
    emit currentIndexChanged();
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
  int turn = 0;
  bool pauseAsked = false;
  int pauseFades = 0;
  bool ready = true;
  bool completed = false;
  int jumpChanges = 0;
  int refreshes = 0;
  QList<int> placed;
  QList<qint64> seeks;
  bool holdCalls = false;
  bool failNext = false;
  QStringList calls;
  std::deque<Done> waiting;

 private:
  std::optional<int> neighbour(int step) const {
    if (!current) return std::nullopt;
    const QList<int> playOrder = shuffle && order.size() == sources.size() ? order : plainOrder();
    const qsizetype p = playOrder.indexOf(*current);
    if (p < 0) return std::nullopt;
    qsizetype at = p + step;
    if (at < 0 || at >= playOrder.size()) {
      if (repeat != RepeatSetting::all) return std::nullopt;
      at = (at + playOrder.size()) % playOrder.size();
    }
    return playOrder.at(at);
  }
  QList<int> plainOrder() const {
    QList<int> out;
    for (int i = 0; i < sources.size(); ++i) out.append(i);
    return out;
  }
  QCoro::Task<> landAfter(Done fade, int mine) {
    ++pauseFades;
    co_await fade;
    --pauseFades;
    if (turn != mine) co_return;
    setPlaying(false);
    if (pauseLanded) pauseLanded();
  }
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
