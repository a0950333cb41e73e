#include "playback/mixer/mixer_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pylo {
namespace {

constexpr float sampleScale = 1.0f / 32768.0f;

}  // namespace

MixerCore::MixerCore(int rate) : rate_(rate) {}

qint64 MixerCore::stepOffset(qint64 n, int bpm, int rate) {
  // round(n × rate × 60 / (bpm × 4)) in whole numbers, so that no step ever drifts.
  const qint64 denominator = qint64(bpm) * 4;
  return (n * rate * 60 * 2 + denominator) / (2 * denominator);
}

bool MixerCore::push(const MixerCommand& command) {
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t next = (tail + 1) % ringSize;
  if (next == head_.load(std::memory_order_acquire)) return false;
  ring_[tail] = command;
  tail_.store(next, std::memory_order_release);
  ++pushed_;
  return true;
}

int MixerCore::claimSlot() {
  for (int i = 0; i < voiceSlots; ++i) {
    SlotShared& slot = slots_[std::size_t(i)];
    if (!slot.busy.load(std::memory_order_acquire)) {
      slot.busy.store(true, std::memory_order_release);
      return i;
    }
  }
  return -1;
}

MixerCore::VoiceState MixerCore::stateOf(int slot, quint32 generation) const {
  const SlotShared& shared = slots_[std::size_t(slot)];
  const quint32 published = shared.generation.load(std::memory_order_acquire);
  if (published == generation) return shared.busy.load(std::memory_order_acquire) ? VoiceState::live : VoiceState::gone;
  return published < generation ? VoiceState::pending : VoiceState::gone;
}

void MixerCore::latestOutput(std::span<float, analysisSize> into) const {
  const std::size_t at = analysisAt_.load(std::memory_order_acquire);
  for (std::size_t i = 0; i < std::size_t(analysisSize); ++i)
    into[i] = analysis_[(at + i) % analysisSize].load(std::memory_order_relaxed);
}

void MixerCore::drain() {
  std::size_t head = head_.load(std::memory_order_relaxed);
  const std::size_t tail = tail_.load(std::memory_order_acquire);
  while (head != tail) {
    apply(ring_[head]);
    head = (head + 1) % ringSize;
    ++taken_;
  }
  head_.store(head, std::memory_order_release);
  processed_.store(taken_, std::memory_order_release);
}

void MixerCore::release(int slot) {
  voices_[std::size_t(slot)] = Voice{};
  slots_[std::size_t(slot)].busy.store(false, std::memory_order_release);
}

void MixerCore::apply(const MixerCommand& c) {
  using Kind = MixerCommand::Kind;
  switch (c.kind) {
    case Kind::sequence: pattern_ = c.pattern; return;
    case Kind::seqStart:
      seqRunning_ = true;
      seqBpm_ = int(c.value);
      seqAnchor_ = clock_;
      seqAnchorStep_ = 0;
      seqNext_ = 0;
      stepsSounded_.store(0, std::memory_order_release);
      lastStep_.store(-1, std::memory_order_release);
      return;
    case Kind::seqTempo:
      if (!seqRunning_) return;
      seqAnchorStep_ += seqNext_;
      seqNext_ = 0;
      seqAnchor_ = clock_;
      seqBpm_ = int(c.value);
      return;
    case Kind::seqStop:
      seqRunning_ = false;
      lastStep_.store(-1, std::memory_order_release);
      return;
    case Kind::stopSource:
      for (int i = 0; i < voiceSlots; ++i)
        if (voices_[std::size_t(i)].active && voices_[std::size_t(i)].source == c.source) release(i);
      for (Voice& v : seqVoices_)
        if (v.source == c.source) v = Voice{};
      return;
    default: break;
  }
  if (c.slot < 0 || c.slot >= voiceSlots) return;
  Voice& voice = voices_[std::size_t(c.slot)];
  SlotShared& shared = slots_[std::size_t(c.slot)];
  if (c.kind == Kind::play) {
    voice = Voice{c.source, 0, 1, float(c.value), c.paused, c.holdAtEnd, false, c.source != nullptr};
    shared.position.store(0, std::memory_order_relaxed);
    shared.ended.store(false, std::memory_order_relaxed);
    shared.generation.store(c.generation, std::memory_order_release);
    if (!voice.active) release(c.slot);
    return;
  }
  if (!voice.active || shared.generation.load(std::memory_order_relaxed) != c.generation) return;
  switch (c.kind) {
    case Kind::stop: release(c.slot); break;
    case Kind::pause: voice.paused = true; break;
    case Kind::resume:
      voice.paused = false;
      break;
    case Kind::seek:
      voice.position = std::clamp(c.value, 0.0, double(voice.source->frames()));
      voice.ended = false;
      shared.ended.store(false, std::memory_order_relaxed);
      shared.position.store(voice.position, std::memory_order_relaxed);
      break;
    case Kind::speed: voice.speed = std::clamp(c.value, slowest, fastest); break;
    case Kind::volume: voice.volume = float(std::clamp(c.value, 0.0, 1.0)); break;
    default: break;
  }
}

