#include "playback/media_player.h"

#include <cmath>

namespace pylo {

namespace {

constexpr double minSpeed = 0.25;
constexpr double maxSpeed = 4.0;

// mpv's soft volume is cubic: its percentage v gives an amplitude of (v / 100)^3.
double mpvVolumeOf(double linear) { return 100.0 * std::cbrt(linear); }

PlayerResult noMpv() { return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "no mpv"}}); }

}  // namespace

MediaPlayer::MediaPlayer(MediaPlayerOptions options, QObject* parent)
    : QObject(parent), mpv_(options), configuredDriver_(options.audioOutput) {
  if (!mpv_.isAvailable()) return;
  connect(&mpv_, &MpvSession::fileStarted, this, &MediaPlayer::onFileStarted);
  connect(&mpv_, &MpvSession::fileLoaded, this, [this] { setProcessing(ProcessingState::ready); });
  connect(&mpv_, &MpvSession::fileEnded, this, &MediaPlayer::onFileEnded);
  connect(&mpv_, &MpvSession::positionObserved, this, &MediaPlayer::onPosition);
  connect(&mpv_, &MpvSession::durationObserved, this, &MediaPlayer::onDuration);
  connect(&mpv_, &MpvSession::icyTitleObserved, this, &MediaPlayer::onIcyTitle);
  connect(&mpv_, &MpvSession::audioDevicesChanged, this, &MediaPlayer::audioDevicesChanged);
  applyPause();
  applyFilters();
  mpv_.listen();
}

QList<PlayableSource> MediaPlayer::sources() const {
  QList<PlayableSource> out;
  out.reserve(slots_.size());
  for (const Slot& slot : slots_) out.append(slot.source);
  return out;
}

std::optional<int> MediaPlayer::currentIndex() const {
  if (!currentKey_) return std::nullopt;
  const int index = indexOfKey(*currentKey_);
  return index < 0 ? std::nullopt : std::optional<int>(index);
}

QList<int> MediaPlayer::shuffleIndices() const {
  const SlotKeepingShuffleOrder* order = order_ ? order_ : &ownOrder_;
  return order->order();
}

int MediaPlayer::indexOfKey(quint64 key) const {
  for (int i = 0; i < slots_.size(); ++i)
    if (slots_[i].key == key) return i;
  return -1;
}

std::optional<int> MediaPlayer::neighbour(int step) const {
  const std::optional<int> current = currentIndex();
  if (!current) return std::nullopt;
  if (loop_ == LoopMode::one) return current;
  const int n = int(slots_.size());
  QList<int> order = shuffleIndices();
  const bool shuffled = shuffleOn_ && order.size() == n;
  const qsizetype at = shuffled ? order.indexOf(*current) : *current;
  if (at < 0) return std::nullopt;
  qsizetype target = at + step;
  if (target < 0 || target >= n) {
    if (loop_ != LoopMode::all) return std::nullopt;
    target = (target + n) % n;
  }
  return shuffled ? order.at(target) : int(target);
}

std::optional<int> MediaPlayer::nextIndex() const { return neighbour(1); }
std::optional<int> MediaPlayer::previousIndex() const { return neighbour(-1); }

PlayerResult MediaPlayer::loadCurrent(qint64 startMs) {
  queuedKey_.reset();
  queuedEntry_ = 0;
  const std::optional<int> index = currentIndex();
  if (!index) return PlayerResult();
  const Expected<qint64, PlayerError> entry = loader_.append(slots_[*index].source, startMs, true);
  if (!entry && entry.error().kind == PlayerFailure::refusedAddress) return PlayerResult(Unexpected{entry.error()});
  positionMs_ = startMs;
  durationMs_.reset();
  setProcessing(ProcessingState::loading);
  if (!entry) {
    currentEntry_ = 0;
    setProcessing(ProcessingState::idle);
    return PlayerResult(Unexpected{entry.error()});
  }
  currentEntry_ = *entry;
  emit positionChanged();
  emit durationChanged();
  queueNext();
  return PlayerResult();
}

void MediaPlayer::queueNext() {
  if (!mpv_.isAvailable() || currentEntry_ == 0) return;
  const std::optional<int> next = nextIndex();
  const std::optional<quint64> wanted = next ? std::optional<quint64>(slots_[*next].key) : std::nullopt;
  if (wanted == queuedKey_ && (queuedEntry_ != 0 || !wanted)) return;
  // Everything but the playing file leaves mpv's list; then the new next goes after it.
  loader_.clearQueued();
  queuedKey_.reset();
  queuedEntry_ = 0;
  if (!next) return;
  const Expected<qint64, PlayerError> entry = loader_.append(slots_[*next].source, std::nullopt, false);
  if (!entry) return;
  queuedEntry_ = *entry;
  queuedKey_ = wanted;
}

