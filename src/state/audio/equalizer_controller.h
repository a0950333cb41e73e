#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/stores/song_eq.h"
#include "domain/audio/eq_presets.h"
#include "domain/library/track.h"
#include "playback/audio_effects.h"

namespace pylo {

class SettingsStore;

// The equalizer: the usual bands and their preset, a song's own bands while it plays, and the
// three effects. Every change is stored, told to listeners and then handed to the sound
// (`applyEffects`, filled by the wiring) when what is heard moved.
class EqualizerController : public QObject {
  Q_OBJECT
 public:
  explicit EqualizerController(SettingsStore& settings, QObject* parent = nullptr);

  bool enabled() const;
  // The bands the playing song keeps for itself; none without a song or without its own.
  std::optional<SongEq> songEq() const;
  QString preset() const;
  EqBands bands() const;
  bool volumeBoost() const;
  bool surround() const;
  bool bassBoost() const;
  const std::optional<QString>& songId() const { return songId_; }
  const QString& songTitle() const { return songTitle_; }
  // What is heard: the bands in force while the equalizer is on (flat while off) and the effects.
  AudioEffects effects() const;

  void setEnabled(bool on);
  void pickPreset(const QString& id);
  void setBand(int index, int value);
  void keepForSong();
  void forgetSongBands();
  void setVolumeBoost(bool on);
  void setSurround(bool on);
  void setBassBoost(bool on);
  // The song that starts playing (none when nothing plays).
  void noteSong(const TrackPtr& track);

  std::function<void(const AudioEffects& effects)> applyEffects;
  // Hands the effects in force to the sound once, as at start-up.
  void applyNow();

 signals:
  void changed();

 private:
  void storeBands(const EqBands& bands, const QString& presetId);
  // Tells listeners, then applies when what is heard moved.
  void settle();

  SettingsStore* settings_;
  std::optional<QString> songId_;
  QString songTitle_;
  std::optional<AudioEffects> applied_;
};

// The label of a preset id in the active language; an id outside the table is its own label.
QString eqPresetLabel(const QString& id);

}  // namespace pylo
