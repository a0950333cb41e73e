#pragma once

#include <QString>
#include <optional>

namespace pylo {

// What a song file tells of its audio: the average bit rate in kbit/s and the sample rate in Hz.
struct AudioFacts {
  std::optional<int> kbps;
  std::optional<int> sampleRate;
  bool operator==(const AudioFacts&) const = default;
};

// The bit rate shown for a file from the tag reader's rate. TagLib already measures in kbit/s,
// for RIFF files too, so the rate is taken as it is: none when the reader gives none or 0 or
// less, and none for Opus files, whose reader rate is not the stream's.
std::optional<int> kbpsOf(std::optional<int> readerKbps, const QString& path);

// Reads the audio properties of one file with TagLib; empty facts when the file cannot be read.
// A plain function of its input, for a worker.
AudioFacts readAudioFacts(const QString& path);

}  // namespace pylo
