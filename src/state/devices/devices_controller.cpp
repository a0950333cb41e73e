#include "state/devices/devices_controller.h"

#include <QDebug>
#include <QUuid>

#include "core/storage/preferences.h"
#include "core/storage/settle_write.h"
#include "data/cloud/cloud_auth.h"
#include "domain/library/track_match.h"

namespace pylo {
namespace {

using namespace std::chrono;

const QString kDeviceIdKey = QStringLiteral("deviceId");
const QString kDeviceNameKey = QStringLiteral("deviceName");

void logLine(const QString& what, const QString& error) {
  qWarning().noquote() << QStringLiteral("Pylo: ") + what + QStringLiteral(" (") + error + QLatin1Char(')');
}

QString uidOf(const CloudAuth& auth) {
  const std::optional<CloudUser> user = auth.currentUser();
  return user ? user->uid : QString();
}

}  // namespace

DevicesController::DevicesController(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), rows_(ports_.db), watch_(QStringLiteral("devices"), *ports_.timers) {
  if (!ports_.newId) ports_.newId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
  connect(&ports_.auth, &CloudAuth::userChanged, this, &DevicesController::accountStep);
  accountStep();
}

DevicesController::~DevicesController() = default;

QString DevicesController::deviceId() {
  const QString stored = ports_.preferences.getString(kDeviceIdKey).value_or(QString());
  if (!stored.isEmpty()) return stored;
  const QString made = ports_.newId();
  QCoro::Task<> saving = ports_.preferences.setString(kDeviceIdKey, made);
  return made;
}

QString DevicesController::deviceName() const {
  const QString name = ports_.preferences.getString(kDeviceNameKey).value_or(QString()).trimmed();
  return name.isEmpty() ? QStringLiteral("Linux") : name;
}

QList<PyloDevice> DevicesController::others() const {
  const QString own = ports_.preferences.getString(kDeviceIdKey).value_or(QString());
  return otherDevices(devices_, ports_.now(), own);
}

void DevicesController::accountStep() {
  const QString uid = uidOf(ports_.auth);
  const bool moved = watch_.follow(
      uid,
      [this](const QString& followed, OnStreamEvent<QList<CloudDoc>> onRows, OnStreamError onError) {
        return rows_.watch(followed, std::move(onRows), std::move(onError));
      },
      [this](const QList<CloudDoc>& rows) { snapshot(rows); });
  if (!moved) return;
  ++generation_;
  inFlight_ = 0;
  beatPending_ = false;
  swept_.clear();
  beatTimer_.reset();
  devices_.clear();
  if (!uid.isEmpty()) {
    retiring_ = false;
    lastBeat_.reset();
    lastBeatAt_ = {};
    skipped_ = 0;
    armTimer();
    writeBeat(false);
  }
  emit changed();
}

void DevicesController::armTimer() {
  beatTimer_ = ports_.timers->start(duration_cast<milliseconds>(devices::kBeatEvery), [this] {
    armTimer();
    heartbeatTick();
  });
}

void DevicesController::heartbeatTick() {
  const bool playing = ports_.player.songPlaying && ports_.player.songPlaying();
  if (!playing && foreground_ && !*foreground_) return;
  const DeviceBeat next = makeBeat();
  const milliseconds elapsed{lastBeatAt_.isValid() ? lastBeatAt_.msecsTo(ports_.now()) : 0};
  if (beatMustWrite(lastBeat_, next, elapsed, skipped_)) {
    writeBeat(true);
  } else {
    ++skipped_;
  }
}

void DevicesController::notePlayerChanged() {
  if (!signedIn()) return;
  const TrackPtr track = ports_.player.currentTrack ? ports_.player.currentTrack() : nullptr;
  const bool playing = ports_.player.songPlaying && ports_.player.songPlaying();
  const QString key = (track ? track->id : QString()) + QLatin1Char('|') +
                      (playing ? QStringLiteral("true") : QStringLiteral("false"));
  if (key == playerKey_) return;
  playerKey_ = key;
  writeBeat(false);
}

void DevicesController::noteForeground(bool foreground) {
  const bool came = foreground && foreground_ != true;
  foreground_ = foreground;
  if (came && signedIn()) writeBeat(true);
}

DeviceBeat DevicesController::makeBeat() const {
  DeviceBeat beat;
  beat.name = deviceName();
  beat.platform = kPlatform;
  if (hideTrack && hideTrack()) return beat;
  if (const TrackPtr track = ports_.player.currentTrack ? ports_.player.currentTrack() : nullptr) {
    beat.title = track->title;
    beat.artist = track->artist;
    beat.trackKey = track->id;
  }
  beat.positionMs = ports_.player.positionMs ? ports_.player.positionMs() : 0;
  beat.durationMs = ports_.player.durationMs ? ports_.player.durationMs() : 0;
  beat.playing = ports_.player.songPlaying && ports_.player.songPlaying();
  return beat;
}

void DevicesController::writeBeat(bool heartbeat) {
  const QString uid = uidOf(ports_.auth);
  if (uid.isEmpty() || retiring_) return;
  if (heartbeat && inFlight_ > 0) {
    beatPending_ = true;
    return;
  }
  QCoro::Task<> publishing = publish(uid, deviceId(), makeBeat(), ports_.now(), generation_);
}

QCoro::Task<> DevicesController::publish(QString uid, QString deviceId, DeviceBeat beat, QDateTime at,
                                         quint64 generation) {
  CloudFields fields = beat.toFields();
  fields.insert(QStringLiteral("at"), FieldOp::serverTimestamp());
  fields.insert(QStringLiteral("expireAt"), at.addSecs(duration_cast<seconds>(devices::kExpireAfter).count()));
  QCoro::Task<std::optional<CloudError>> write = rows_.write(uid, deviceId, std::move(fields));
  ++inFlight_;
  lastBeat_ = beat;
  lastBeatAt_ = at;
  skipped_ = 0;
  QPointer<DevicesController> self(this);
  const SettledWrite<CloudError> done = co_await settleWrite(tracked(std::move(write), generation));
  if (done.ack != WriteAck::refused) co_return;
  logLine(QStringLiteral("could not publish this device"), errorShape(*done.error));
  if (self && generation == generation_) lastBeat_.reset();
}

QCoro::Task<std::optional<CloudError>> DevicesController::tracked(QCoro::Task<std::optional<CloudError>> write,
                                                                  quint64 generation) {
  QPointer<DevicesController> self(this);
  std::optional<CloudError> error = co_await counted(std::move(write));
  if (self && generation == generation_ && --inFlight_ == 0 && beatPending_) {
    beatPending_ = false;
    writeBeat(true);
  }
  co_return error;
}

void DevicesController::snapshot(const QList<CloudDoc>& rows) {
  devices_.clear();
  for (const CloudDoc& row : rows)
    if (std::optional<PyloDevice> device = PyloDevice::fromRow(row.id(), row.data)) devices_.append(*device);
  sweep(rows);
  readCommand(rows);
  emit changed();
}

void DevicesController::sweep(const QList<CloudDoc>& rows) {
  const QString uid = uidOf(ports_.auth);
  if (uid.isEmpty() || retiring_) return;
  const QString own = deviceId();
  for (const CloudDoc& row : rows) {
    if (row.data.contains(QStringLiteral("at")) || row.id() == own || swept_.contains(row.id())) continue;
    if (swept_.size() >= devices::kSweepLimit) return;
    swept_.insert(row.id());
    QCoro::Task<bool> removing =
        settled(rows_.remove(uid, row.id()), QStringLiteral("could not remove a stale device row"));
  }
}

void DevicesController::readCommand(const QList<CloudDoc>& rows) {
  const QString own = deviceId();
  for (const CloudDoc& row : rows) {
    if (row.id() != own) continue;
    const QVariant named = row.data.value(QStringLiteral("command"));
    const QString command = named.typeId() == QMetaType::QString ? named.toString() : QString();
    if (command.isEmpty()) {
      lastCommandId_.clear();
      return;
    }
    // A sender that leaves the id out meets the id of the last clearing, which is empty.
    const QVariant idValue = row.data.value(QStringLiteral("commandId"));
    const QString given = idValue.typeId() == QMetaType::QString ? idValue.toString() : QString();
    const QString id = given.isEmpty() ? command : given;
    if (id == lastCommandId_) return;
    lastCommandId_ = id;
    const QVariant argument = row.data.value(QStringLiteral("commandArg"));
    const bool numeric = argument.typeId() == QMetaType::LongLong || argument.typeId() == QMetaType::Int ||
                         argument.typeId() == QMetaType::Double;
    QCoro::Task<> obeying = obey(command, numeric ? qint64(argument.toDouble()) : 0);
    return;
  }
}

QCoro::Task<> DevicesController::obey(QString command, qint64 argument) {
  QPointer<DevicesController> self(this);
  const DevicePlayer& player = ports_.player;
  const bool playing = player.songPlaying && player.songPlaying();
  const std::optional<RemoteCommand> known = remoteCommandByName(command);
  if (known) switch (*known) {
    case RemoteCommand::play:
      if (!playing && player.toggle) co_await player.toggle();
      break;
    case RemoteCommand::pause:
    case RemoteCommand::handOff:
      if (playing && player.toggle) co_await player.toggle();
      break;
    case RemoteCommand::next:
      if (player.next) co_await player.next();
      break;
    case RemoteCommand::previous:
      if (player.previous) co_await player.previous();
      break;
    case RemoteCommand::seek:
      if (player.seek) co_await player.seek(argument);
      break;
  }
  if (self) co_await self->clearCommand();
}

QCoro::Task<> DevicesController::clearCommand() {
  const QString uid = uidOf(ports_.auth);
  if (uid.isEmpty()) co_return;
  const CloudFields cleared{{QStringLiteral("command"), QString()},
                            {QStringLiteral("commandId"), QString()},
                            {QStringLiteral("commandArg"), qint64(0)}};
  co_await settled(rows_.update(uid, deviceId(), cleared), QStringLiteral("could not clear the command"));
}

QCoro::Task<> DevicesController::send(PyloDevice device, RemoteCommand command) {
  const QString uid = uidOf(ports_.auth);
  const QString own = deviceId();
  if (uid.isEmpty() || device.id == own) co_return;
  const CloudFields fields{{QStringLiteral("command"), remoteCommandName(command)},
                           {QStringLiteral("commandArg"), qint64(0)},
                           {QStringLiteral("commandBy"), own},
                           {QStringLiteral("commandId"), ports_.newId()}};
  co_await settled(rows_.update(uid, device.id, fields), QStringLiteral("could not reach that device"));
}

QCoro::Task<bool> DevicesController::continueHere(PyloDevice device) {
  const TrackList songs = ports_.songs ? ports_.songs() : TrackList();
  const TrackPtr song = matchLocalTrack(songs, device.artist, device.durationMs, device.title);
  if (!song) co_return false;
  const qint64 from = resumeAt(device, ports_.now());
  QPointer<DevicesController> self(this);
  if (ports_.player.playFromTracks) co_await ports_.player.playFromTracks(TrackList{song}, 0);
  if (!self) co_return true;
  if (ports_.player.seek) co_await ports_.player.seek(from);
  if (self) co_await self->send(std::move(device), RemoteCommand::handOff);
  co_return true;
}

void DevicesController::suspend() {
  retiring_ = true;
  lastBeat_.reset();
}

QCoro::Task<> DevicesController::cleanUp() {
  const QString uid = uidOf(ports_.auth);
  if (uid.isEmpty()) co_return;
  co_await settled(rows_.remove(uid, deviceId()), QStringLiteral("could not retire this device"));
}

void DevicesController::resume() {
  retiring_ = false;
  writeBeat(false);
}

QCoro::Task<std::optional<CloudError>> DevicesController::counted(QCoro::Task<std::optional<CloudError>> write) {
  QPointer<DevicesController> self(this);
  ++calls_;
  std::optional<CloudError> error = co_await std::move(write);
  if (self) --calls_;
  co_return error;
}

QCoro::Task<bool> DevicesController::settled(QCoro::Task<std::optional<CloudError>> write, QString what) {
  const SettledWrite<CloudError> done = co_await settleWrite(counted(std::move(write)));
  if (done.ack != WriteAck::refused) co_return true;
  logLine(what, errorShape(*done.error));
  co_return false;
}

}  // namespace pylo
