#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/retry_watch.h"
#include "core/util/timer_source.h"
#include "data/cloud/device_rows.h"
#include "domain/devices/devices.h"
#include "domain/library/track.h"

namespace pylo {

class CloudAuth;
class Preferences;

// What the devices reach of this device's player; the wiring fills it from the player.
struct DevicePlayer {
  std::function<TrackPtr()> currentTrack;
  std::function<qint64()> positionMs;
  std::function<qint64()> durationMs;
  std::function<bool()> songPlaying;
  std::function<QCoro::Task<>()> toggle;
  std::function<QCoro::Task<>()> next;
  std::function<QCoro::Task<>()> previous;
  std::function<QCoro::Task<>(qint64 positionMs)> seek;
  std::function<QCoro::Task<>(TrackList tracks, int index)> playFromTracks;
};

// This device's presence row among the account's devices, the live list of the others, the
// commands between them and the hand-off of a song from another device to this one.
class DevicesController : public QObject {
  Q_OBJECT

 public:
  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    Preferences& preferences;
    DevicePlayer player;
    // The library's songs, where a song handed over is looked for.
    std::function<TrackList()> songs;
    TimerSource* timers = &TimerSource::system();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // Gives "deviceId" its first value.
    std::function<QString()> newId;
  };

  static inline const QString kPlatform = QStringLiteral("linux");

  explicit DevicesController(Ports ports, QObject* parent = nullptr);
  ~DevicesController() override;

  // When it answers true, beats carry no song (private listening).
  std::function<bool()> hideTrack;

  QString deviceId();
  QString deviceName() const;
  bool signedIn() const { return !watch_.uid().isEmpty(); }
  // Every row of the last snapshot, this device's included.
  const QList<PyloDevice>& devices() const { return devices_; }
  // The other live devices, the one to show first first.
  QList<PyloDevice> others() const;

  // Writes a beat now, as after a change of what the beat may carry.
  void refresh() { writeBeat(false); }
  void notePlayerChanged();
  void noteForeground(bool foreground);
  // Puts the command into the other device's row.
  QCoro::Task<> send(PyloDevice device, RemoteCommand command);
  // Plays the other device's song here from where it is now and tells that device to stop;
  // false when the song is not in this library.
  QCoro::Task<bool> continueHere(PyloDevice device);

  // The sign-out's step: no more beats, then this device's row goes, or, when the sign-out
  // failed, beats again.
  void suspend();
  QCoro::Task<> cleanUp();
  void resume();

  // Cloud writes started here and not answered yet, of every kind.
  int callsInFlight() const { return calls_; }

 signals:
  void changed();

 private:
  void accountStep();
  void heartbeatTick();
  void armTimer();
  DeviceBeat makeBeat() const;
  void writeBeat(bool heartbeat);
  QCoro::Task<> publish(QString uid, QString deviceId, DeviceBeat beat, QDateTime at, quint64 generation);
  QCoro::Task<std::optional<CloudError>> tracked(QCoro::Task<std::optional<CloudError>> write, quint64 generation);
  void snapshot(const QList<CloudDoc>& rows);
  void sweep(const QList<CloudDoc>& rows);
  void readCommand(const QList<CloudDoc>& rows);
  QCoro::Task<> obey(QString command, qint64 argument);
  QCoro::Task<> clearCommand();
  // Waits for a cloud write and logs a refusal as `what` ("could not ...").
  QCoro::Task<bool> settled(QCoro::Task<std::optional<CloudError>> write, QString what);
  QCoro::Task<std::optional<CloudError>> counted(QCoro::Task<std::optional<CloudError>> write);

  Ports ports_;
  DeviceRows rows_;
  UidScopedWatch<QList<CloudDoc>> watch_;
  QList<PyloDevice> devices_;
  std::unique_ptr<PendingTimer> beatTimer_;
  QString playerKey_;
  int inFlight_ = 0;
  int calls_ = 0;
  bool beatPending_ = false;
  quint64 generation_ = 0;
  std::optional<DeviceBeat> lastBeat_;
  QDateTime lastBeatAt_;
  int skipped_ = 0;
  QSet<QString> swept_;
  QString lastCommandId_;
  bool retiring_ = false;
  std::optional<bool> foreground_;
};

}  // namespace pylo
