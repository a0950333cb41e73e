#pragma once

#include <QtGlobal>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "playback/mixer/sound_buffer.h"

namespace pylo {

// The pads the sequencer plays and the steps each sounds at (bit i for step i).
struct SequencePattern {
  static constexpr int maxPads = 64;
  int count = 0;
  std::array<const SoundBuffer*, maxPads> sources{};
  std::array<quint16, maxPads> masks{};
};

// One request from the control thread to the audio thread.
struct MixerCommand {
  enum class Kind : quint8 {
    play, stop, pause, resume, seek, speed, volume, stopSource, sequence, seqStart, seqTempo, seqStop,
  };
  Kind kind = Kind::play;
  int slot = 0;
  quint32 generation = 0;
  const SoundBuffer* source = nullptr;
  const SequencePattern* pattern = nullptr;
  double value = 0;  // frames for seek, factor for speed and volume, bpm for the sequencer
  bool paused = false;
  bool holdAtEnd = false;
};

// The mixing itself: voices of sounds at their speed and volume, and the step sequencer on the
// audio clock. `render` runs on the audio thread and never locks or allocates; requests come
// in through a single-producer ring, and what the control thread reads back are atomics.
class MixerCore {
 public:
  static constexpr int voiceSlots = 64;
  static constexpr int sequencerVoices = 64;
  static constexpr int analysisSize = 512;
  static constexpr double slowest = 0.06;
  static constexpr double fastest = 4.0;

  explicit MixerCore(int rate = 44100);
  MixerCore(const MixerCore&) = delete;
  MixerCore& operator=(const MixerCore&) = delete;

  int rate() const { return rate_; }

  // Audio thread: fills `frames` interleaved stereo frames.
  void render(float* out, int frames);

  // Control thread. False when the ring is full (the request is dropped).
  bool push(const MixerCommand& command);
  // How many pushed requests the audio thread has taken in.
  quint64 pushed() const { return pushed_; }
  quint64 processed() const { return processed_.load(std::memory_order_acquire); }

  // A free voice slot, claimed for the caller's next play request; -1 when all are busy.
  int claimSlot();
  quint32 nextGeneration(int slot) { return ++generations_[std::size_t(slot)]; }

  enum class VoiceState { pending, live, gone };
  VoiceState stateOf(int slot, quint32 generation) const;
  // Frames from the start of the sound; meaningful while live.
  double positionOf(int slot) const { return slots_[std::size_t(slot)].position.load(std::memory_order_relaxed); }
  bool endedAt(int slot) const { return slots_[std::size_t(slot)].ended.load(std::memory_order_relaxed); }

  // The last 512 mono output samples, oldest first.
  void latestOutput(std::span<float, analysisSize> into) const;

  // Steps the sequencer has sounded since it started, and the last one (0..15).
  qint64 stepsSounded() const { return stepsSounded_.load(std::memory_order_acquire); }
  int lastStep() const { return lastStep_.load(std::memory_order_acquire); }
  // Frames rendered since the core was made: the audio clock.
  qint64 clock() const { return clockOut_.load(std::memory_order_relaxed); }

  // The frame, counted from the anchor, at which the n-th step after it sounds.
  static qint64 stepOffset(qint64 n, int bpm, int rate);

 private:
  struct Voice {
    const SoundBuffer* source = nullptr;
    double position = 0;
    double speed = 1;
    float volume = 1;
    bool paused = false;
    bool holdAtEnd = false;
    bool ended = false;
    bool active = false;
  };
  struct SlotShared {
    std::atomic<bool> busy{false};
    std::atomic<quint32> generation{0};
    std::atomic<double> position{0};
    std::atomic<bool> ended{false};
  };
  static constexpr std::size_t ringSize = 1024;

  void drain();
  void apply(const MixerCommand& command);
  void release(int slot);
  void mix(float* out, int frames);
  static bool mixVoice(Voice& voice, float* out, int frames, double step);
  void soundStep();
  void analyse(const float* out, int frames);

  int rate_;
  std::array<MixerCommand, ringSize> ring_{};
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
  quint64 pushed_ = 0;
  std::atomic<quint64> processed_{0};
  quint64 taken_ = 0;

  std::array<Voice, voiceSlots> voices_{};
  std::array<SlotShared, voiceSlots> slots_{};
  std::array<quint32, voiceSlots> generations_{};
  std::array<Voice, sequencerVoices> seqVoices_{};
  std::size_t nextSeqVoice_ = 0;

  const SequencePattern* pattern_ = nullptr;
  bool seqRunning_ = false;
  int seqBpm_ = 120;
  qint64 seqAnchor_ = 0;      // clock at the start or the last tempo change
  qint64 seqAnchorStep_ = 0;  // the step that sounds first after the anchor
  qint64 seqNext_ = 0;        // steps sounded since the anchor
  std::atomic<qint64> stepsSounded_{0};
  std::atomic<int> lastStep_{-1};

  qint64 clock_ = 0;
  std::atomic<qint64> clockOut_{0};
  std::array<std::atomic<float>, analysisSize> analysis_{};
  std::atomic<std::size_t> analysisAt_{0};
};

}  // namespace pylo
