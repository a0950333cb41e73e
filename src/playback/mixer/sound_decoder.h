#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/expected.h"
#include "playback/mixer/sound_buffer.h"

namespace pylo {

// Songs longer than this are cut: a deck holds its whole sound in memory.
inline constexpr qint64 longestSoundSeconds = 30 * 60;

// Decodes a local audio file through FFmpeg into stereo 16-bit frames at `rate`. Only the
// file protocol is allowed. The error is a short reason for the log.
Expected<SoundBuffer, QString> decodeSoundFile(const QString& path, int rate);
// A WAV file's bytes (the drum samples among the assets) at `rate`.
Expected<SoundBuffer, QString> decodeWavSound(const QByteArray& bytes, int rate);

}  // namespace pylo
