#include "playback/media_player.h"

#include <QDebug>
#include <QMetaObject>
#include <clocale>
#include <cmath>

#include <mpv/client.h>

namespace pylo {

namespace {

constexpr double minSpeed = 0.25;
constexpr double maxSpeed = 4.0;

enum ObservedProperty : uint64_t { timePosProperty = 1, durationProperty, icyTitleProperty };

// Runs on one of mpv's threads: it only posts, the UI thread drains the events.
void wakeup(void* context) {
  QMetaObject::invokeMethod(static_cast<QObject*>(context), "drainEvents", Qt::QueuedConnection);
}

QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 3); }

// mpv's soft volume is cubic: its percentage v gives an amplitude of (v / 100)^3.
double mpvVolumeOf(double linear) { return 100.0 * std::cbrt(linear); }

int setOption(mpv_handle* mpv, const char* name, const char* value) {
  return mpv_set_option_string(mpv, name, value);
}

}  // namespace

MediaPlayer::MediaPlayer(MediaPlayerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  // mpv refuses to start unless numbers are formatted the C way.
  std::setlocale(LC_NUMERIC, "C");
  mpv_ = mpv_create();
  if (!mpv_) {
    qWarning().noquote() << "Pylo: media player did not start (mpv_create failed)";
    return;
  }
  const QByteArray ao = options_.audioOutput.toUtf8();
  const std::pair<const char*, const char*> settings[] = {
      // No user configuration, scripts, site helpers or key bindings: mpv plays what we give it.
      {"config", "no"},
      {"load-scripts", "no"},
      {"ytdl", "no"},
      {"input-default-bindings", "no"},
      {"input-vo-keyboard", "no"},
      {"osc", "no"},
      {"load-stats-overlay", "no"},
      {"load-osd-console", "no"},
      {"load-auto-profiles", "no"},
      {"load-unsafe-playlists", "no"},
      // Its messages can hold request headers, so none reach the terminal or our log.
      {"terminal", "no"},
      {"msg-level", "all=no"},
      {"video", "no"},
      {"audio-display", "no"},
      {"idle", "yes"},
      {"keep-open", "no"},
      {"gapless-audio", options_.gapless ? "yes" : "weak"},
      {"prefetch-playlist", options_.gapless ? "yes" : "no"},
      {"audio-pitch-correction", "no"},
  };
  for (const auto& [name, value] : settings) {
    if (setOption(mpv_, name, value) < 0)
      qWarning().noquote() << "Pylo: media player option refused (" << name << ")";
  }
  if (!ao.isEmpty() && setOption(mpv_, "ao", ao.constData()) < 0)
    qWarning().noquote() << "Pylo: media player option refused (ao)";
  if (!options_.pcmFile.isEmpty() && setOption(mpv_, "ao-pcm-file", options_.pcmFile.toUtf8().constData()) < 0)
    qWarning().noquote() << "Pylo: media player option refused (ao-pcm-file)";
  if (mpv_initialize(mpv_) < 0) {
    qWarning().noquote() << "Pylo: media player did not start (mpv_initialize failed)";
    mpv_terminate_destroy(mpv_);
    mpv_ = nullptr;
    return;
  }
  mpv_observe_property(mpv_, timePosProperty, "time-pos", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv_, durationProperty, "duration", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv_, icyTitleProperty, "metadata/by-key/icy-title", MPV_FORMAT_STRING);
  applyPause();
  applyFilters();
  mpv_set_wakeup_callback(mpv_, wakeup, this);
}

MediaPlayer::~MediaPlayer() {
  if (!mpv_) return;
  mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
  mpv_terminate_destroy(mpv_);
}