QCoro::Task<PlayerResult> MediaPlayer::setSources(QList<PlayableSource> sources, int initialIndex,
                                                  qint64 initialPositionMs,
                                                  SlotKeepingShuffleOrder* order) {
  if (!mpv_.isAvailable()) co_return noMpv();
  order_ = order;
  SlotKeepingShuffleOrder& layout = order_ ? *order_ : ownOrder_;
  mpv_.command({"stop"});
  forgetEntries();
  slots_.clear();
  slots_.reserve(sources.size());
  for (PlayableSource& source : sources) slots_.append(Slot{nextKey_++, std::move(source)});
  layout.clear();
  if (slots_.isEmpty()) {
    currentKey_.reset();
    positionMs_ = 0;
    durationMs_.reset();
    setProcessing(ProcessingState::idle);
    emit currentIndexChanged();
    co_return PlayerResult();
  }
  const int start = std::clamp(initialIndex, 0, int(slots_.size()) - 1);
  layout.insert(0, int(slots_.size()));
  layout.shuffle(start);
  currentKey_ = slots_[start].key;
  const PlayerResult loaded = loadCurrent(initialPositionMs);
  emit currentIndexChanged();
  co_return PlayerResult(loaded);
}

QCoro::Task<PlayerResult> MediaPlayer::insertSource(int index, PlayableSource source) {
  if (index < 0 || index > slots_.size())
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::badIndex, "insert index"}});
  const std::optional<int> before = currentIndex();
  slots_.insert(index, Slot{nextKey_++, std::move(source)});
  (order_ ? *order_ : ownOrder_).insert(index, 1);
  if (!currentKey_) {
    currentKey_ = slots_[index].key;
    loadCurrent(0);
  } else {
    queueNext();
  }
  if (before != currentIndex()) emit currentIndexChanged();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> MediaPlayer::removeSourceAt(int index) {
  if (index < 0 || index >= slots_.size())
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::badIndex, "remove index"}});
  const std::optional<int> before = currentIndex();
  const bool wasCurrent = before == index;
  slots_.removeAt(index);
  (order_ ? *order_ : ownOrder_).removeRange(index, index + 1);
  PlayerResult result;
  if (wasCurrent) {
    if (slots_.isEmpty()) {
      currentKey_.reset();
      stop();
    } else {
      // The source that took its place plays on from its start.
      currentKey_ = slots_[std::min(index, int(slots_.size()) - 1)].key;
      result = loadCurrent(0);
    }
  } else {
    queueNext();
  }
  if (before != currentIndex() || wasCurrent) emit currentIndexChanged();
  co_return PlayerResult(result);
}

QCoro::Task<PlayerResult> MediaPlayer::moveSource(int from, int to) {
  if (from < 0 || from >= slots_.size() || to < 0 || to >= slots_.size())
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::badIndex, "move index"}});
  const std::optional<int> before = currentIndex();
  slots_.move(from, to);
  SlotKeepingShuffleOrder& layout = order_ ? *order_ : ownOrder_;
  layout.removeRange(from, from + 1);
  layout.insert(to, 1);
  queueNext();
  if (before != currentIndex()) emit currentIndexChanged();
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> MediaPlayer::seek(qint64 positionMs, std::optional<int> index) {
  if (!mpv_.isAvailable()) co_return noMpv();
  if (index && (*index < 0 || *index >= slots_.size()))
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::badIndex, "seek index"}});
  const std::optional<int> before = currentIndex();
  positionMs = std::max<qint64>(0, positionMs);
  if (index && index != before) {
    currentKey_ = slots_[*index].key;
    const PlayerResult loaded = loadCurrent(positionMs);
    emit positionDiscontinuity(DiscontinuityReason::seek, before);
    emit currentIndexChanged();
    co_return PlayerResult(loaded);
  }
  if (currentEntry_ == 0 || processing_ != ProcessingState::ready) {
    const PlayerResult loaded = loadCurrent(positionMs);
    co_return PlayerResult(loaded);
  }
  const QByteArray target = mpvSeconds(positionMs).toUtf8();
  if (!mpv_.command({"seek", target.constData(), "absolute+exact"}))
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "seek failed"}});
  positionMs_ = positionMs;
  emit positionChanged();
  emit positionDiscontinuity(DiscontinuityReason::seek, before);
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> MediaPlayer::play() {
  if (!mpv_.isAvailable()) co_return noMpv();
  const bool changed = !playing_;
  playing_ = true;
  applyPause();
  if (changed) emit playingChanged();
  if (currentEntry_ == 0 && currentKey_ && processing_ != ProcessingState::completed) {
    const PlayerResult loaded = loadCurrent(positionMs_);
    co_return PlayerResult(loaded);
  }
  co_return PlayerResult();
}

