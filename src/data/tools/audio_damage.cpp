#include "data/tools/audio_damage.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>

#include "data/tools/file_facts.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct Mp4Box {
  QByteArray type;
  qint64 payload = 0;
  qint64 end = 0;
};

QByteArray readAt(QFile& file, qint64 at, qint64 count) {
  if (!file.seek(at)) throw ContainerReadError("seek failed");
  const QByteArray bytes = file.read(count);
  if (bytes.isNull() && count > 0 && file.error() != QFileDevice::NoError) throw ContainerReadError("read failed");
  return bytes;
}

void openForReading(QFile& file) {
  if (!file.open(QIODevice::ReadOnly)) throw ContainerReadError("open failed");
}

quint32 be32(const char* p) { return qFromBigEndian<quint32>(p); }
quint64 be64(const char* p) { return qFromBigEndian<quint64>(p); }

bool allZero(QFile& file, qint64 start, qint64 count) {
  qint64 at = start;
  while (count > 0) {
    const QByteArray piece = readAt(file, at, std::min<qint64>(count, 65536));
    if (piece.isEmpty()) return false;
    if (std::any_of(piece.cbegin(), piece.cend(), [](char c) { return c != 0; })) return false;
    count -= piece.size();
    at += piece.size();
  }
  return true;
}

QList<Mp4Box> topLevelBoxes(QFile& file) {
  QList<Mp4Box> boxes;
  const qint64 length = file.size();
  qint64 at = 0;
  while (at + 8 <= length) {
    const QByteArray head = readAt(file, at, 16);
    if (head.size() < 8) break;
    quint64 size = be32(head.constData());
    qint64 header = 8;
    if (size == 1) {
      if (head.size() < 16) break;
      size = be64(head.constData() + 8);
      if (size < 16) break;
      header = 16;
    } else if (size == 0) {
      size = quint64(length - at);
    }
    if (size < quint64(header) || size > quint64(length - at)) break;
    const qint64 end = at + qint64(size);
    boxes.append({head.mid(4, 4), at + header, end});
    at = end;
  }
  return boxes;
}

void walkOffsets(const QByteArray& payload, qint64 base, qint64 from, qint64 to, QList<ChunkOffset>& out) {
  qint64 at = from;
  while (at + 8 <= to) {
    quint64 size = be32(payload.constData() + at);
    const QByteArray type = payload.mid(at + 4, 4);
    qint64 header = 8;
    if (size == 1) {
      if (at + 16 > to) return;
      size = be64(payload.constData() + at + 8);
      if (size < 16) return;
      header = 16;
    } else if (size == 0) {
      size = quint64(to - at);
    }
    if (size < quint64(header) || size > quint64(to - at)) return;
    const qint64 end = at + qint64(size);
    if (type == "stco" || type == "co64") {
      const int width = type == "stco" ? 4 : 8;
      const qint64 countAt = at + header + 4;
      if (countAt + 4 > payload.size()) throw ContainerReadError("chunk count past the box");
      const quint32 count = be32(payload.constData() + countAt);
      qint64 entry = at + header + 8;
      for (quint32 i = 0; i < count && entry + width <= end; ++i, entry += width) {
        const quint64 value = width == 4 ? be32(payload.constData() + entry) : be64(payload.constData() + entry);
        out.append({base + entry, width, value});
      }
    } else if (type == "trak" || type == "mdia" || type == "minf" || type == "stbl") {
      walkOffsets(payload, base, at + header, end, out);
    }
    at = end;
  }
}

std::optional<FlacFix> flacFixIn(QFile& file) {
  const qint64 length = file.size();
  if (readAt(file, 0, 4) != "fLaC") return std::nullopt;
  qint64 at = 4;
  std::optional<std::pair<qint64, quint8>> previous;
  while (at + 4 <= length) {
    const QByteArray head = readAt(file, at, 4);
    if (head.size() < 4) return std::nullopt;
    const quint8 first = quint8(head[0]);
    const int type = first & 0x7F;
    const qint64 size = (qint64(quint8(head[1])) << 16) | (qint64(quint8(head[2])) << 8) | quint8(head[3]);
    const qint64 end = at + 4 + size;
    if (type != 127) {
      if (end > length || (first & 0x80)) return std::nullopt;
      previous = {at, first};
      at = end;
      continue;
    }
    if ((quint8(head[1]) & 0xFC) == 0xF8) {
      if (!previous) return std::nullopt;
      return FlacFix{previous->first, quint8(previous->second | 0x80)};
    }
    if (end + 2 > length) return std::nullopt;
    const QByteArray sync = readAt(file, end, 2);
    if (sync.size() < 2 || quint8(sync[0]) != 0xFF || (quint8(sync[1]) & 0xFC) != 0xF8) return std::nullopt;
    const quint8 kind = at == 4 ? 0 : allZero(file, at + 4, size) ? 1 : 2;
    return FlacFix{at, quint8(kind | 0x80)};
  }
  return std::nullopt;
}

