#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

namespace pylo {

// The start of an audio file as 16-bit PCM.
struct Decoded {
  bool ok = false;
  QString message;  // why not, when not ok
  qint32 rate = 0;
  qint32 channels = 0;  // 1 or 2; files of more channels are averaged to mono
  bool ended = false;   // the file ended before the limit
  qint64 durationMs = 0;
  QByteArray pcm;  // little-endian signed 16-bit, interleaved
};

// Decodes the first audio stream of the local file at the absolute `path` until `maxMs`
// are collected (the last decoded block is kept whole, so a little more may come back).
// Only local files are read. `cancelled` stops the work early.
Decoded decodeToPcm16(const QString& path, qint64 maxMs, const std::atomic<bool>& cancelled);

}  // namespace pylo
