#include "data/audio/loudness_walkers.h"

#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <limits>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>

#include "data/library/taglib_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxBoxDepth = 8;
constexpr qint64 kMaxFreeformPayload = 65536;
constexpr int kMaxOggPages = 8;

// `length` bytes at `offset`, or fewer when the device ends or refuses.
QByteArray readAt(QIODevice& file, qint64 offset, qint64 length) {
  if (offset < 0 || length < 0 || !file.seek(offset)) return {};
  return file.read(length);
}

quint8 byteAt(const QByteArray& bytes, qsizetype offset) { return quint8(bytes[offset]); }

quint32 u32(const QByteArray& bytes, qsizetype offset) {
  return quint32(byteAt(bytes, offset)) << 24 | quint32(byteAt(bytes, offset + 1)) << 16 |
         quint32(byteAt(bytes, offset + 2)) << 8 | quint32(byteAt(bytes, offset + 3));
}

quint32 u32le(const QByteArray& bytes, qsizetype offset) {
  return quint32(byteAt(bytes, offset + 3)) << 24 | quint32(byteAt(bytes, offset + 2)) << 16 |
         quint32(byteAt(bytes, offset + 1)) << 8 | quint32(byteAt(bytes, offset));
}

quint64 u64(const QByteArray& bytes, qsizetype offset) {
  return quint64(u32(bytes, offset)) << 32 | u32(bytes, offset + 4);
}

// Opus gains are Q7.8 numbers of dB.
double q78Db(qint16 value) { return double(value) / 256.0; }

// Tag text: UTF-8 when it is valid, Latin-1 otherwise.
QString text(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

struct Box {
  QByteArray type;
  qint64 payload = 0;  // where the data after the header starts
  qint64 end = 0;
};

// Visits the boxes of [start, end) in order while `visit` answers true; a malformed or short
// box ends the range. False when `visit` asked to stop.
bool forEachBox(QIODevice& file, qint64 start, qint64 end, const std::function<bool(const Box&)>& visit) {
  qint64 offset = start;
  while (end - offset >= 8) {
    const QByteArray head = readAt(file, offset, 8);
    if (head.size() < 8) return true;
    const quint32 size32 = u32(head, 0);
    qint64 header = 8;
    qint64 size = size32;
    if (size32 == 1) {
      if (end - offset < 16) return true;
      const QByteArray large = readAt(file, offset + 8, 8);
      if (large.size() < 8) return true;
      const quint64 size64 = u64(large, 0);
      if (size64 > quint64(end - offset)) return true;
      header = 16;
      size = qint64(size64);
    } else if (size32 == 0) {
      size = end - offset;
    }
    if (size < header || size > end - offset) return true;
    if (!visit({head.mid(4, 4), offset + header, offset + size})) return false;
    offset += size;
  }
  return true;
}

// 0 when a "meta" box holds its children straight after the header, 4 when version and
// flags come first (the usual layout).
qint64 metaFlagsLength(QIODevice& file, qint64 start, qint64 end) {
  if (end - start < 8) return 4;
  const QByteArray head = readAt(file, start, 8);
  if (head.size() < 8) return 4;
  const quint32 first = u32(head, 0);
  if (first <= 7 || first > quint64(end - start)) return 4;
  for (qsizetype i = 4; i < 8; ++i) {
    if (byteAt(head, i) < 32 || byteAt(head, i) > 126) return 4;
  }
  return 0;
}

// A freeform item's name and first data text; none unless it has both.
std::optional<std::pair<QString, QString>> freeform(const QByteArray& payload) {
  std::optional<QString> name;
  std::optional<QString> data;
  qint64 offset = 0;
  const qint64 length = payload.size();
  while (length - offset >= 8) {
    const qint64 size = u32(payload, qsizetype(offset));
    if (size < 8 || size > length - offset) break;
    const QByteArray type = payload.mid(qsizetype(offset) + 4, 4);
    if (type == "name" && size >= 12) {
      name = text(payload.mid(qsizetype(offset + 12), qsizetype(size - 12)));
    } else if (type == "data" && size >= 16 && !data) {
      data = text(payload.mid(qsizetype(offset + 16), qsizetype(size - 16)));
    }
    offset += size;
  }
  if (!name || !data) return std::nullopt;
  return std::pair{name->toLower(), *data};
}

void collectFreeform(QIODevice& file, qint64 start, qint64 end, int depth, NamedTexts& found) {
  if (depth >= kMaxBoxDepth) return;
  forEachBox(file, start, end, [&](const Box& box) {
    if (box.type == "moov" || box.type == "udta" || box.type == "ilst") {
      collectFreeform(file, box.payload, box.end, depth + 1, found);
    } else if (box.type == "meta") {
      collectFreeform(file, box.payload + metaFlagsLength(file, box.payload, box.end), box.end, depth + 1, found);
    } else if (box.type == "----" && box.end - box.payload <= kMaxFreeformPayload) {
      const QByteArray payload = readAt(file, box.payload, box.end - box.payload);
      if (payload.size() != box.end - box.payload) return true;
      if (const auto item = freeform(payload)) {
        const bool known = std::any_of(found.cbegin(), found.cend(), [&](const auto& e) { return e.first == item->first; });
        if (!known) found.append(*item);
      }
    }
    return true;
  });
}

std::optional<double> findOpusGain(QIODevice& file, qint64 start, qint64 end, int depth) {
  if (depth >= kMaxBoxDepth) return std::nullopt;
  std::optional<double> gain;
  forEachBox(file, start, end, [&](const Box& box) {
    static const QList<QByteArray> plain{"moov", "trak", "mdia", "minf", "stbl"};
    if (plain.contains(box.type)) {
      gain = findOpusGain(file, box.payload, box.end, depth + 1);
    } else if (box.type == "stsd") {
      gain = findOpusGain(file, box.payload + 8, box.end, depth + 1);
    } else if (box.type == "Opus") {
      gain = findOpusGain(file, box.payload + 28, box.end, depth + 1);
    } else if (box.type == "dOps" && box.end - box.payload >= 10) {
      const QByteArray head = readAt(file, box.payload, 10);
      if (head.size() == 10) gain = q78Db(qint16(quint16(byteAt(head, 8)) << 8 | byteAt(head, 9)));
    }
    return !gain;
  });
  return gain;
}

}  // namespace

