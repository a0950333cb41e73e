#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/util/refresh_gate.h"
#include "data/catalogue/deezer_api.h"
#include "domain/links/find_elsewhere.h"

namespace pylo {

class AppStorage;

// The catalogue's charts for the discover screens, kept in "deezer_cache.json" so that they
// show at once on the next start and reloaded once they are a day old; and the catalogue's
// track search with a small per-query cache. Everything runs on the UI thread.
class DiscoverController : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kStaleAfterMs = 86400000;
  static constexpr qint64 kRetryGapMs = 120000;
  static constexpr int kSearchCacheLimit = 30;
  static inline const QString cacheKey = QStringLiteral("deezer_cache.json");

  // `nowMs` is the wall clock unless a test gives one.
  DiscoverController(AppStorage& storage, DeezerApiOptions catalogue, std::function<qint64()> nowMs = {});
  ~DiscoverController() override;

  const QList<DeezerTrack>& chartTracks() const { return tracks_; }
  const QList<DeezerArtist>& chartArtists() const { return artists_; }
  const QList<DeezerAlbum>& chartAlbums() const { return albums_; }
  bool loading() const { return loading_; }
  std::optional<DeezerFailure> failure() const { return failure_; }
  bool hasCharts() const { return !tracks_.isEmpty() || !artists_.isEmpty() || !albums_.isEmpty(); }
  // The catalogue client the artist and album pages borrow.
  DeezerApi& catalogue() { return *api_; }
  // Where a preview's whole song is looked up; the wiring reads them from the services file.
  FindHosts findHosts;

  // Starts a pass on the next turn when the charts are missing or stale and the last try is
  // more than two minutes old. Cheap: screens call it whenever they show charts.
  void ensureLoaded();
  // A forced pass (or the one it joins), for the refresh and retry buttons.
  QCoro::Task<> refresh();
  // Up to 15 catalogue tracks; empty for no result or a failed request (which is not cached).
  QCoro::Task<QList<DeezerTrack>> searchTracks(QString query);

 signals:
  void changed();

 private:
  QCoro::Task<bool> load(bool force);
  QCoro::Task<bool> pass(bool force);
  QCoro::Task<> readCache();
  QCoro::Task<> writeCache();
  qint64 now() const;

  AppStorage& storage_;
  std::unique_ptr<DeezerApi> api_;
  std::function<qint64()> nowMs_;
  QList<DeezerTrack> tracks_;
  QList<DeezerArtist> artists_;
  QList<DeezerAlbum> albums_;
  bool loading_ = false;
  std::optional<DeezerFailure> failure_;
  qint64 fetchedAt_ = 0;
  bool diskTried_ = false;
  std::vector<std::pair<QString, QList<DeezerTrack>>> searches_;
  qint64 lastAttempt_ = 0;
  bool scheduled_ = false;
  RefreshGate<bool> gate_;
};

}  // namespace pylo