bool MediaPlayer::isAllowedAddress(const QUrl& uri) {
  if (!uri.isValid()) return false;
  if (uri.isLocalFile()) return !uri.toLocalFile().isEmpty() && uri.toLocalFile().startsWith('/');
  const QString scheme = uri.scheme().toLower();
  return (scheme == "http" || scheme == "https") && !uri.host().isEmpty();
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

Unexpected<PlayerError> MediaPlayer::refused(const QString& message) const {
  return Unexpected{PlayerError{PlayerFailure::refusedAddress, message}};
}

Expected<qint64, PlayerError> MediaPlayer::appendToMpv(const PlayableSource& source,
                                                       std::optional<qint64> startMs, bool replace) {
  if (!isAllowedAddress(source.uri)) return refused("not a local file or web address");
  // A comma or line break would end the header inside mpv's list of header fields.
  for (const QString& value : source.headers)
    if (value.contains(',') || value.contains('\n')) return refused("header value not accepted");
  const QByteArray target = source.uri.isLocalFile() ? source.uri.toLocalFile().toUtf8()
                                                     : source.uri.toString(QUrl::FullyEncoded).toUtf8();
  QStringList options;
  if (startMs && *startMs > 0) options.append("start=" + seconds(*startMs));
  if (!source.headers.isEmpty()) {
    QStringList fields;
    for (auto it = source.headers.cbegin(); it != source.headers.cend(); ++it)
      fields.append(it.key() + ": " + it.value());
    const QByteArray joined = fields.join(',').toUtf8();
    options.append(QString("http-header-fields=%%1%%2").arg(joined.size()).arg(QString::fromUtf8(joined)));
  }
  const QByteArray optionText = options.join(',').toUtf8();
  const char* args[] = {"loadfile", target.constData(), replace ? "replace" : "append",
                        optionText.isEmpty() ? nullptr : optionText.constData(), nullptr};
  const Unexpected<PlayerError> notTaken{PlayerError{PlayerFailure::engine, "mpv refused the file"}};
  if (mpv_command(mpv_, args) < 0) return notTaken;
  int64_t count = 0;
  mpv_get_property(mpv_, "playlist-count", MPV_FORMAT_INT64, &count);
  int64_t id = 0;
  const QByteArray idName = QString("playlist/%1/id").arg(count - 1).toUtf8();
  mpv_get_property(mpv_, idName.constData(), MPV_FORMAT_INT64, &id);
  if (id == 0) return notTaken;
  return qint64(id);
}

PlayerResult MediaPlayer::loadCurrent(qint64 startMs) {
  queuedKey_.reset();
  queuedEntry_ = 0;
  const std::optional<int> index = currentIndex();
  if (!index) return PlayerResult();
  const Expected<qint64, PlayerError> entry = appendToMpv(slots_[*index].source, startMs, true);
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
  if (!mpv_ || currentEntry_ == 0) return;
  const std::optional<int> next = nextIndex();
  const std::optional<quint64> wanted = next ? std::optional<quint64>(slots_[*next].key) : std::nullopt;
  if (wanted == queuedKey_ && (queuedEntry_ != 0 || !wanted)) return;
  // Everything but the playing file leaves mpv's list; then the new next goes after it.
  const char* clear[] = {"playlist-clear", nullptr};
  mpv_command(mpv_, clear);
  queuedKey_.reset();
  queuedEntry_ = 0;
  if (!next) return;
  const Expected<qint64, PlayerError> entry = appendToMpv(slots_[*next].source, std::nullopt, false);
  if (!entry) return;
  queuedEntry_ = *entry;
  queuedKey_ = wanted;
}

QCoro::Task<PlayerResult> MediaPlayer::setSources(QList<PlayableSource> sources, int initialIndex,
                                                  qint64 initialPositionMs,
                                                  SlotKeepingShuffleOrder* order) {
  if (!mpv_) co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "no mpv"}});
  order_ = order;
  SlotKeepingShuffleOrder& layout = order_ ? *order_ : ownOrder_;
  const char* stopArgs[] = {"stop", nullptr};
  mpv_command(mpv_, stopArgs);
  currentEntry_ = 0;
  queuedKey_.reset();
  queuedEntry_ = 0;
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
  if (!mpv_) co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "no mpv"}});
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
  const QByteArray target = seconds(positionMs).toUtf8();
  const char* args[] = {"seek", target.constData(), "absolute+exact", nullptr};
  if (mpv_command(mpv_, args) < 0)
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "seek failed"}});
  positionMs_ = positionMs;
  emit positionChanged();
  emit positionDiscontinuity(DiscontinuityReason::seek, before);
  co_return PlayerResult();
}