std::optional<qint64> deltaIn(QFile& file) {
  const QList<Mp4Box> boxes = topLevelBoxes(file);
  const auto find = [&](const char* type) -> std::optional<Mp4Box> {
    for (const Mp4Box& box : boxes)
      if (box.type == type) return box;
    return std::nullopt;
  };
  const std::optional<Mp4Box> moov = find("moov");
  const std::optional<Mp4Box> mdat = find("mdat");
  if (!moov || !mdat) return std::nullopt;
  const QList<ChunkOffset> entries = moovChunkOffsets(file);
  if (entries.isEmpty()) return std::nullopt;
  quint64 lowest = entries.first().value;
  for (const ChunkOffset& e : entries) lowest = std::min(lowest, e.value);
  const qint64 delta = mdat->payload - qint64(lowest);
  if (delta == 0) return std::nullopt;
  for (const ChunkOffset& e : entries) {
    const qint64 moved = qint64(e.value) + delta;
    if (moved < mdat->payload || moved >= mdat->end) return std::nullopt;
  }
  return delta;
}

}  // namespace

QString audioDamageName(AudioDamage damage) {
  switch (damage) {
    case AudioDamage::none: return u"none"_s;
    case AudioDamage::stackedId3: return u"stackedId3"_s;
    case AudioDamage::shiftedChunkOffsets: return u"shiftedChunkOffsets"_s;
    case AudioDamage::brokenFlacChain: return u"brokenFlacChain"_s;
    case AudioDamage::unreadable: return u"unreadable"_s;
  }
  return {};
}

QList<qint64> id3BlockSizes(QFile& file) {
  QList<qint64> sizes;
  const qint64 length = file.size();
  qint64 at = 0;
  while (at + 10 <= length) {
    const QByteArray head = readAt(file, at, 10);
    if (head.size() != 10) break;
    const qint64 block = id3v2BlockSize(head);
    if (block <= 10) break;
    if (at + block > length) break;
    sizes.append(block);
    at += block;
  }
  return sizes;
}

QList<ChunkOffset> moovChunkOffsets(QFile& file) {
  for (const Mp4Box& box : topLevelBoxes(file)) {
    if (box.type != "moov") continue;
    const QByteArray payload = readAt(file, box.payload, box.end - box.payload);
    if (payload.size() != box.end - box.payload) throw ContainerReadError("short moov read");
    QList<ChunkOffset> out;
    walkOffsets(payload, box.payload, 0, payload.size(), out);
    return out;
  }
  return {};
}

std::optional<FlacFix> flacChainFix(const QString& path) {
  QFile file(path);
  openForReading(file);
  return flacFixIn(file);
}

std::optional<qint64> m4aOffsetDelta(const QString& path) {
  QFile file(path);
  openForReading(file);
  return deltaIn(file);
}

AudioDamage diagnose(const QString& path) {
  const QString lower = path.toLower();
  try {
    if (lower.endsWith(u".mp3"_s)) {
      QFile file(path);
      openForReading(file);
      return id3BlockSizes(file).size() >= 2 ? AudioDamage::stackedId3 : AudioDamage::none;
    }
    if (lower.endsWith(u".m4a"_s) || lower.endsWith(u".mp4"_s) || lower.endsWith(u".m4b"_s))
      return m4aOffsetDelta(path) ? AudioDamage::shiftedChunkOffsets : AudioDamage::none;
    if (lower.endsWith(u".flac"_s)) return flacChainFix(path) ? AudioDamage::brokenFlacChain : AudioDamage::none;
  } catch (const std::exception&) {
    return AudioDamage::unreadable;
  }
  return AudioDamage::none;
}

}  // namespace pylo
