#include "state/mixer/mixer_controller.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace pylo {
namespace {

constexpr double slowestScratch = 0.06;
constexpr double fastestScratch = 4.0;

}  // namespace

double scratchSpeed(MixerDuration delta, MixerDuration elapsed) {
  if (elapsed.count() <= 0) return slowestScratch;
  return std::clamp(std::abs(double(delta.count())) / double(elapsed.count()), slowestScratch, fastestScratch);
}

MixerDuration nudgedPosition(MixerDuration position, MixerDuration delta, MixerDuration length) {
  MixerDuration moved = std::max(MixerDuration::zero(), position + delta);
  if (length > MixerDuration::zero() && moved > length) moved = length;
  return moved;
}

MixerController::MixerController(BeatStore& store, std::unique_ptr<MixerEngine> engine, QObject* parent)
    : QObject(parent), store_(&store), engine_(std::move(engine)) {
  turn_.complete({});
  positionTicker_.setInterval(100);
  connect(&positionTicker_, &QTimer::timeout, this, &MixerController::tickPositions);
  sequencerTicker_.setInterval(15);
  connect(&sequencerTicker_, &QTimer::timeout, this, &MixerController::tickSequencer);
}

MixerController::~MixerController() = default;

QCoro::Task<> MixerController::serial(std::function<QCoro::Task<>()> action) {
  const QPointer<MixerController> self(this);
  const Done previous = turn_;
  Done mine;
  turn_ = mine;
  co_await previous;
  if (self) co_await action();
  mine.complete({});
}

QCoro::Task<> MixerController::open() {
  ++opens_;
  co_await serial([this] { return openTurn(); });
}

QCoro::Task<> MixerController::close() {
  if (opens_ > 0) --opens_;
  if (opens_ > 0) co_return;
  co_await serial([this] { return closeTurn(); });
}

QCoro::Task<> MixerController::openTurn() {
  const QPointer<MixerController> self(this);
  customPads_ = store_->loadPads();
  if (!engine_->started() && co_await engine_->start()) {
    for (const Pad& pad : pads()) {
      co_await loadSample(pad);
      if (!self) co_return;
    }
    for (bool deckA : {true, false}) {
      if (deck(deckA).track) co_await loadTurn(deckA, deck(deckA).track);
      if (!self) co_return;
    }
    positionTicker_.start();
    syncSequence();
  }
  emit changed();
}

QCoro::Task<> MixerController::closeTurn() {
  positionTicker_.stop();
  sequencerTicker_.stop();
  running_ = false;
  playingStep_.reset();
  scratchWasPlaying_.clear();
  for (bool deckA : {true, false}) {
    deckRef(deckA).playing = false;
    deckRef(deckA).position = MixerDuration::zero();
  }
  deckHandles_.clear();
  deckSources_.clear();
  padSources_.clear();
  const QPointer<MixerController> self(this);
  co_await engine_->stop();
  if (self) emit changed();
}

QCoro::Task<> MixerController::load(bool deckA, TrackPtr track) {
  co_await serial([this, deckA, track] { return loadTurn(deckA, track); });
}

QCoro::Task<> MixerController::loadTurn(bool deckA, TrackPtr track) {
  if (!track || track->sourceId != QStringLiteral("local") || track->ref.isEmpty()) co_return;
  if (const auto h = deckHandles_.find(deckA); h != deckHandles_.end()) {
    engine_->stopHandle(h->second);
    deckHandles_.erase(h);
  }
  scratchWasPlaying_.erase(deckA);
  if (const auto s = deckSources_.find(deckA); s != deckSources_.end()) {
    QCoro::Task<> releasing = engine_->dispose(s->second);
    deckSources_.erase(s);
  }
  const double tempo = deck(deckA).tempo;
  const QString path = absolutePath ? absolutePath(track->ref) : track->ref;
  const QPointer<MixerController> self(this);
  const std::optional<MixerEngine::Source> source = co_await engine_->loadFile(path);
  if (!self) co_return;
  DeckState next{track, false, tempo, {}, {}, {}};
  if (source) {
    deckSources_[deckA] = *source;
    if (const auto handle = engine_->play(*source, true, gainFor(deckA), true)) deckHandles_[deckA] = *handle;
    next.length = MixerEngine::length(*source);
  }
  deckRef(deckA) = next;
  if (const auto h = deckHandles_.find(deckA); h != deckHandles_.end()) engine_->setSpeed(h->second, tempo);
  emit changed();
}

