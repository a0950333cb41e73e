#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/storage/storage_error.h"

namespace pylo {

struct SavedPosition {
  QString id;
  qint64 ms = 0;
  bool operator==(const SavedPosition&) const = default;
};

// "position.json": the current song's exact position. Requests never overlap, and a request
// that has not started yet gives way to a newer one. After the write at quit nothing touches
// the file again, not even a write that was already on its way.
class PositionFile {
 public:
  static constexpr const char* key = "position.json";
  // The file work of one write; runs on a background thread.
  using WriteStep = std::function<StorageResult<>(const QString& path, const QByteArray& bytes)>;

  // `path` is the file's absolute path.
  explicit PositionFile(QString path);
  ~PositionFile();

  Done write(const QString& id, qint64 ms);
  Done clear();
  QCoro::Task<std::optional<SavedPosition>> read();
  // Writes at once, without the event loop: the program is quitting.
  void writeAtQuit(const QString& id, qint64 ms);

  static QString textOf(const QString& id, qint64 ms);
  static std::optional<SavedPosition> parse(const QString& text);

  // Tests replace it to hold a write while it runs.
  WriteStep writeStep;

 private:
  using Request = std::function<QCoro::Task<>()>;
  // Outlives the file object, so that a write still running at its end finishes safely.
  struct Queue {
    std::optional<Request> waiting;
    std::optional<Done> draining;
    bool alive = true;
  };
  // Shared with the background work: the file is touched by one party at a time, and by no
  // one once the quit write has closed it.
  struct Gate {
    QMutex mutex;
    bool closed = false;
  };
  Done enqueue(Request request);
  static QCoro::Task<> drain(std::shared_ptr<Queue> queue, Done finished);
  QCoro::Task<> writeNow(QString id, qint64 ms);
  QCoro::Task<> clearNow();

  QString path_;
  std::shared_ptr<Queue> queue_;
  std::shared_ptr<Gate> gate_;
};

}  // namespace pylo
