#include "playback/pending_audio.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "core/storage/file_ops.h"

namespace pylo {

namespace {

void putLe32(QByteArray& bytes, int at, quint32 value) {
  qToLittleEndian<quint32>(value, bytes.data() + at);
}

void putLe16(QByteArray& bytes, int at, quint16 value) {
  qToLittleEndian<quint16>(value, bytes.data() + at);
}

}  // namespace

PendingAudio::PendingAudio(QString folder) : folder_(std::move(folder)) {}

QByteArray PendingAudio::silenceWav() {
  constexpr quint32 sampleRate = 8000;
  constexpr quint32 dataSize = 80000;
  QByteArray bytes(clipSize, '\0');
  bytes.replace(0, 4, "RIFF");
  putLe32(bytes, 4, quint32(clipSize - 8));
  bytes.replace(8, 4, "WAVE");
  bytes.replace(12, 4, "fmt ");
  putLe32(bytes, 16, 16);
  putLe16(bytes, 20, 1);
  putLe16(bytes, 22, 1);
  putLe32(bytes, 24, sampleRate);
  putLe32(bytes, 28, sampleRate * 2);
  putLe16(bytes, 32, 2);
  putLe16(bytes, 34, 16);
  bytes.replace(36, 4, "data");
  putLe32(bytes, 40, dataSize);
  return bytes;
}

std::optional<QUrl> PendingAudio::ensureFile() const {
  if (!QDir().mkpath(folder_)) {
    qDebug().noquote() << "Pylo: no stand-in audio, songs are looked up up front (folder not created)";
    return std::nullopt;
  }
  const QString path = QDir(folder_).filePath("pylo_pending.wav");
  const QFileInfo info(path);
  if (!(info.isFile() && info.size() == clipSize)) {
    const StorageResult<> written = fileops::writeFileAtomically(path, silenceWav());
    if (!written) {
      qDebug().noquote() << "Pylo: no stand-in audio, songs are looked up up front ("
                         << written.error().message << ")";
      return std::nullopt;
    }
  }
  return QUrl::fromLocalFile(path);
}

QCoro::Task<std::optional<QUrl>> PendingAudio::uri() {
  if (shared_) {
    Completion<std::optional<QUrl>> waiting = *shared_;
    const std::optional<QUrl> result = co_await waiting;
    co_return result;
  }
  Completion<std::optional<QUrl>> mine;
  shared_ = mine;
  const std::optional<QUrl> result = ensureFile();
  if (!result) shared_.reset();
  mine.complete(result);
  co_return result;
}

}  // namespace pylo
