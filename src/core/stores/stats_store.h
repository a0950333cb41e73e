#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <boost/json.hpp>
#include <qcoro/qcorotask.h>

#include "core/stores/stats_seal.h"

namespace pylo {

class Preferences;

// The listening statistics in the preferences store. Both count maps are sealed with an
// HMAC keyed by a per-install salt, so that a value edited outside the program is set aside
// and the statistics start again from empty.
class StatsStore {
 public:
  explicit StatsStore(Preferences& preferences);

  // The install's salt: made once from the system's secure random source, then kept.
  static QString mintSalt(Preferences& preferences);

  const QString& salt() const { return salt_; }

  PlayCounts loadPlayCounts();
  PlayTimes loadPlayTimes();
  QStringList loadRecents() const;

  // Sealed on the spot; any background seal started earlier becomes stale.
  void savePlayCounts(const PlayCounts& counts);
  void savePlayTimes(const PlayTimes& times);
  // Seals copies of both maps off the UI thread and commits them unless a newer save
  // started meanwhile; completes when the result is committed or discarded.
  QCoro::Task<> savePlayStats(PlayCounts counts, PlayTimes times);
  void saveRecents(const QStringList& recents);

  void dropPendingSeals();
  bool sealPending() const { return runningSeal_.has_value(); }

  // Builds both envelopes in a background worker. When left empty, or when it yields none,
  // they are built on the UI thread.
  std::function<QCoro::Task<std::optional<SealedStats>>(PlayCounts, PlayTimes, QString salt)> sealInBackground;

 private:
  boost::json::object readSignedMap(const QString& key);
  void writeSigned(const QString& key, const QString& json);
  void commitSealed(const QString& key, const QString& envelope);

  Preferences* prefs_;
  qint64 generation_ = 0;
  std::optional<qint64> runningSeal_;
  QString salt_;
};

}  // namespace pylo