void MixerController::togglePlay(bool deckA) {
  const auto h = deckHandles_.find(deckA);
  if (h == deckHandles_.end()) return;
  DeckState& d = deckRef(deckA);
  const bool playing = !d.playing;
  if (playing && engine_->atEnd(h->second)) {
    // A deck that ran out starts again from the top.
    engine_->seek(h->second, MixerDuration::zero());
    d.position = MixerDuration::zero();
  }
  engine_->setPause(h->second, !playing);
  d.playing = playing;
  emit changed();
}

void MixerController::cue(bool deckA) {
  const auto h = deckHandles_.find(deckA);
  if (h == deckHandles_.end()) return;
  DeckState& d = deckRef(deckA);
  if (d.playing) {
    engine_->seek(h->second, d.cue);
    engine_->setPause(h->second, true);
    d.playing = false;
    d.position = d.cue;
  } else {
    d.cue = d.position;
  }
  emit changed();
}

void MixerController::setTempo(bool deckA, double tempo) {
  const double t = std::clamp(tempo, 0.5, 2.0);
  if (t == deck(deckA).tempo) return;
  deckRef(deckA).tempo = t;
  if (const auto h = deckHandles_.find(deckA); h != deckHandles_.end()) engine_->setSpeed(h->second, t);
  emit changed();
}

void MixerController::setCrossfade(double x) {
  const double c = std::clamp(x, -1.0, 1.0);
  if (c == crossfade_) return;
  crossfade_ = c;
  for (bool deckA : {true, false})
    if (const auto h = deckHandles_.find(deckA); h != deckHandles_.end()) engine_->setVolume(h->second, gainFor(deckA));
  emit changed();
}

double MixerController::gainFor(bool deckA) const { return crossfadeGain(deckA, crossfade_); }

double MixerController::heard(bool deckA) const {
  return deck(deckA).playing || scratching(deckA) ? gainFor(deckA) : 0.0;
}

void MixerController::scratchStart(bool deckA) {
  const auto h = deckHandles_.find(deckA);
  if (h == deckHandles_.end()) return;
  scratchWasPlaying_[deckA] = deck(deckA).playing;
  engine_->setSpeed(h->second, slowestScratch);
  engine_->setPause(h->second, false);
  emit changed();
}

void MixerController::scratchMove(bool deckA, MixerDuration delta, MixerDuration elapsed) {
  const auto h = deckHandles_.find(deckA);
  if (h == deckHandles_.end() || !scratching(deckA)) return;
  engine_->setSpeed(h->second, scratchSpeed(delta, elapsed));
  // The position the hand moved from is the deck's own: the engine's lags a block behind.
  const MixerDuration moved = nudgedPosition(deck(deckA).position, delta, deck(deckA).length);
  engine_->seek(h->second, moved);
  deckRef(deckA).position = moved;
  emit changed();
}

void MixerController::scratchEnd(bool deckA) {
  const auto found = scratchWasPlaying_.find(deckA);
  const bool wasPlaying = found != scratchWasPlaying_.end() && found->second;
  if (found != scratchWasPlaying_.end()) scratchWasPlaying_.erase(found);
  const auto h = deckHandles_.find(deckA);
  if (h == deckHandles_.end()) return;
  engine_->setSpeed(h->second, deck(deckA).tempo);
  if (!wasPlaying) engine_->setPause(h->second, true);
  emit changed();
}

void MixerController::tickPositions() {
  if (deckHandles_.empty()) return;
  for (bool deckA : {true, false}) {
    DeckState& d = deckRef(deckA);
    const auto h = deckHandles_.find(deckA);
    if (h == deckHandles_.end()) {
      d.position = MixerDuration::zero();
      continue;
    }
    d.position = engine_->position(h->second);
    if (engine_->atEnd(h->second) && d.playing && !scratching(deckA)) {
      d.playing = false;
      d.position = d.length;
      emit deckEnded(deckA);
    }
  }
  emit changed();
}

QList<Pad> MixerController::pads() const { return builtInPads() + customPads_; }

QCoro::Task<> MixerController::loadSample(Pad pad) {
  const QPointer<MixerController> self(this);
  std::optional<MixerEngine::Source> source;
  if (!pad.asset.isEmpty())
    source = co_await engine_->loadAsset(pad.asset);
  else if (!pad.file.isEmpty())
    source = co_await engine_->loadFile(pad.file);
  if (self && source) padSources_[pad.id] = *source;
}

