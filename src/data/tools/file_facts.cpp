#include "data/tools/file_facts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "data/tools/audio_facts.h"

namespace pylo {

qint64 id3v2BlockSize(const QByteArray& b) {
  if (b.size() < 10 || !b.startsWith("ID3")) return 0;
  const auto byte = [&](int i) { return quint8(b[i]); };
  for (int i = 6; i <= 9; ++i)
    if (byte(i) & 0x80) return 0;
  const qint64 size = (qint64(byte(6)) << 21) | (qint64(byte(7)) << 14) | (qint64(byte(8)) << 7) | byte(9);
  return size + 10 + ((byte(5) & 0x10) ? 10 : 0);
}

FileFacts readFileFactsAt(const QString& id, const QString& path) {
  const FileFacts unreadable{id, 0, std::nullopt, std::nullopt, true, false};
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return unreadable;
  const qint64 length = info.size();
  FileFacts facts{id, length, std::nullopt, std::nullopt, length == 0, false};
  if (length >= 10) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return unreadable;
    const QByteArray head = file.read(10);
    if (head.size() != 10) return unreadable;
    facts.corruptTags = id3v2BlockSize(head) >= length;
  }
  if (length >= 1) facts.kbps = readAudioFacts(path).kbps;
  return facts;
}

std::optional<QString> hashFileAt(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash md5(QCryptographicHash::Md5);
  QByteArray chunk(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 got = file.read(chunk.data(), chunk.size());
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    md5.addData(QByteArrayView(chunk.constData(), got));
  }
  return QString::fromLatin1(md5.result().toHex());
}

}  // namespace pylo
