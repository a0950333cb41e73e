#include "playback/mpv_output_switch.h"

#include "playback/pylo_audio_handler.h"

namespace pylo {
namespace {

QString driverOf(const QString& name) { return name.section(QLatin1Char('/'), 0, 0); }

bool hasDriver(const QList<MpvAudioDevice>& devices, const QString& driver) {
  return std::any_of(devices.begin(), devices.end(), [&](const MpvAudioDevice& d) {
    return d.name.contains(QLatin1Char('/')) && driverOf(d.name) == driver;
  });
}

}  // namespace

QString outputKindOf(const MpvAudioDevice& device) {
  const QString both = (device.name + QLatin1Char(' ') + device.description).toLower();
  if (both.contains(QStringLiteral("bluez")) || both.contains(QStringLiteral("bluetooth")))
    return QStringLiteral("bluetooth");
  if (both.contains(QStringLiteral("headphone")) || both.contains(QStringLiteral("headset")))
    return QStringLiteral("wired");
  return QStringLiteral("output");
}

QList<AudioOutput> outputsOf(const QList<MpvAudioDevice>& devices, const QString& driver) {
  QString chosen = driver;
  if (chosen.isEmpty() || !hasDriver(devices, chosen)) {
    chosen = hasDriver(devices, QStringLiteral("pipewire")) ? QStringLiteral("pipewire") : QStringLiteral("pulse");
  }
  QList<AudioOutput> outputs;
  for (const MpvAudioDevice& device : devices) {
    if (!device.name.contains(QLatin1Char('/')) || driverOf(device.name) != chosen) continue;
    outputs.append({device.name, device.description, outputKindOf(device)});
  }
  return outputs;
}

MpvOutputSwitch::MpvOutputSwitch(PyloAudioHandler& handler, QObject* parent) : QObject(parent), handler_(handler) {
  connect(&handler_.player(), &MediaPlayer::audioDevicesChanged, this, [this] {
    if (outputsChanged) outputsChanged();
  });
}

std::optional<QList<AudioOutput>> MpvOutputSwitch::list() {
  MediaPlayer& player = handler_.player();
  if (!player.isAvailable()) return std::nullopt;
  // Outputs are looked for once someone asks for them, and followed from then on.
  player.watchAudioDevices();
  const QString driver = player.audioDriver();
  return outputsOf(player.audioDevices(), driver.isEmpty() ? player.configuredDriver() : driver);
}

OutputPickResult MpvOutputSwitch::select(const std::optional<QString>& key, bool) {
  if (!handler_.player().isAvailable()) return OutputPickResult::failed;
  if (key) {
    const std::optional<QList<AudioOutput>> outputs = list();
    const bool present = outputs && std::any_of(outputs->begin(), outputs->end(),
                                                [&](const AudioOutput& o) { return o.key == *key; });
    // A device mpv cannot open would leave the player silent.
    if (!present) return OutputPickResult::absent;
  }
  chosen_ = key.value_or(QStringLiteral("auto"));
  handler_.setAudioDevice(chosen_);
  return OutputPickResult::ok;
}

bool MpvOutputSwitch::reapply() {
  if (!handler_.player().isAvailable()) return false;
  handler_.setAudioDevice(chosen_);
  return true;
}

}  // namespace pylo
