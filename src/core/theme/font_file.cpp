#include "core/theme/font_file.h"

#include <QStringDecoder>

namespace pylo {

namespace {

// Big-endian reads that answer none past the end of the view.
class Reader {
 public:
  Reader(const char* data, qsizetype size) : data_(data), size_(size) {}

  std::optional<quint16> u16(qsizetype at) const {
    if (!holds(at, 2)) return std::nullopt;
    return quint16((byte(at) << 8) | byte(at + 1));
  }
  std::optional<quint32> u32(qsizetype at) const {
    if (!holds(at, 4)) return std::nullopt;
    return (quint32(byte(at)) << 24) | (quint32(byte(at + 1)) << 16) | (quint32(byte(at + 2)) << 8) |
           quint32(byte(at + 3));
  }
  bool holds(qsizetype at, qsizetype length) const { return at >= 0 && length >= 0 && at <= size_ - length; }
  const char* at(qsizetype offset) const { return data_ + offset; }

 private:
  quint32 byte(qsizetype at) const { return quint8(data_[at]); }

  const char* data_;
  qsizetype size_;
};

bool knownSignature(const QByteArray& bytes) {
  return bytes.startsWith(QByteArrayLiteral("\x00\x01\x00\x00")) || bytes.startsWith("OTTO") ||
         bytes.startsWith("true");
}

QString utf16BigEndian(const char* data, qsizetype length) {
  QStringDecoder decode(QStringDecoder::Utf16BE);
  return decode(QByteArrayView(data, length - length % 2));
}

// Lower is better: typographic family on Windows, then elsewhere, then family likewise.
std::optional<int> rankOf(quint16 platform, quint16 nameId) {
  const bool windows = platform == 3;
  if (platform != 0 && platform != 1 && !windows) return std::nullopt;
  if (nameId == 16) return windows ? 0 : 1;
  if (nameId == 1) return windows ? 2 : 3;
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FontFile::read(const QByteArray& bytes) {
  if (bytes.size() < 12 || !knownSignature(bytes)) return std::nullopt;
  const Reader file(bytes.constData(), bytes.size());
  const auto count = file.u16(4);
  if (!count || *count == 0 || !file.holds(12, 16 * qsizetype(*count))) return std::nullopt;
  QHash<QString, Table> tables;
  for (qsizetype i = 0; i < *count; ++i) {
    const qsizetype record = 12 + 16 * i;
    const auto offset = file.u32(record + 8);
    const auto length = file.u32(record + 12);
    if (!offset || !length || !file.holds(qsizetype(*offset), qsizetype(*length))) return std::nullopt;
    tables.insert(QString::fromLatin1(file.at(record), 4), Table{*offset, *length});
  }
  return FontFile(bytes, std::move(tables));
}

std::optional<QString> FontFile::familyName() const {
  const auto found = tables_.constFind(QStringLiteral("name"));
  if (found == tables_.constEnd()) return std::nullopt;
  const Reader table(bytes_.constData() + found->offset, qsizetype(found->length));
  const auto count = table.u16(2);
  const auto storage = table.u16(4);
  if (!count || !storage) return std::nullopt;
  std::optional<QString> best;
  int bestRank = 4;
  for (qsizetype i = 0; i < *count; ++i) {
    const qsizetype record = 6 + 12 * qsizetype(i);
    const auto platform = table.u16(record);
    const auto nameId = table.u16(record + 6);
    const auto length = table.u16(record + 8);
    const auto offset = table.u16(record + 10);
    if (!platform || !nameId || !length || !offset) return std::nullopt;
    const auto rank = rankOf(*platform, *nameId);
    if (!rank || *rank >= bestRank) continue;
    const qsizetype start = qsizetype(*storage) + *offset;
    if (!table.holds(start, *length)) continue;
    const QString text = (*platform == 1 ? QString::fromLatin1(table.at(start), *length)
                                         : utf16BigEndian(table.at(start), *length))
                             .trimmed();
    if (text.isEmpty()) continue;
    best = text;
    bestRank = *rank;
  }
  return best;
}

std::optional<int> FontFile::fsType() const {
  const auto found = tables_.constFind(QStringLiteral("OS/2"));
  if (found == tables_.constEnd() || found->length < 10) return std::nullopt;
  const Reader table(bytes_.constData() + found->offset, qsizetype(found->length));
  const auto flags = table.u16(8);
  if (!flags) return std::nullopt;
  return int(*flags);
}

}  // namespace pylo
