#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/expected.h"
#include "domain/beats/beat_records.h"

namespace pylo {

// What a beat's file is made from: copied, so that the render runs off the UI thread.
struct BeatRenderInput {
  QList<Pad> pads;
  // The pads' names as the screen shows them, for the closing message.
  QHash<QString, QString> labels;
  BeatPattern pattern;
  int bpm = 120;
  QString folder;
  QString fileName;
};

struct BeatRendered {
  QString path;
  // The pads whose sound could not go into the file, by their shown names.
  QStringList skipped;
};

// A pad's sound as mono 44,100 Hz samples: built-in pads from the program's WAV assets, custom
// pads through FFmpeg (any format the decks play); none when it cannot be read.
std::optional<std::vector<float>> padSamples(const Pad& pad);

// Mixes the pattern four times over into a 16-bit mono WAV file in the folder (blocking).
Expected<BeatRendered, QString> renderBeatFile(const BeatRenderInput& input);

}  // namespace pylo
