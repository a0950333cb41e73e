#include "playback/position_file.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "core/async/in_background.h"
#include "core/storage/file_ops.h"

namespace pylo {

PositionFile::PositionFile(QString path)
    : writeStep(fileops::writeFileInPlace),
      path_(std::move(path)),
      queue_(std::make_shared<Queue>()),
      gate_(std::make_shared<Gate>()) {}

PositionFile::~PositionFile() {
  queue_->alive = false;
  queue_->waiting.reset();
}

QString PositionFile::textOf(const QString& id, qint64 ms) {
  QJsonObject object;
  object.insert("id", id);
  object.insert("pos", ms);
  // QJsonObject sorts its keys, and "id" comes before "pos" as the file wants.
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<SavedPosition> PositionFile::parse(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const QJsonValue id = object.value("id");
  const QJsonValue pos = object.value("pos");
  if (!id.isString() || !pos.isDouble()) return std::nullopt;
  const double ms = pos.toDouble();
  if (!std::isfinite(ms) || ms != std::floor(ms) || std::abs(ms) > 9.0e15) return std::nullopt;
  return SavedPosition{id.toString(), qint64(ms)};
}

Done PositionFile::write(const QString& id, qint64 ms) {
  return enqueue([this, id, ms] { return writeNow(id, ms); });
}

Done PositionFile::clear() {
  return enqueue([this] { return clearNow(); });
}

Done PositionFile::enqueue(Request request) {
  queue_->waiting = std::move(request);
  if (queue_->draining) return *queue_->draining;
  Done finished;
  queue_->draining = finished;
  drain(queue_, finished);
  return finished;
}

QCoro::Task<> PositionFile::drain(std::shared_ptr<Queue> queue, Done finished) {
  while (queue->alive && queue->waiting) {
    Request next = std::move(*queue->waiting);
    queue->waiting.reset();
    QCoro::Task<> running = next();
    co_await std::move(running);
  }
  queue->draining.reset();
  finished.complete({});
}

QCoro::Task<> PositionFile::writeNow(QString id, qint64 ms) {
  auto work = [gate = gate_, step = writeStep, path = path_, bytes = textOf(id, ms).toUtf8()] {
    const QMutexLocker lock(&gate->mutex);
    return gate->closed ? StorageResult<>() : step(path, bytes);
  };
  const StorageResult<> written = co_await inBackground(std::move(work));
  if (!written) qDebug().noquote() << "Pylo: position write failed (" + written.error().message + ")";
}

QCoro::Task<> PositionFile::clearNow() {
  auto work = [gate = gate_, path = path_] {
    const QMutexLocker lock(&gate->mutex);
    return gate->closed ? StorageResult<>() : fileops::removeFile(path);
  };
  co_await inBackground(std::move(work));
}

QCoro::Task<std::optional<SavedPosition>> PositionFile::read() {
  auto work = [path = path_] { return fileops::readTextFile(path); };
  const StorageResult<std::optional<QString>> text = co_await inBackground(std::move(work));
  if (!text) {
    qDebug().noquote() << "Pylo: could not read the saved position (" + text.error().message + ")";
    co_return std::nullopt;
  }
  if (!text.value()) co_return std::nullopt;
  co_return parse(*text.value());
}

void PositionFile::writeAtQuit(const QString& id, qint64 ms) {
  queue_->waiting.reset();
  // Waits for a write already running, so that it cannot land after this one.
  const QMutexLocker lock(&gate_->mutex);
  gate_->closed = true;
  const StorageResult<> written = fileops::writeFileInPlace(path_, textOf(id, ms).toUtf8());
  if (!written) qDebug().noquote() << "Pylo: position write failed (" + written.error().message + ")";
}

}  // namespace pylo