void MediaPlayer::pause() {
  if (!playing_) return;
  playing_ = false;
  applyPause();
  emit playingChanged();
}

void MediaPlayer::stop() {
  mpv_.command({"stop"});
  forgetEntries();
  pause();
  setProcessing(ProcessingState::idle);
}

void MediaPlayer::setShuffleModeEnabled(bool on) {
  if (shuffleOn_ == on) return;
  shuffleOn_ = on;
  queueNext();
  emit shuffleModeChanged();
}

void MediaPlayer::shuffle() {
  (order_ ? *order_ : ownOrder_).shuffle(currentIndex());
  queueNext();
}

void MediaPlayer::setLoopMode(LoopMode mode) {
  if (loop_ == mode) return;
  loop_ = mode;
  queueNext();
  emit loopModeChanged();
}

void MediaPlayer::setSpeed(double speed) {
  speed_ = std::isfinite(speed) ? std::clamp(speed, minSpeed, maxSpeed) : 1.0;
  mpv_.setDouble("speed", speed_);
}

void MediaPlayer::setPitchKept(bool kept) {
  if (pitchKept_ == kept) return;
  pitchKept_ = kept;
  applyFilters();
}

void MediaPlayer::setVolume(double volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  mpv_.setDouble("volume", mpvVolumeOf(volume_));
}

void MediaPlayer::applyPause() { mpv_.setFlag("pause", !playing_); }

void MediaPlayer::setAudioDevice(const QString& name) {
  const QByteArray device = name.toUtf8();
  mpv_.setText("audio-device", device.constData());
}

void MediaPlayer::setEffects(const AudioEffects& effects) {
  if (effects == effects_) return;
  const QList<EffectsCommand> commands = effectsCommands(effects_, effects);
  effects_ = effects;
  for (const EffectsCommand& c : commands) {
    const QByteArray option = c.option.toUtf8();
    const QByteArray value = c.value.toUtf8();
    const QByteArray target = c.target.toUtf8();
    if (!mpv_.command({"af-command", effectsLabel, option.constData(), value.constData(), target.constData()})) {
      applyFilters();
      return;
    }
  }
}

void MediaPlayer::applyFilters() {
  const QString effects = QStringLiteral("@%1:lavfi=[%2]").arg(QLatin1String(effectsLabel), effectsGraph(effects_));
  const QString chain = pitchKept_ ? QStringLiteral("scaletempo2,") + effects : effects;
  mpv_.setText("af", chain.toUtf8().constData());
}

void MediaPlayer::forgetEntries() {
  currentEntry_ = 0;
  queuedKey_.reset();
  queuedEntry_ = 0;
}

void MediaPlayer::setProcessing(ProcessingState state) {
  if (processing_ == state) return;
  processing_ = state;
  emit processingStateChanged();
}

void MediaPlayer::onFileStarted(qint64 entryId) {
  if (entryId == currentEntry_) {
    setProcessing(ProcessingState::loading);
    return;
  }
  if (entryId != queuedEntry_ || !queuedKey_ || indexOfKey(*queuedKey_) < 0) return;
  // mpv moved on by itself: the queued next is now the current source.
  const std::optional<int> ended = currentIndex();
  currentKey_ = queuedKey_;
  currentEntry_ = queuedEntry_;
  queuedKey_.reset();
  queuedEntry_ = 0;
  positionMs_ = 0;
  durationMs_.reset();
  setProcessing(ProcessingState::loading);
  emit positionDiscontinuity(DiscontinuityReason::autoAdvance, ended);
  emit currentIndexChanged();
  emit positionChanged();
  queueNext();
}

void MediaPlayer::onFileEnded(qint64 entryId, MpvEnd reason, const QString& error) {
  if (entryId != currentEntry_) return;
  if (reason == MpvEnd::error) {
    // Stop here so that mpv does not also move on to the queued next: the caller decides.
    mpv_.command({"stop"});
    forgetEntries();
    setProcessing(ProcessingState::idle);
    emit errorOccurred(PlayerError{PlayerFailure::engine, error});
    return;
  }
  if (reason == MpvEnd::endOfFile && queuedEntry_ == 0) {
    currentEntry_ = 0;
    setProcessing(ProcessingState::completed);
  }
}

void MediaPlayer::onPosition(qint64 ms) {
  if (ms == positionMs_) return;
  positionMs_ = std::max<qint64>(0, ms);
  emit positionChanged();
}

void MediaPlayer::onDuration(std::optional<qint64> ms) {
  if (ms == durationMs_) return;
  durationMs_ = ms;
  emit durationChanged();
}

void MediaPlayer::onIcyTitle(const QString& title) {
  if (title == icyTitle_) return;
  icyTitle_ = title;
  emit icyTitleChanged();
}

}  // namespace pylo
