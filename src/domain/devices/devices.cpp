#include "domain/devices/devices.h"

#include <algorithm>
#include <array>

namespace pylo {
namespace {

using namespace std::chrono;

constexpr std::array<std::pair<RemoteCommand, const char*>, 6> kCommandNames{{
    {RemoteCommand::play, "play"},
    {RemoteCommand::pause, "pause"},
    {RemoteCommand::next, "next"},
    {RemoteCommand::previous, "previous"},
    {RemoteCommand::seek, "seek"},
    {RemoteCommand::handOff, "handOff"},
}};

// Rows of another type than a text read as empty, so one odd field spoils nothing else.
QString textOf(const QVariantMap& row, const QString& key) {
  const QVariant value = row.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

qint64 integerOf(const QVariantMap& row, const QString& key) {
  const QVariant value = row.value(key);
  switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
      return qint64(value.toDouble());
    default:
      return 0;
  }
}

bool flagOf(const QVariantMap& row, const QString& key) {
  const QVariant value = row.value(key);
  return value.typeId() == QMetaType::Bool && value.toBool();
}

}  // namespace

QVariantMap DeviceBeat::toFields() const {
  return {{QStringLiteral("name"), name},           {QStringLiteral("platform"), platform},
          {QStringLiteral("title"), title},         {QStringLiteral("artist"), artist},
          {QStringLiteral("trackKey"), trackKey},   {QStringLiteral("positionMs"), positionMs},
          {QStringLiteral("durationMs"), durationMs}, {QStringLiteral("playing"), playing}};
}

bool DeviceBeat::repeats(const DeviceBeat& earlier, milliseconds elapsed) const {
  if (name != earlier.name || title != earlier.title || artist != earlier.artist || trackKey != earlier.trackKey ||
      durationMs != earlier.durationMs || playing != earlier.playing)
    return false;
  const qint64 predicted = earlier.positionMs + (earlier.playing ? qint64(elapsed.count()) : 0);
  return std::abs(positionMs - predicted) <= devices::kDriftMs;
}

std::optional<PyloDevice> PyloDevice::fromRow(const QString& id, const QVariantMap& row) {
  const auto at = row.constFind(QStringLiteral("at"));
  if (at == row.constEnd()) return std::nullopt;
  PyloDevice device;
  device.id = id;
  device.name = textOf(row, QStringLiteral("name"));
  device.platform = textOf(row, QStringLiteral("platform"));
  device.title = textOf(row, QStringLiteral("title"));
  device.artist = textOf(row, QStringLiteral("artist"));
  device.positionMs = integerOf(row, QStringLiteral("positionMs"));
  device.durationMs = integerOf(row, QStringLiteral("durationMs"));
  device.playing = flagOf(row, QStringLiteral("playing"));
  if (at->typeId() == QMetaType::QDateTime && at->toDateTime().isValid()) device.at = at->toDateTime().toLocalTime();
  return device;
}

QString remoteCommandName(RemoteCommand command) {
  for (const auto& [each, name] : kCommandNames)
    if (each == command) return QString::fromLatin1(name);
  return {};
}

std::optional<RemoteCommand> remoteCommandByName(const QString& name) {
  for (const auto& [each, text] : kCommandNames)
    if (name == QLatin1String(text)) return each;
  return std::nullopt;
}

bool beatMustWrite(const std::optional<DeviceBeat>& last, const DeviceBeat& next, milliseconds elapsed, int skipped) {
  if (!last || skipped > 0) return true;
  if (elapsed >= duration_cast<milliseconds>(devices::kBeatEvery) * 3 / 2) return true;
  return !next.repeats(*last, elapsed);
}

QList<PyloDevice> otherDevices(const QList<PyloDevice>& devices, const QDateTime& now, const QString& ownId) {
  const QDateTime oldest = now.addSecs(-devices::kFreshFor.count());
  QList<PyloDevice> others;
  for (const PyloDevice& device : devices) {
    if (device.id.isEmpty() || device.id == ownId) continue;
    if (device.at && *device.at < oldest) continue;
    others.append(device);
  }
  std::stable_sort(others.begin(), others.end(), [](const PyloDevice& a, const PyloDevice& b) {
    if (a.playing != b.playing) return a.playing;
    if (a.at.has_value() != b.at.has_value()) return !a.at.has_value();
    if (a.at && *a.at != *b.at) return *a.at > *b.at;
    return a.name < b.name;
  });
  return others;
}

qint64 resumeAt(const PyloDevice& device, const QDateTime& now) {
  qint64 at = device.positionMs;
  if (device.playing && device.at) {
    const qint64 since = device.at->msecsTo(now);
    if (since > 0) at += since;
  }
  at = std::max<qint64>(at, 0);
  if (device.durationMs > 0) at = std::min(at, device.durationMs);
  return at;
}

}  // namespace pylo
