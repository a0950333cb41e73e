// The mixer's render of one 512-frame block (11.6 ms of sound at 44,100 Hz): two decks at
// off-unity speeds, a run of overlapping pad hits and the sequencer sounding eight pads, the
// load of a busy DJ set with the beat maker running. Real time allows 11.6 ms per block.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "playback/mixer/mixer_core.h"
#include "playback/mixer/frequency_magnitudes.h"

namespace pylo {
namespace {

SoundBuffer tone(double frequency, double seconds) {
  SoundBuffer b;
  const auto frames = qint64(seconds * 44100);
  b.samples.resize(std::size_t(frames) * 2);
  for (qint64 i = 0; i < frames; ++i)
    b.samples[std::size_t(2 * i)] = b.samples[std::size_t(2 * i + 1)] =
        qint16(12000 * std::sin(2 * std::numbers::pi * frequency * double(i) / 44100));
  return b;
}

void play(MixerCore& core, const SoundBuffer& source, double speed) {
  const int slot = core.claimSlot();
  const quint32 generation = core.nextGeneration(slot);
  MixerCommand start{MixerCommand::Kind::play, slot, generation, &source};
  start.value = 0.7;
  start.holdAtEnd = true;
  core.push(start);
  MixerCommand faster{MixerCommand::Kind::speed, slot, generation};
  faster.value = speed;
  core.push(faster);
}

void BM_MixerRenderBlock(benchmark::State& state) {
  MixerCore core;
  const SoundBuffer songA = tone(220, 600);
  const SoundBuffer songB = tone(330, 600);
  const SoundBuffer hit = tone(880, 0.4);
  play(core, songA, 1.03);
  play(core, songB, 0.97);
  for (int i = 0; i < 6; ++i) play(core, hit, 1.0);
  SequencePattern pattern;
  pattern.count = 8;
  for (int p = 0; p < 8; ++p) {
    pattern.sources[std::size_t(p)] = &hit;
    pattern.masks[std::size_t(p)] = 0xFFFF;
  }
  MixerCommand sequence{MixerCommand::Kind::sequence};
  sequence.pattern = &pattern;
  core.push(sequence);
  MixerCommand start{MixerCommand::Kind::seqStart};
  start.value = 174;
  core.push(start);
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    core.render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixerRenderBlock);

void BM_SpectrumOfTheOutput(benchmark::State& state) {
  std::array<float, spectrumInput> samples;
  for (int i = 0; i < spectrumInput; ++i) samples[std::size_t(i)] = float(std::sin(i * 0.3));
  std::array<float, spectrumBins> magnitudes;
  for (auto _ : state) {
    spectrumOf(samples, magnitudes);
    benchmark::DoNotOptimize(magnitudes.data());
  }
}
BENCHMARK(BM_SpectrumOfTheOutput);

}  // namespace
}  // namespace pylo
