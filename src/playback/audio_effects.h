#pragma once

#include <QList>
#include <QString>
#include <array>

namespace pylo {

// What the equalizer asks of the sound: the ten band gains in force (all 0 while it is off)
// and the three effects, which work with the equalizer off too.
struct AudioEffects {
  std::array<int, 10> bands{};
  bool bassBoost = false;
  bool surround = false;
  bool volumeBoost = false;

  bool operator==(const AudioEffects&) const = default;
};

// The centre of each band in Hz.
inline constexpr std::array<int, 10> eqCentresHz{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
// The bass shelf's lift at 100 Hz, the widening of the stereo difference and the gain of the
// volume boost (+6 dB); while anything raises the sound, the limiter after the gain holds
// every peak at -1 dBFS.
inline constexpr double bassBoostDb = 6.0;
inline constexpr double surroundWidth = 1.6;
inline constexpr double volumeBoostGain = 2.0;
inline constexpr double limiterCeiling = 0.891;

// mpv's label of the effects filter.
inline constexpr const char* effectsLabel = "pyloeq";

// The lavfi graph of the effects: one peaking filter per band, the bass shelf, the stereo
// widener, the gain and the limiter. Its shape never changes, only its values, so that a change
// reaches a playing graph as commands, without rebuilding it (and without a gap).
QString effectsGraph(const AudioEffects& effects);

// One value of a running graph: the filter instance, its option and the new value.
struct EffectsCommand {
  QString target;
  QString option;
  QString value;

  bool operator==(const EffectsCommand&) const = default;
};

// What moves a running graph from one set of effects to the other.
QList<EffectsCommand> effectsCommands(const AudioEffects& from, const AudioEffects& to);

}  // namespace pylo
