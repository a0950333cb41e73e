#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

namespace pylo {

// The damage of an audio container that the repairs can undo. The names are stored text.
enum class AudioDamage { none, stackedId3, shiftedChunkOffsets, brokenFlacChain, unreadable };
QString audioDamageName(AudioDamage damage);

// One byte that, written at `position`, closes a FLAC metadata chain.
struct FlacFix {
  qint64 position = 0;
  quint8 value = 0;
};

// A chunk-offset entry of an MP4 file: where it lies, 4 or 8 bytes wide, its value.
struct ChunkOffset {
  qint64 position = 0;
  int width = 4;
  quint64 value = 0;
};

// A read the checks could not make; diagnose turns it into `unreadable`.
struct ContainerReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Only reads. Never fails: every error gives `unreadable`. Any file type other than MP3, MP4
// and FLAC is `none` without being opened.
AudioDamage diagnose(const QString& path);

// The sizes of the consecutive ID3v2 blocks from offset 0 that lie wholly inside the file.
QList<qint64> id3BlockSizes(QFile& open);
// These open and close the file themselves; a failed open or read throws ContainerReadError.
std::optional<FlacFix> flacChainFix(const QString& path);
std::optional<qint64> m4aOffsetDelta(const QString& path);
// Every stco and co64 entry of the first moov box, in walk order.
QList<ChunkOffset> moovChunkOffsets(QFile& open);

}  // namespace pylo
