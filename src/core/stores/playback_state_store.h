#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// Stored by its index: 0 off, 1 all, 2 one.
enum class RepeatSetting { off, all, one };

// What the player needs to resume after a restart.
struct PlaybackSnapshot {
  QStringList queue;  // track ids in queue order
  qint64 index = 0;
  qint64 position = 0;  // milliseconds into the current entry
  bool shuffle = false;
  RepeatSetting repeat = RepeatSetting::off;

  bool operator==(const PlaybackSnapshot&) const = default;
};

// The item the home screen's last-played card shows.
struct LastPlayed {
  QString kind;  // "local" or "spotify"
  QString id;
  QString title;
  QString artist;
  QString art;

  bool operator==(const LastPlayed&) const = default;
};

// The player's resume state ("pb." keys) and the last-played record ("lp." keys). Every key
// is written only when its value changed, so frequent position saves cost one write at most.
class PlaybackStateStore {
 public:
  explicit PlaybackStateStore(Preferences& preferences);

  std::optional<PlaybackSnapshot> load() const;
  void save(const PlaybackSnapshot& snapshot);
  void savePosition(qint64 positionMs);
  // True when saving the snapshot would change nothing but the position.
  bool onlyPositionMoved(const PlaybackSnapshot& snapshot) const;
  void clear();

  double volume() const;
  void saveVolume(double volume);

  void saveLastPlayed(const LastPlayed& lastPlayed);
  std::optional<LastPlayed> loadLastPlayed() const;
  bool holdsLastPlayed(const LastPlayed& lastPlayed) const;

 private:
  void writeIntIfChanged(const QString& key, qint64 value);
  void writeTextIfChanged(const QString& key, const QString& value);

  Preferences* prefs_;
};

}  // namespace pylo
