#pragma once

#include <QString>
#include <vector>

#include "core/expected.h"

namespace pylo {

// `count` amplitude readings over the whole of a local audio file: each the mean magnitude of
// the samples (channels mixed) in its share of the file. Blocking: for a worker. The error
// says why the audio could not be read.
Expected<std::vector<float>, QString> readAmplitudes(const QString& path, int count);

// The mean magnitudes of `count` slices of 10 ms from `startMs` on (channels mixed), as far
// as the file reaches; decoding stops once the span is read. Blocking: for a worker.
Expected<std::vector<float>, QString> readLevels(const QString& path, qint64 startMs, int count);

// The readings of blocks of equal length, gathered into `count` shares of the whole: each
// share the mean of its blocks (at least one block each, repeated when there are fewer).
std::vector<float> shareReadings(const std::vector<float>& blocks, int count);

}  // namespace pylo
