#pragma once

#include <QObject>

#include "playback/mpv_session.h"
#include "playback/output_switch.h"

namespace pylo {

class PyloAudioHandler;

// The machine's sound outputs as mpv lists them for the output driver it plays through
// (PulseAudio or PipeWire sinks); the choice goes to mpv's "audio-device" of the player and of
// the tails made after it.
class MpvOutputSwitch : public QObject, public OutputSwitch {
  Q_OBJECT
 public:
  explicit MpvOutputSwitch(PyloAudioHandler& handler, QObject* parent = nullptr);

  std::optional<QList<AudioOutput>> list() override;
  OutputPickResult select(const std::optional<QString>& key, bool keep) override;
  bool reapply() override;

 private:
  PyloAudioHandler& handler_;
  QString chosen_ = QStringLiteral("auto");
};

// The outputs of one driver out of mpv's list: the driver in use, else the one configured, else
// PipeWire's or PulseAudio's; mpv's own "auto" entry is the automatic choice, not an output.
QList<AudioOutput> outputsOf(const QList<MpvAudioDevice>& devices, const QString& driver);
// "bluetooth" for a Bluetooth sink, "wired" for headphones and headsets, else "output".
QString outputKindOf(const MpvAudioDevice& device);

}  // namespace pylo
