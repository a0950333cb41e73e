#pragma once

#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "playback/mixer/audio_output.h"
#include "playback/mixer/mixer_core.h"
#include "playback/mixer/frequency_magnitudes.h"

namespace pylo {

// The equal-power gain of one deck for a crossfader position (-1 only deck A, +1 only B).
double crossfadeGain(bool deckA, double x);

// The DJ mixer's and the beat maker's one way to the mixing core and its output. Every call
// is safe before `start` and after `stop` (it does nothing, or gives a neutral value); the
// engine's failures become one log line each.
class MixerEngine {
 public:
  using Source = std::shared_ptr<const SoundBuffer>;
  using Handle = qint64;
  using Duration = std::chrono::microseconds;
  static constexpr int rate = 44100;

  explicit MixerEngine(std::function<std::unique_ptr<MixerOutput>()> makeOutput = sdlAudioOutput);
  ~MixerEngine();
  MixerEngine(const MixerEngine&) = delete;
  MixerEngine& operator=(const MixerEngine&) = delete;

  bool started() const { return started_; }
  bool unavailable() const { return unavailable_; }

  QCoro::Task<bool> start();
  QCoro::Task<> stop();
  // Decoded off the UI thread; none when not started or the file cannot be read.
  QCoro::Task<std::optional<Source>> loadFile(QString path);
  // A WAV sample among the program's assets ("assets/beats/kick.wav").
  QCoro::Task<std::optional<Source>> loadAsset(QString key);

  // `holdAtEnd`: the voice stays at the end of its sound, paused, instead of ending.
  std::optional<Handle> play(const Source& source, bool paused = false, double volume = 1.0, bool holdAtEnd = false);
  void stopHandle(Handle handle);
  void setPause(Handle handle, bool paused);
  void seek(Handle handle, Duration position);
  void setSpeed(Handle handle, double speed);
  void setVolume(Handle handle, double volume);
  Duration position(Handle handle) const;
  // A held voice that reached the end of its sound.
  bool atEnd(Handle handle) const;
  static Duration length(const Source& source);
  QCoro::Task<> dispose(Source source);

  void watchSpectrum(bool on);
  bool watching() const { return watching_; }
  // 256 magnitudes of the output, lowest first; empty while not started or not watching.
  std::span<const float> spectrum();

  // The sequencer on the audio clock: the pads with their step masks, its start, tempo, stop.
  void setSequence(const std::vector<std::pair<Source, quint16>>& pads);
  void startSequencer(int bpm);
  void setSequencerTempo(int bpm);
  void stopSequencer();
  // Steps sounded since the start and the last one (-1 before the first).
  qint64 stepsSounded() const { return core_ ? core_->stepsSounded() : 0; }
  int lastStep() const { return core_ ? core_->lastStep() : -1; }

  // The core while started, for offline rendering in tests.
  MixerCore* core() const { return core_.get(); }

 private:
  void send(const MixerCommand& command);
  void guard(Handle handle, MixerCommand command);
  void retire(std::shared_ptr<const void> held);
  void collect();
  void sendPattern();

  std::function<std::unique_ptr<MixerOutput>()> makeOutput_;
  std::unique_ptr<MixerOutput> output_;
  std::unique_ptr<MixerCore> core_;
  bool started_ = false;
  bool unavailable_ = false;
  bool watching_ = false;
  std::array<float, spectrumBins> magnitudes_{};
  std::vector<std::pair<Source, quint16>> sequence_;
  std::shared_ptr<SequencePattern> pattern_;
  std::vector<std::pair<quint64, std::shared_ptr<const void>>> retired_;
  std::vector<Source> loaded_;
  // Gone with the engine: a decode that ends after it touches nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace pylo
