#include "playback/session_publisher.h"

#include <algorithm>

namespace pylo {

namespace {

PublishedProcessing publishedOf(ProcessingState state) {
  switch (state) {
    case ProcessingState::idle:
      return PublishedProcessing::idle;
    case ProcessingState::loading:
      return PublishedProcessing::loading;
    case ProcessingState::ready:
      return PublishedProcessing::ready;
    case ProcessingState::completed:
      return PublishedProcessing::completed;
  }
  return PublishedProcessing::idle;
}

}  // namespace

QList<MediaControl> mediaControls(bool playing) {
  return {MediaControl{"media-skip-backward", "Previous", MediaAction::skipToPrevious},
          playing ? MediaControl{"media-playback-pause", "Pause", MediaAction::pause}
                  : MediaControl{"media-playback-start", "Play", MediaAction::play},
          MediaControl{"media-skip-forward", "Next", MediaAction::skipToNext}};
}

SessionPublisher::SessionPublisher(const MediaPlayer& player, Reads reads, QObject* parent)
    : QObject(parent), player_(player), reads_(std::move(reads)) {
  state_.controls = mediaControls(false);
}

qint64 SessionPublisher::shownPosition() const {
  if (reads_.shownPosition) {
    if (const std::optional<qint64> shown = reads_.shownPosition()) return *shown;
  }
  return player_.positionMs();
}

void SessionPublisher::installList(QList<MediaItem> items, std::optional<int> start) {
  busyShown_ = false;
  coldShown_ = false;
  publishQueue(std::move(items));
  if (start && *start >= 0 && *start < queue_.size()) {
    item_ = queue_.at(*start);
  } else {
    item_.reset();
  }
  emit itemPublished();
}

void SessionPublisher::insertItem(int index, MediaItem item) {
  QList<MediaItem> items = queue_;
  items.insert(std::clamp<qsizetype>(index, 0, items.size()), std::move(item));
  publishQueue(std::move(items));
}

void SessionPublisher::removeItem(int index) {
  if (index < 0 || index >= queue_.size()) return;
  QList<MediaItem> items = queue_;
  items.removeAt(index);
  publishQueue(std::move(items));
}

void SessionPublisher::moveItem(int from, int to) {
  if (from < 0 || from >= queue_.size() || to < 0 || to >= queue_.size()) return;
  QList<MediaItem> items = queue_;
  items.move(from, to);
  publishQueue(std::move(items));
}

void SessionPublisher::replaceItem(int index, MediaItem item) {
  if (index < 0 || index >= queue_.size()) return;
  QList<MediaItem> items = queue_;
  items[index] = std::move(item);
  publishQueue(std::move(items));
}

void SessionPublisher::replaceItems(const QHash<QString, MediaItem>& byId) {
  if (byId.isEmpty()) return;
  QList<MediaItem> items = queue_;
  for (MediaItem& item : items) {
    const auto found = byId.constFind(item.id);
    if (found != byId.constEnd()) item = found.value();
  }
  publishQueue(std::move(items));
  if (item_) {
    const auto found = byId.constFind(item_->id);
    if (found != byId.constEnd()) {
      item_ = found.value();
      emit itemPublished();
    }
  }
}

bool SessionPublisher::publishColdItem(const MediaItem& item) {
  if (item_) return false;
  item_ = item;
  coldShown_ = true;
  emit itemPublished();
  return true;
}

void SessionPublisher::publishItem(std::optional<int> index) {
  const std::optional<int> target = jumpingTo() ? jumpingTo() : index;
  if (!target || *target < 0 || *target >= queue_.size()) return;
  if (item_ && *item_ == queue_.at(*target)) return;
  item_ = queue_.at(*target);
  emit itemPublished();
}

std::optional<int> SessionPublisher::shownIndex() const {
  if (const std::optional<int> jump = jumpingTo()) return jump;
  if (!held()) return player_.currentIndex();
  return state_.queueIndex;
}

PublishedProcessing SessionPublisher::shownProcessing(bool waitingNow) {
  if (reads_.liveStopped && reads_.liveStopped()) return PublishedProcessing::ready;
  const ProcessingState s = player_.processingState();
  if (waitingNow && (!player_.playing() || jumpingTo())) {
    busyShown_ = true;
    return s == ProcessingState::loading ? PublishedProcessing::loading : PublishedProcessing::buffering;
  }
  if (s == ProcessingState::idle)
    return busyShown_ || coldShown_ ? PublishedProcessing::ready : PublishedProcessing::idle;
  busyShown_ = false;
  return publishedOf(s);
}

void SessionPublisher::broadcast() {
  const bool w = waiting();
  const bool playing = player_.playing() || w;
  PublishedPlayback next = state_;
  next.controls = mediaControls(playing);
  next.compactIndices = {0, 1, 2};
  next.processing = shownProcessing(w);
  next.playing = playing;
  next.updatePositionMs = shownPosition();
  next.bufferedPositionMs = player_.positionMs();
  next.speed = player_.speed();
  next.queueIndex = shownIndex();
  publishState(next);
}

void SessionPublisher::settled() {
  publishItem(player_.currentIndex());
  const std::optional<int> shown = shownIndex();
  if (state_.queueIndex == shown) return;
  PublishedPlayback next = state_;
  next.queueIndex = shown;
  next.updatePositionMs = shownPosition();
  next.bufferedPositionMs = 0;
  next.speed = player_.speed();
  publishState(next);
}

void SessionPublisher::publishShuffle() {
  PublishedPlayback next = state_;
  next.shuffle = player_.shuffleModeEnabled();
  next.controls = mediaControls(player_.playing() || waiting());
  next.updatePositionMs = shownPosition();
  next.speed = player_.speed();
  publishState(next);
}

void SessionPublisher::publishRepeat(RepeatSetting repeat) {
  PublishedPlayback next = state_;
  next.repeat = repeat;
  next.updatePositionMs = shownPosition();
  next.speed = player_.speed();
  publishState(next);
}

void SessionPublisher::forgetLatches() {
  busyShown_ = false;
  coldShown_ = false;
}

void SessionPublisher::publishStopped() {
  PublishedPlayback next = state_;
  next.processing = PublishedProcessing::idle;
  next.playing = false;
  next.controls = mediaControls(false);
  publishState(next);
}

void SessionPublisher::publishQueue(QList<MediaItem> items) {
  queue_ = std::move(items);
  emit queuePublished();
}

void SessionPublisher::publishState(const PublishedPlayback& next) {
  if (next == state_) return;
  state_ = next;
  emit statePublished();
}

}  // namespace pylo
