#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/audio/loudness_tags.h"

namespace pylo {

// The tags of a song file by kind, read without audio properties; an error when the tag
// reader cannot open or parse the file.
Expected<AudioTags, QString> readAudioTags(const QString& path);

// The loudness values a song file carries. `headerGainApplied` false also adds the output
// gain of an Opus header, for readers whose decoder leaves it out.
Expected<Loudness, QString> loudnessOfFile(const QString& path, bool headerGainApplied = true);

// How the background worker reads a file; tests put slow or failing readers here.
using LoudnessFileReader = std::function<Expected<Loudness, QString>(const QString& path, bool headerGainApplied)>;
extern LoudnessFileReader loudnessReader;

inline constexpr std::chrono::milliseconds kLoudnessDeadline{15'000};

// The file's loudness values, read in a one-shot worker; nothing known on any failure. A
// worker that fails or overruns the deadline also leaves one debug-log line.
QCoro::Task<Loudness> readLoudness(QString path, std::chrono::milliseconds deadline = kLoudnessDeadline);

}  // namespace pylo
