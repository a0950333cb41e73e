#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "domain/backdrop/cover_tints.h"

namespace pylo {

class AppStorage;

// The tint pair of every cover, computed once, kept for the run and in "art_tints.json"
// (keyed by the cover's file name, at most 4000 entries, oldest dropped first) across runs.
// `changed()` tells when new colours arrived.
class ArtTintResolver : public QObject {
  Q_OBJECT
 public:
  static constexpr int storedLimit = 4000;

  explicit ArtTintResolver(AppStorage& storage, TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~ArtTintResolver() override;

  // Starts reading the file; later calls change nothing. `changed()` tells when it is read.
  void load();
  bool loaded() const { return stored_.has_value(); }
  // The pair of a cover, or none while it is being worked out (then `changed()` follows).
  std::optional<TintPair> colorsFor(const QString& path);
  // Writes pending changes now, after the save that runs.
  void flush();
  bool saving() const { return saving_; }

 signals:
  void changed();

 private:
  struct Stored {
    QStringList order;
    QHash<QString, TintPair> pairs;
  };

  QCoro::Task<> readFile();
  QCoro::Task<> extract(QString path);
  void scheduleSave();
  QCoro::Task<> saveNow();

  AppStorage& storage_;
  TimerSource& timers_;
  QHash<QString, TintPair> memory_;
  std::optional<Stored> stored_;
  QSet<QString> inFlight_;
  QSet<QString> failed_;
  bool loading_ = false;
  bool dirty_ = false;
  bool saving_ = false;
  std::unique_ptr<PendingTimer> saveTimer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The last path segment after "/" or "\", the key of the stored colours.
QString coverFileName(const QString& path);

}  // namespace pylo
