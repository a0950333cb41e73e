#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"

namespace pylo {

class AppStorage;

struct SavedPosition {
  QString id;
  qint64 ms = 0;
  bool operator==(const SavedPosition&) const = default;
};

// "position.json": the current song's exact position. Requests never overlap, and a request
// that has not started yet gives way to a newer one.
class PositionFile {
 public:
  static constexpr const char* key = "position.json";

  // `quitPath` is the file's absolute path, for the one write at quit that cannot wait.
  explicit PositionFile(AppStorage& storage, QString quitPath = {});
  ~PositionFile();

  Done write(const QString& id, qint64 ms);
  Done clear();
  QCoro::Task<std::optional<SavedPosition>> read();
  // Writes at once, without the event loop: the program is quitting.
  void writeAtQuit(const QString& id, qint64 ms);

  static QString textOf(const QString& id, qint64 ms);
  static std::optional<SavedPosition> parse(const QString& text);

 private:
  using Request = std::function<QCoro::Task<>()>;
  // Outlives the file object, so that a write still running at its end finishes safely.
  struct Queue {
    std::optional<Request> waiting;
    std::optional<Done> draining;
    bool alive = true;
  };
  Done enqueue(Request request);
  static QCoro::Task<> drain(std::shared_ptr<Queue> queue, Done finished);
  QCoro::Task<> writeNow(QString id, qint64 ms);
  QCoro::Task<> clearNow();

  AppStorage& storage_;
  QString quitPath_;
  std::shared_ptr<Queue> queue_;
};

}  // namespace pylo
