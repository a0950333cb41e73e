#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QtEndian>
#include <optional>

namespace pylo::test {

inline void putU16(QByteArray& out, quint16 v) {
  out.append(char(v >> 8));
  out.append(char(v & 0xFF));
}
inline void putU32(QByteArray& out, quint32 v) {
  putU16(out, quint16(v >> 16));
  putU16(out, quint16(v & 0xFFFF));
}

// An sfnt file with the given tables (tag to bytes) after a TrueType header.
inline QByteArray sfntWith(const QMap<QByteArray, QByteArray>& tables, QByteArray signature = QByteArray("\x00\x01\x00\x00", 4)) {
  QByteArray out = signature;
  putU16(out, quint16(tables.size()));
  putU16(out, 0);
  putU16(out, 0);
  putU16(out, 0);
  quint32 offset = 12 + 16 * quint32(tables.size());
  QByteArray data;
  for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
    out.append(it.key().left(4));
    putU32(out, 0);
    putU32(out, offset + quint32(data.size()));
    putU32(out, quint32(it.value().size()));
    data.append(it.value());
  }
  return out + data;
}

struct NameRecord {
  quint16 platform;
  quint16 nameId;
  QString text;
};

// A "name" table: UTF-16BE text for Unicode and Windows, Latin-1 for Macintosh.
inline QByteArray nameTable(const QList<NameRecord>& records) {
  QByteArray head;
  QByteArray strings;
  putU16(head, 0);
  putU16(head, quint16(records.size()));
  putU16(head, quint16(6 + 12 * records.size()));
  for (const NameRecord& r : records) {
    QByteArray text;
    if (r.platform == 1) {
      text = r.text.toLatin1();
    } else {
      for (QChar c : r.text) putU16(text, c.unicode());
    }
    putU16(head, r.platform);
    putU16(head, r.platform == 3 ? 1 : 0);
    putU16(head, r.platform == 3 ? 0x409 : 0);
    putU16(head, r.nameId);
    putU16(head, quint16(text.size()));
    putU16(head, quint16(strings.size()));
    strings.append(text);
  }
  return head + strings;
}

// An OS/2 table long enough to hold the embedding flags.
inline QByteArray os2Table(quint16 fsType) {
  QByteArray table(8, '\0');
  putU16(table, fsType);
  table.append(QByteArray(86, '\0'));
  return table;
}

inline QByteArray fontNamed(const QString& family, std::optional<quint16> fsType = quint16(0)) {
  QMap<QByteArray, QByteArray> tables{{"name", nameTable({{3, 1, family}})}};
  if (fsType) tables.insert("OS/2", os2Table(*fsType));
  return sfntWith(tables);
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A real font the text engine accepts; each `variant` gives other bytes (and so another hash)
// of the same font, by padding after the last table.
inline QByteArray realFont(int variant = 0) {
  QByteArray bytes = readFile(QStringLiteral("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf"));
  if (bytes.isEmpty()) return bytes;
  return bytes + QByteArray(variant, '\0');
}

}  // namespace pylo::test
