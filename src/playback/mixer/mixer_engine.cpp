#include "playback/mixer/mixer_engine.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/async/workers.h"
#include "playback/mixer/sound_decoder.h"

namespace pylo {
namespace {

constexpr int slotBits = 8;

int slotOf(MixerEngine::Handle handle) { return int(handle & ((1 << slotBits) - 1)); }
quint32 generationOf(MixerEngine::Handle handle) { return quint32(handle >> slotBits); }

void logFailure(const char* what, const QString& why) { qWarning("Pylo: %s (%s)", what, qPrintable(why)); }

}  // namespace

double crossfadeGain(bool deckA, double x) {
  const double t = (std::clamp(x, -1.0, 1.0) + 1.0) / 2.0 * std::numbers::pi / 2.0;
  return deckA ? std::cos(t) : std::sin(t);
}

MixerEngine::MixerEngine(std::function<std::unique_ptr<MixerOutput>()> makeOutput)
    : makeOutput_(std::move(makeOutput)) {}

MixerEngine::~MixerEngine() {
  if (output_) output_->close();
}

QCoro::Task<bool> MixerEngine::start() {
  if (started_) co_return true;
  auto core = std::make_unique<MixerCore>(rate);
  std::unique_ptr<MixerOutput> output = makeOutput_ ? makeOutput_() : nullptr;
  if (!output) {
    logFailure("mixer engine unavailable", QStringLiteral("no audio output"));
    unavailable_ = true;
    co_return false;
  }
  if (const std::optional<QString> why = output->open(*core)) {
    logFailure("mixer engine unavailable", *why);
    unavailable_ = true;
    co_return false;
  }
  core_ = std::move(core);
  output_ = std::move(output);
  started_ = true;
  unavailable_ = false;
  co_return true;
}

QCoro::Task<> MixerEngine::stop() {
  if (!started_) co_return;
  started_ = false;
  watching_ = false;
  output_->close();
  output_.reset();
  core_.reset();
  retired_.clear();
  loaded_.clear();
  sequence_.clear();
  pattern_.reset();
  co_return;
}

QCoro::Task<std::optional<MixerEngine::Source>> MixerEngine::loadFile(QString path) {
  if (!started_) co_return std::nullopt;
  const std::weak_ptr<int> life = life_;
  WorkerResult<Expected<SoundBuffer, QString>> decoded =
      co_await runOffUi([path] { return decodeSoundFile(path, rate); }, QStringLiteral("deck decode"));
  if (life.expired()) co_return std::nullopt;
  if (!decoded || !*decoded) {
    logFailure("deck load failed", !decoded ? decoded.error().message : decoded->error());
    co_return std::nullopt;
  }
  if (!started_) co_return std::nullopt;
  Source source = std::make_shared<const SoundBuffer>(std::move(**decoded));
  loaded_.push_back(source);
  co_return source;
}

QCoro::Task<std::optional<MixerEngine::Source>> MixerEngine::loadAsset(QString key) {
  if (!started_) co_return std::nullopt;
  const std::weak_ptr<int> life = life_;
  WorkerResult<Expected<SoundBuffer, QString>> decoded = co_await runOffUi(
      [key]() -> Expected<SoundBuffer, QString> {
        QFile file(QStringLiteral(":/") + key);
        if (!file.open(QIODevice::ReadOnly)) return Unexpected(QStringLiteral("no such asset"));
        return decodeWavSound(file.readAll(), rate);
      },
      QStringLiteral("sample decode"));
  if (life.expired()) co_return std::nullopt;
  if (!decoded || !*decoded) {
    logFailure("sample load failed", !decoded ? decoded.error().message : decoded->error());
    co_return std::nullopt;
  }
  if (!started_) co_return std::nullopt;
  Source source = std::make_shared<const SoundBuffer>(std::move(**decoded));
  loaded_.push_back(source);
  co_return source;
}

void MixerEngine::send(const MixerCommand& command) {
  collect();
  if (!core_->push(command)) logFailure("mixer call failed", QStringLiteral("the command queue is full"));
}

void MixerEngine::collect() {
  const quint64 done = core_->processed();
  std::erase_if(retired_, [done](const auto& held) { return held.first <= done; });
}

void MixerEngine::retire(std::shared_ptr<const void> held) { retired_.emplace_back(core_->pushed(), std::move(held)); }

std::optional<MixerEngine::Handle> MixerEngine::play(const Source& source, bool paused, double volume,
                                                     bool holdAtEnd) {
  if (!started_ || !source) return std::nullopt;
  const int slot = core_->claimSlot();
  if (slot < 0) {
    logFailure("play failed", QStringLiteral("every voice is in use"));
    return std::nullopt;
  }
  if (std::find(loaded_.begin(), loaded_.end(), source) == loaded_.end()) loaded_.push_back(source);
  const quint32 generation = core_->nextGeneration(slot);
  MixerCommand command;
  command.kind = MixerCommand::Kind::play;
  command.slot = slot;
  command.generation = generation;
  command.source = source.get();
  command.value = std::clamp(volume, 0.0, 1.0);
  command.paused = paused;
  command.holdAtEnd = holdAtEnd;
  send(command);
  return (Handle(generation) << slotBits) | slot;
}

void MixerEngine::guard(Handle handle, MixerCommand command) {
  if (!started_) return;
  const int slot = slotOf(handle);
  if (slot < 0 || slot >= MixerCore::voiceSlots) {
    logFailure("mixer call failed", QStringLiteral("no such voice"));
    return;
  }
  command.slot = slot;
  command.generation = generationOf(handle);
  send(command);
}

void MixerEngine::stopHandle(Handle handle) { guard(handle, {MixerCommand::Kind::stop}); }

void MixerEngine::setPause(Handle handle, bool paused) {
  guard(handle, {paused ? MixerCommand::Kind::pause : MixerCommand::Kind::resume});
}

void MixerEngine::seek(Handle handle, Duration position) {
  MixerCommand command{MixerCommand::Kind::seek};
  command.value = std::max(0.0, double(position.count()) * rate / 1e6);
  guard(handle, command);
}

void MixerEngine::setSpeed(Handle handle, double speed) {
  MixerCommand command{MixerCommand::Kind::speed};
  command.value = std::clamp(speed, MixerCore::slowest, MixerCore::fastest);
  guard(handle, command);
}

void MixerEngine::setVolume(Handle handle, double volume) {
  MixerCommand command{MixerCommand::Kind::volume};
  command.value = std::clamp(volume, 0.0, 1.0);
  guard(handle, command);
}

MixerEngine::Duration MixerEngine::position(Handle handle) const {
  if (!started_) return Duration::zero();
  const int slot = slotOf(handle);
  if (slot >= MixerCore::voiceSlots || core_->stateOf(slot, generationOf(handle)) != MixerCore::VoiceState::live)
    return Duration::zero();
  return Duration(std::llround(core_->positionOf(slot) * 1e6 / rate));
}

bool MixerEngine::atEnd(Handle handle) const {
  if (!started_) return false;
  const int slot = slotOf(handle);
  return slot < MixerCore::voiceSlots &&
         core_->stateOf(slot, generationOf(handle)) == MixerCore::VoiceState::live && core_->endedAt(slot);
}

MixerEngine::Duration MixerEngine::length(const Source& source) {
  if (!source || source->rate <= 0) return Duration::zero();
  return Duration(source->frames() * 1'000'000 / source->rate);
}

QCoro::Task<> MixerEngine::dispose(Source source) {
  if (!started_ || !source) co_return;
  const auto inSequence = [&](const auto& pad) { return pad.first == source; };
  if (std::any_of(sequence_.begin(), sequence_.end(), inSequence)) {
    std::erase_if(sequence_, inSequence);
    sendPattern();
  }
  MixerCommand command{MixerCommand::Kind::stopSource};
  command.source = source.get();
  send(command);
  std::erase(loaded_, source);
  retire(std::move(source));
}

void MixerEngine::watchSpectrum(bool on) {
  if (!started_) return;
  watching_ = on;
}

std::span<const float> MixerEngine::spectrum() {
  if (!started_ || !watching_) return {};
  std::array<float, MixerCore::analysisSize> latest;
  core_->latestOutput(latest);
  spectrumOf(latest, magnitudes_);
  return magnitudes_;
}

void MixerEngine::sendPattern() {
  auto pattern = std::make_shared<SequencePattern>();
  for (const auto& [source, mask] : sequence_) {
    if (pattern->count == SequencePattern::maxPads) break;
    pattern->sources[std::size_t(pattern->count)] = source.get();
    pattern->masks[std::size_t(pattern->count)] = mask;
    ++pattern->count;
  }
  MixerCommand command{MixerCommand::Kind::sequence};
  command.pattern = pattern.get();
  send(command);
  if (pattern_) retire(std::move(pattern_));
  pattern_ = std::move(pattern);
}

void MixerEngine::setSequence(const std::vector<std::pair<Source, quint16>>& pads) {
  if (!started_) return;
  // The sources stay alive while the pattern names them.
  for (const auto& [source, mask] : sequence_) retire(source);
  sequence_ = pads;
  sendPattern();
}

void MixerEngine::startSequencer(int bpm) {
  if (!started_) return;
  MixerCommand command{MixerCommand::Kind::seqStart};
  command.value = bpm;
  send(command);
}

void MixerEngine::setSequencerTempo(int bpm) {
  if (!started_) return;
  MixerCommand command{MixerCommand::Kind::seqTempo};
  command.value = bpm;
  send(command);
}

void MixerEngine::stopSequencer() {
  if (!started_) return;
  send({MixerCommand::Kind::seqStop});
}

}  // namespace pylo