QCoro::Task<PlayerResult> MediaPlayer::play() {
  if (!mpv_) co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "no mpv"}});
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
  if (mpv_) {
    const char* args[] = {"stop", nullptr};
    mpv_command(mpv_, args);
  }
  currentEntry_ = 0;
  queuedKey_.reset();
  queuedEntry_ = 0;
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
  if (mpv_) mpv_set_property(mpv_, "speed", MPV_FORMAT_DOUBLE, &speed_);
}

void MediaPlayer::setPitchKept(bool kept) {
  if (pitchKept_ == kept) return;
  pitchKept_ = kept;
  applyFilters();
}

void MediaPlayer::setVolume(double volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  double mpvVolume = mpvVolumeOf(volume_);
  if (mpv_) mpv_set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
}

void MediaPlayer::applyPause() {
  if (!mpv_) return;
  int paused = playing_ ? 0 : 1;
  mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &paused);
}

void MediaPlayer::applyFilters() {
  if (!mpv_) return;
  const char* filters = pitchKept_ ? "scaletempo2" : "";
  mpv_set_property_string(mpv_, "af", filters);
}

void MediaPlayer::setProcessing(ProcessingState state) {
  if (processing_ == state) return;
  processing_ = state;
  emit processingStateChanged();
}

void MediaPlayer::drainEvents() {
  if (!mpv_) return;
  while (true) {
    mpv_event* event = mpv_wait_event(mpv_, 0);
    if (event->event_id == MPV_EVENT_NONE) return;
    handleEvent(*event);
  }
}

void MediaPlayer::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_START_FILE:
      onFileStarted(static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id);
      break;
    case MPV_EVENT_FILE_LOADED:
      setProcessing(ProcessingState::ready);
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<mpv_event_end_file*>(event.data);
      onFileEnded(end->playlist_entry_id, end->reason, end->error);
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
      onPropertyChanged(event);
      break;
    default:
      break;
  }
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

void MediaPlayer::onFileEnded(qint64 entryId, int reason, int error) {
  if (entryId != currentEntry_) return;
  if (reason == MPV_END_FILE_REASON_ERROR) {
    // Stop here so that mpv does not also move on to the queued next: the caller decides.
    const char* args[] = {"stop", nullptr};
    mpv_command(mpv_, args);
    currentEntry_ = 0;
    queuedKey_.reset();
    queuedEntry_ = 0;
    setProcessing(ProcessingState::idle);
    emit errorOccurred(PlayerError{PlayerFailure::engine, QString::fromUtf8(mpv_error_string(error))});
    return;
  }
  if (reason == MPV_END_FILE_REASON_EOF && queuedEntry_ == 0) {
    currentEntry_ = 0;
    setProcessing(ProcessingState::completed);
  }
}

void MediaPlayer::onPropertyChanged(const mpv_event& event) {
  const auto* property = static_cast<mpv_event_property*>(event.data);
  switch (event.reply_userdata) {
    case timePosProperty: {
      if (property->format != MPV_FORMAT_DOUBLE) return;
      const qint64 ms = qint64(std::llround(*static_cast<double*>(property->data) * 1000.0));
      if (ms == positionMs_) return;
      positionMs_ = std::max<qint64>(0, ms);
      emit positionChanged();
      return;
    }
    case durationProperty: {
      std::optional<qint64> ms;
      if (property->format == MPV_FORMAT_DOUBLE)
        ms = qint64(std::llround(*static_cast<double*>(property->data) * 1000.0));
      if (ms == durationMs_) return;
      durationMs_ = ms;
      emit durationChanged();
      return;
    }
    case icyTitleProperty: {
      QString title;
      if (property->format == MPV_FORMAT_STRING)
        title = QString::fromUtf8(*static_cast<char**>(property->data));
      if (title == icyTitle_) return;
      icyTitle_ = title;
      emit icyTitleChanged();
      return;
    }
    default:
      return;
  }
}

}  // namespace pylo
