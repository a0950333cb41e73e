#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <optional>

namespace pylo {

// What one heartbeat of this device writes into its row.
struct DeviceBeat {
  QString name;
  QString platform;
  QString title;
  QString artist;
  QString trackKey;
  qint64 positionMs = 0;
  qint64 durationMs = 0;
  bool playing = false;

  // The row's fields of the beat, without the two times the writer adds.
  QVariantMap toFields() const;
  // Nothing new after `earlier`, `elapsed` later: the same song and state, and the position
  // within 3 s of where the earlier beat puts it now.
  bool repeats(const DeviceBeat& earlier, std::chrono::milliseconds elapsed) const;

  bool operator==(const DeviceBeat&) const = default;
};

// Another device of the account, as its row was last read.
struct PyloDevice {
  QString id;
  QString name;
  QString platform;
  QString title;
  QString artist;
  qint64 positionMs = 0;
  qint64 durationMs = 0;
  bool playing = false;
  // The last beat; none while the server has not stamped it yet.
  std::optional<QDateTime> at;

  bool hasTrack() const { return !title.isEmpty(); }
  // None for a row without any "at" field (a leftover of a device that never beat).
  static std::optional<PyloDevice> fromRow(const QString& id, const QVariantMap& row);

  bool operator==(const PyloDevice&) const = default;
};

// What one device may ask another to do, by the names written into the row.
enum class RemoteCommand { play, pause, next, previous, seek, handOff };

QString remoteCommandName(RemoteCommand command);
std::optional<RemoteCommand> remoteCommandByName(const QString& name);

namespace devices {
inline constexpr std::chrono::seconds kBeatEvery{45};
// A beat older than this drops its device from the lists.
inline constexpr std::chrono::seconds kFreshFor{180};
// The row's "expireAt": the device clock at the write plus this.
inline constexpr std::chrono::hours kExpireAfter{24 * 7};
inline constexpr qint64 kDriftMs = 3000;
// Orphan rows removed in one account step, at most.
inline constexpr int kSweepLimit = 20;
}  // namespace devices

// Whether a heartbeat tick writes: always without a last beat, after a skipped tick or once
// 1.5 ticks have passed; otherwise only when the beat says something new.
bool beatMustWrite(const std::optional<DeviceBeat>& last, const DeviceBeat& next, std::chrono::milliseconds elapsed,
                   int skipped);
// The account's other live devices, the one to show first first: playing ones, then those not
// stamped yet (by name), then the most recent beat; equal times by name.
QList<PyloDevice> otherDevices(const QList<PyloDevice>& devices, const QDateTime& now, const QString& ownId);
// Where the device's song is now: its position, moved on by the time since its beat while it
// plays, within 0 and its duration.
qint64 resumeAt(const PyloDevice& device, const QDateTime& now);

}  // namespace pylo