void MixerController::hitId(const QString& id) {
  if (const auto s = padSources_.constFind(id); s != padSources_.cend()) engine_->play(*s);
}

void MixerController::syncSequence() {
  std::vector<std::pair<MixerEngine::Source, quint16>> rows;
  for (const auto& [id, row] : pattern_.steps()) {
    const auto s = padSources_.constFind(id);
    if (s == padSources_.cend()) continue;
    quint16 mask = 0;
    for (int i = 0; i < BeatPattern::stepCount; ++i)
      if (row[std::size_t(i)]) mask |= quint16(1u << i);
    if (mask) rows.emplace_back(*s, mask);
  }
  engine_->setSequence(rows);
}

void MixerController::restartClock() {
  silentBase_ = stepsSeen_;
  silentClock_.start();
}

void MixerController::setBpm(int bpm) {
  const int b = clampBpm(bpm);
  if (b == bpm_) return;
  bpm_ = b;
  if (running_) {
    engine_->setSequencerTempo(bpm_);
    restartClock();
  }
  emit changed();
}

void MixerController::toggleSequencer() {
  running_ = !running_;
  playingStep_.reset();
  stepsSeen_ = 0;
  if (running_) {
    engine_->startSequencer(bpm_);
    restartClock();
    sequencerTicker_.start();
  } else {
    engine_->stopSequencer();
    sequencerTicker_.stop();
  }
  emit changed();
}

void MixerController::tickSequencer() {
  if (!running_) return;
  qint64 sounded = 0;
  std::optional<int> step;
  if (engine_->started()) {
    sounded = engine_->stepsSounded();
    if (const int last = engine_->lastStep(); last >= 0) step = last;
  } else {
    const qint64 us = silentClock_.nsecsElapsed() / 1000;
    sounded = silentBase_ + us / stepDuration(bpm_).count();
    if (sounded > 0) step = int((sounded - 1) & 15);
  }
  if (sounded == stepsSeen_) return;
  stepsSeen_ = sounded;
  playingStep_ = step;
  emit changed();
}

void MixerController::toggleStep(const QString& id, int step) {
  pattern_.toggle(id, step);
  syncSequence();
  emit changed();
}

void MixerController::clearPattern() {
  pattern_.clear();
  syncSequence();
  emit changed();
}

QCoro::Task<std::optional<Pad>> MixerController::addCustomPad(QString label, QByteArray bytes, QString extension) {
  const QPointer<MixerController> self(this);
  const std::optional<Pad> pad = co_await store_->savePad(label, bytes, extension);
  if (!self || !pad) co_return pad;
  customPads_.append(*pad);
  if (engine_->started()) {
    co_await loadSample(*pad);
    if (!self) co_return pad;
    syncSequence();
  }
  emit changed();
  co_return pad;
}

QCoro::Task<> MixerController::renameCustomPad(QString id, QString label) {
  for (Pad& pad : customPads_)
    if (pad.id == id) pad.label = label.left(BeatStore::maxPadLabelLength);
  const QPointer<MixerController> self(this);
  co_await store_->savePads(customPads_);
  if (self) emit changed();
}

QCoro::Task<> MixerController::removeCustomPad(QString id) {
  customPads_.removeIf([&](const Pad& pad) { return pad.id == id; });
  const MixerEngine::Source source = padSources_.take(id);
  pattern_.removeRow(id);
  syncSequence();
  if (source) co_await engine_->dispose(source);
  const QList<Pad> kept = customPads_;
  BeatStore* store = store_;
  const QPointer<MixerController> self(this);
  co_await store->savePads(kept);
  co_await store->deletePadFile(id);
  if (self) emit changed();
}

QCoro::Task<bool> MixerController::saveBeat(QString name) {
  const QPointer<MixerController> self(this);
  const bool saved = co_await store_->saveBeat(SavedBeat{name, bpm_, pattern_});
  if (self) emit changed();
  co_return saved;
}

void MixerController::loadBeat(const SavedBeat& saved) {
  pattern_.replaceWith(saved.pattern);
  syncSequence();
  setBpm(saved.bpm);
  emit changed();
}

QCoro::Task<> MixerController::deleteBeat(QString name) {
  const QPointer<MixerController> self(this);
  co_await store_->deleteBeat(name);
  if (self) emit changed();
}

}  // namespace pylo