bool MixerCore::mixVoice(Voice& voice, float* out, int frames, double step) {
  const qint64 length = voice.source->frames();
  const qint16* s = voice.source->samples.data();
  double p = voice.position;
  const float gain = voice.volume * sampleScale;
  for (int f = 0; f < frames; ++f) {
    const auto i = qint64(p);
    if (i >= length) {
      voice.position = double(length);
      return false;
    }
    const qint64 j = std::min(i + 1, length - 1);
    const float t = float(p - double(i));
    const float l = float(s[2 * i]) + (float(s[2 * j]) - float(s[2 * i])) * t;
    const float r = float(s[2 * i + 1]) + (float(s[2 * j + 1]) - float(s[2 * i + 1])) * t;
    out[2 * f] += l * gain;
    out[2 * f + 1] += r * gain;
    p += step;
  }
  voice.position = p;
  return voice.position < double(length);
}

void MixerCore::mix(float* out, int frames) {
  for (int i = 0; i < voiceSlots; ++i) {
    Voice& voice = voices_[std::size_t(i)];
    if (!voice.active || voice.paused || voice.ended) continue;
    const double step = voice.speed * double(voice.source->rate) / rate_;
    if (mixVoice(voice, out, frames, step)) continue;
    if (voice.holdAtEnd) {
      voice.ended = true;
      slots_[std::size_t(i)].ended.store(true, std::memory_order_relaxed);
    } else {
      release(i);
    }
  }
  for (Voice& voice : seqVoices_) {
    if (!voice.active) continue;
    if (!mixVoice(voice, out, frames, double(voice.source->rate) / rate_)) voice = Voice{};
  }
}

void MixerCore::soundStep() {
  const qint64 step = seqAnchorStep_ + seqNext_;
  const int column = int(step & 15);
  if (pattern_) {
    for (int p = 0; p < pattern_->count; ++p) {
      if (!(pattern_->masks[std::size_t(p)] & (1u << column)) || !pattern_->sources[std::size_t(p)]) continue;
      seqVoices_[nextSeqVoice_] = Voice{pattern_->sources[std::size_t(p)], 0, 1, 1, false, false, false, true};
      nextSeqVoice_ = (nextSeqVoice_ + 1) % seqVoices_.size();
    }
  }
  ++seqNext_;
  lastStep_.store(column, std::memory_order_release);
  stepsSounded_.store(step + 1, std::memory_order_release);
}

void MixerCore::analyse(const float* out, int frames) {
  std::size_t at = analysisAt_.load(std::memory_order_relaxed);
  for (int f = 0; f < frames; ++f) {
    analysis_[at].store((out[2 * f] + out[2 * f + 1]) * 0.5f, std::memory_order_relaxed);
    at = (at + 1) % analysisSize;
  }
  analysisAt_.store(at, std::memory_order_release);
}

void MixerCore::render(float* out, int frames) {
  drain();
  std::memset(out, 0, sizeof(float) * std::size_t(frames) * 2);
  int done = 0;
  while (done < frames) {
    int until = frames;
    if (seqRunning_) {
      const qint64 due = seqAnchor_ + stepOffset(seqNext_ + 1, seqBpm_, rate_) - clock_;
      if (due <= 0) {
        soundStep();
        continue;
      }
      if (due < frames - done) until = done + int(due);
    }
    mix(out + 2 * done, until - done);
    clock_ += until - done;
    done = until;
  }
  for (int i = 0; i < voiceSlots; ++i)
    if (voices_[std::size_t(i)].active)
      slots_[std::size_t(i)].position.store(voices_[std::size_t(i)].position, std::memory_order_relaxed);
  analyse(out, frames);
  clockOut_.store(clock_, std::memory_order_relaxed);
}

}  // namespace pylo
