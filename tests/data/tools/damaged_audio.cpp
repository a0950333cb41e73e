#include "damaged_audio.h"

#include <QFile>
#include <QtEndian>

#include "support/audio_fixtures.h"
#include "support/files.h"

namespace pylo::test {

using namespace Qt::StringLiterals;

namespace {

QByteArray synchsafe(int size) {
  QByteArray out(4, 0);
  for (int i = 3; i >= 0; --i) {
    out[i] = char(size & 0x7F);
    size >>= 7;
  }
  return out;
}

qint64 blockSize(const QByteArray& bytes, qint64 at) {
  if (bytes.mid(at, 3) != "ID3") return 0;
  qint64 size = 0;
  for (int i = 6; i <= 9; ++i) size = (size << 7) | (quint8(bytes[at + i]) & 0x7F);
  return size + 10 + ((quint8(bytes[at + 5]) & 0x10) ? 10 : 0);
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

QByteArray id3Block(int body) { return QByteArray("ID3\x03\x00\x00", 6) + synchsafe(body) + QByteArray(body, 0); }

bool encodeTone(const QString& path, double seconds) {
  QStringList args{u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                   u"sine=frequency=523:sample_rate=44100:duration=%1"_s.arg(seconds), u"-ac"_s, u"2"_s,
                   u"-metadata"_s, u"title=Tone"_s, u"-metadata"_s, u"artist=Maker"_s};
  if (path.endsWith(u".m4a"_s)) args << u"-c:a"_s << u"aac"_s << u"-movflags"_s << u"+faststart"_s;
  if (path.endsWith(u".mp3"_s)) args << u"-id3v2_version"_s << u"3"_s;
  args << u"-y"_s << path;
  return runTool(u"ffmpeg"_s, args) == 0;
}

bool stackId3(const QString& path) {
  const QByteArray bytes = fileBytes(path);
  const qint64 first = blockSize(bytes, 0);
  if (first <= 0) return false;
  return write(path, bytes.left(first) + id3Block(300) + bytes.mid(first));
}

bool openFlacChain(const QString& path) {
  QByteArray bytes = fileBytes(path);
  if (!bytes.startsWith("fLaC")) return false;
  qint64 at = 4;
  while (at + 4 <= bytes.size()) {
    const quint8 first = quint8(bytes[at]);
    const qint64 size = (qint64(quint8(bytes[at + 1])) << 16) | (qint64(quint8(bytes[at + 2])) << 8) | quint8(bytes[at + 3]);
    if (first & 0x80) {
      bytes[at] = char(first & 0x7F);
      return write(path, bytes);
    }
    at += 4 + size;
  }
  return false;
}

bool shiftMoov(const QString& path, int by) {
  QByteArray bytes = fileBytes(path);
  qint64 at = 0;
  while (at + 8 <= bytes.size()) {
    const quint32 size = qFromBigEndian<quint32>(bytes.constData() + at);
    if (size < 8) return false;
    if (bytes.mid(at + 4, 4) == "moov") {
      QByteArray free(by, 0);
      qToBigEndian<quint32>(quint32(by), free.data());
      free.replace(4, 4, "free");
      bytes.insert(at + size, free);
      char grown[4];
      qToBigEndian<quint32>(size + quint32(by), grown);
      bytes.replace(at, 4, QByteArray(grown, 4));
      return write(path, bytes);
    }
    at += size;
  }
  return false;
}

QByteArray audioMd5(const QString& path) {
  QByteArray out;
  const int code = runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:a"_s,
                                         u"-f"_s, u"md5"_s, u"-"_s},
                           &out);
  return code == 0 ? out.trimmed() : QByteArray();
}

bool decodesCleanly(const QString& path) {
  QByteArray out;
  const int code = runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-i"_s, path, u"-f"_s, u"null"_s, u"-"_s}, &out);
  return code == 0 && out.trimmed().isEmpty();
}

}  // namespace pylo::test
