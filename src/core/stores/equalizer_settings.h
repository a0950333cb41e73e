#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/stores/song_eq.h"

namespace pylo {

class Preferences;

// The equalizer and beat-maker keys. Holds the one piece of settings state: the per-song
// equalizer map parsed from the stored text, kept until that text changes.
class EqualizerSettings {
 public:
  explicit EqualizerSettings(Preferences& preferences) : prefs_(&preferences) {}

  bool eqOn() const;
  QCoro::Task<> setEqOn(bool value);
  // Old localized preset names are migrated on first read (written back once).
  QString eqPreset();
  QCoro::Task<> setEqPreset(const QString& value);
  std::array<int, 10> eqBands() const;
  QCoro::Task<> setEqBands(const std::array<int, 10>& bands);
  bool eqBassBoost() const;
  QCoro::Task<> setEqBassBoost(bool value);
  bool eqSurround() const;
  QCoro::Task<> setEqSurround(bool value);
  bool eqVolumeBoost() const;
  QCoro::Task<> setEqVolumeBoost(bool value);
  // Parsed only when the stored text changed; an unreadable value is quarantined.
  const QMap<QString, SongEq>& songEqs();
  std::optional<SongEq> songEqFor(const QString& trackId);
  QCoro::Task<> setSongEq(const QString& trackId, const std::optional<SongEq>& songEq);
  QStringList customPads() const;
  QCoro::Task<> setCustomPads(const QStringList& value);
  QStringList savedBeats() const;
  QCoro::Task<> setSavedBeats(const QStringList& value);

 private:
  Preferences* prefs_;
  std::optional<QString> songEqRaw_;
  QMap<QString, SongEq> songEqs_;
  QStringList songEqOrder_;  // the map's track ids in stored order
};

}  // namespace pylo