std::optional<ByteSpan> chunkId3Span(QIODevice& file) {
  const QByteArray head = readAt(file, 0, 12);
  if (head.size() < 12) return std::nullopt;
  const QByteArray kind = head.left(4);
  const QByteArray form = head.mid(8, 4);
  bool littleEndian = false;
  if (kind == "RIFF" && form == "WAVE") {
    littleEndian = true;
  } else if (!(kind == "FORM" && (form == "AIFF" || form == "AIFC"))) {
    return std::nullopt;
  }
  const qint64 fileSize = file.size();
  qint64 offset = 12;
  while (fileSize - offset >= 8) {
    const QByteArray chunk = readAt(file, offset, 8);
    if (chunk.size() < 8) return std::nullopt;
    const qint64 size = littleEndian ? u32le(chunk, 4) : u32(chunk, 4);
    const qint64 data = offset + 8;
    if (size > fileSize - data) return std::nullopt;
    const QByteArray id = chunk.left(4);
    if (id == "id3 " || id == "ID3 ") {
      if (size < 10) return std::nullopt;
      const QByteArray tag = readAt(file, data, 10);
      if (tag.size() < 10 || !tag.startsWith("ID3")) return std::nullopt;
      qint64 length = 10;
      for (qsizetype i = 6; i < 10; ++i) length += qint64(byteAt(tag, i) & 0x7f) << (7 * (9 - i));
      if (byteAt(tag, 5) & 0x10) length += 10;
      if (length > size) return std::nullopt;
      return ByteSpan{data, length};
    }
    offset = data + size + (size & 1);
  }
  return std::nullopt;
}

NamedTexts id3UserTexts(const TagLib::ID3v2::Tag& tag) {
  NamedTexts entries;
  for (TagLib::ID3v2::Frame* frame : tag.frameList("TXXX")) {
    const auto* user = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
    if (!user) continue;
    const TagLib::StringList fields = user->fieldList();
    entries.append({qtText(user->description()), fields.size() > 1 ? qtText(fields[1]) : QString()});
  }
  return entries;
}

std::optional<NamedTexts> parseId3UserTexts(const QByteArray& tag) {
  TagLib::ByteVector bytes(tag.constData(), uint(tag.size()));
  TagLib::ByteVectorStream stream(bytes);
  TagLib::MPEG::File parsed(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
  if (!parsed.isValid() || !parsed.hasID3v2Tag()) return std::nullopt;
  return id3UserTexts(*parsed.ID3v2Tag());
}

std::optional<NamedTexts> chunkId3(QIODevice& file) {
  const std::optional<ByteSpan> span = chunkId3Span(file);
  if (!span) return std::nullopt;
  const QByteArray tag = readAt(file, span->offset, span->length);
  if (tag.size() != span->length) return std::nullopt;
  return parseId3UserTexts(tag);
}

NamedTexts mp4FreeformText(QIODevice& file) {
  NamedTexts found;
  collectFreeform(file, 0, file.size(), 0, found);
  return found;
}

std::optional<double> mp4OpusOutputGainDb(QIODevice& file) { return findOpusGain(file, 0, file.size(), 0); }

std::optional<double> opusHeaderGainDb(QIODevice& file) {
  const qint64 fileSize = file.size();
  qint64 page = 0;
  for (int seen = 0; seen < kMaxOggPages && fileSize - page >= 27; ++seen) {
    const QByteArray header = readAt(file, page, 27);
    if (header.size() < 27 || !header.startsWith("OggS") || !(byteAt(header, 5) & 0x02)) return std::nullopt;
    const int segments = byteAt(header, 26);
    const QByteArray table = readAt(file, page + 27, segments);
    if (table.size() < segments) return std::nullopt;
    const QByteArray packet = file.read(19);
    if (packet.size() < 19) return std::nullopt;
    if (packet.startsWith("OpusHead")) return q78Db(qint16(quint16(byteAt(packet, 17)) << 8 | byteAt(packet, 16)));
    qint64 body = 0;
    for (char lacing : table) body += quint8(lacing);
    page += 27 + segments + body;
  }
  return std::nullopt;
}

}  // namespace pylo
