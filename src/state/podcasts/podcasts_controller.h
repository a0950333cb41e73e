#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/stores/podcast_store.h"
#include "core/util/refresh_gate.h"
#include "data/podcasts/chapters.h"
#include "data/podcasts/podcast_directories.h"
#include "data/podcasts/feed_parser.h"
#include "data/podcasts/subscription.h"

namespace pylo {

class PendingTimer;
class PodcastCache;
class TimerSource;
class PodcastRss;
struct Track;

// The feed address of a typed, pasted or imported text ("itpc://", "feed://", a bare host
// and path), or empty when it is not one. Never holds a fragment.
QString normalizeFeedUrl(const QString& text);

// The newest `count` unplayed episodes of a list that is newest first.
QList<Episode> autoDownloadTargets(const QList<Episode>& episodes, int count,
                                   const std::function<bool(const QString& reference)>& isPlayed);

// The podcasts: followed shows, each feed's episodes, the state of each episode and each
// feed's fetch state; follows, refreshes in lanes, announcements, previews, episode state and
// chapters. One for the run.
class PodcastsController : public QObject {
  Q_OBJECT
 public:
  PodcastsController(PodcastStore& store, PodcastCache& cache, PodcastRss& rss);
  ~PodcastsController() override;

  // Told the new-episode sentence; the notifications wiring fills it.
  std::function<void(const QString& sentence)> onNewEpisodes;
  // Told when an episode is marked played (the resume position is cleared there).
  std::function<void(const QString& reference)> onPlayed;
  // Wall-clock milliseconds; tests turn it.
  std::function<qint64()> now;
  // Told the feed of every show page opened (the "lastPodcastFeed" setting).
  std::function<void(const QString& feed)> onShowOpened;

  const QList<Subscription>& subs() const { return subs_; }
  bool any() const { return !subs_.isEmpty(); }
  QStringList followedFeeds() const;
  std::optional<Subscription> subFor(const QString& feed) const;
  bool isSubscribed(const QString& feed) const { return subFor(feed).has_value(); }
  QString titleOf(const QString& feed) const;
  QString artOf(const QString& feed) const;

  // None on success (also when already followed), else a sentence for the user.
  QCoro::Task<std::optional<QString>> subscribeByUrl(QString text);
  QCoro::Task<> unsubscribe(QString feed);
  void updateSub(const Subscription& sub);

  struct RefreshOptions {
    bool force = false;
    bool notify = true;
    std::optional<std::chrono::milliseconds> answerLimit;
    std::function<void()> onUnreachable;
  };
  // The number of new episodes.
  QCoro::Task<int> refreshOne(QString feed, RefreshOptions options);
  QCoro::Task<int> refreshOne(QString feed) { return refreshOne(std::move(feed), RefreshOptions{}); }
  // False only when every feed it tried was out of reach.
  QCoro::Task<bool> refreshAll(bool force = false);
  QCoro::Task<> refreshAutoDownloadShows();
  // False when the feed was out of reach.
  QCoro::Task<bool> openShow(QString feed, bool force = false);
  QCoro::Task<std::optional<ParsedFeed>> preview(QString text);
  QCoro::Task<> loadCaches();

  QList<Episode> episodesOf(const QString& feed) const { return episodesByFeed_.value(feed); }
  // Every episode of the followed shows in memory, the newest first.
  QList<Episode> latest() const;
  QList<Episode> unplayed() const;
  int unreachableShows() const;
  bool refreshing() const { return refreshing_; }
  int lastNewEpisodes() const { return lastNewEpisodes_; }
  const QString& lastFeedError() const { return lastFeedError_; }

  // Episode state and playback.
  QString feedOfRef(const QString& reference) const;
  std::optional<Episode> episodeFor(const QString& reference) const;
  QCoro::Task<std::optional<Episode>> findEpisode(QString reference);
  EpisodeState stateFor(const QString& reference) const { return states_.value(reference); }
  bool isPlayed(const QString& reference) const { return stateFor(reference).played; }
  std::optional<QString> localFile(const QString& reference) const;
  void setPlayed(const QString& reference, bool played);
  // Marks the episode played at 95 % of its length.
  void notePosition(const QString& reference, qint64 durationMs, qint64 positionMs);
  double speedFor(const QString& reference) const;
  void setSpeedFor(const QString& feed, double speed);
  Track trackFor(const Episode& episode) const;
  Track trackForPreview(const Episode& episode, const QString& showArtwork, const QString& showTitle);
  QCoro::Task<QString> shareLinkFor(QString reference);
  QCoro::Task<> ensureChapters(QString reference);
  const QList<Chapter>& chapters() const { return chapters_; }
  const QString& chaptersRef() const { return chaptersRef_; }

  // Downloads.
  struct EpisodeDownload {
    qint64 received = 0;
    qint64 total = 0;  // 0 or less: not known
    bool cancelled = false;
    std::function<void()> stop;
    // None while the size is not known.
    std::optional<double> progress() const;
  };
  // True when the file is on disk at the end. A transfer that breaks keeps its partial file,
  // and the next attempt asks for the rest.
  QCoro::Task<bool> download(Episode episode, bool automatic = false);
  void cancelDownload(const QString& reference);
  const EpisodeDownload* downloadOf(const QString& reference) const;
  QString downloadFailure(const QString& reference) const { return downloadFailures_.value(reference); }
  bool isDownloaded(const QString& reference) const;
  QCoro::Task<> deleteDownload(QString reference, bool quiet = false);
  QCoro::Task<int> clearAllDownloads();
  QCoro::Task<int> clearDownloadsOf(QString feed);
  // Bytes on disk per followed feed, the rest under the empty key.
  QMap<QString, qint64> storageByShow() const;
  // Is the network unmetered? The automatic downloads ask when on Wi-Fi only.
  std::function<QCoro::Task<bool>()> unmetered;
  std::function<bool()> wifiOnly;
  std::chrono::milliseconds responseDeadline{30000};
  std::chrono::milliseconds stallLimit{30000};

  // Directory search: `search` on every keystroke (450 ms later), `submitSearch` on enter.
  PodcastDirectories* directories = nullptr;
  TimerSource* timers = nullptr;
  void search(const QString& text);
  void submitSearch(const QString& text);
  // Runs the search at once; one for the text already being searched waits for that one.
  QCoro::Task<> searchNow(QString text);
  const QList<ShowResult>& searchResults() const { return searchResults_; }
  bool searching() const { return searching_; }
  bool searched() const { return searched_; }
  const QString& searchError() const { return searchError_; }
  // Follows a directory's show, then reads its feed.
  QCoro::Task<> subscribeTo(ShowResult result);

  // The trending shelf of one category ("" for all): only the newest request lands, and a
  // failure on the category shown keeps the shows already there. True without an error.
  QCoro::Task<bool> loadTrending(QString category = {});
  const QList<ShowResult>& trendingShows() const { return trendingShows_; }
  const QStringList& categories() const { return categories_; }
  const QString& trendingCategory() const { return trendingCategory_; }
  const QString& shownCategory() const { return shownCategory_; }
  bool trendingLoading() const { return trendingLoading_; }
  const QString& trendingError() const { return trendingError_; }
  // The shelf should show a spinner instead of its shows.
  bool switchingTrending() const;
  // Whether the directory of trending shows can be asked at all.
  bool directoryKeyed() const;
  static constexpr std::chrono::milliseconds kSearchPause{450};

  static constexpr int kLanes = 4;
  static constexpr std::chrono::milliseconds kLaneAnswerLimit{10000};

 signals:
  void changed();
  // A running download moved on (every 64 KiB); only its episode's rows need redrawing.
  void downloadProgressed(const QString& reference);

 private:
  void saveSubs();
  void saveMeta();
  void saveStates();
  void add(const Subscription& sub);
  void remember(const QString& feed, const ParsedFeed& parsed, const QString& etag, const QString& lastModified);
  void announce(int count, const QStringList& titles);
  void writeState(const QString& reference, const EpisodeState& state);
  qint64 nowMs() const;
  QCoro::Task<bool> refreshPass(bool force);
  QCoro::Task<> autoDownload(QString feed);
  QCoro::Task<> deleteIfWanted(QString reference);
  QCoro::Task<> loadCategories();
  QCoro::Task<int> clearWhere(std::function<bool(const QString& reference)> keep);

  PodcastStore* store_;
  PodcastCache* cache_;
  PodcastRss* rss_;
  QList<Subscription> subs_;
  QMap<QString, EpisodeState> states_;
  QMap<QString, FeedMeta> feedMeta_;
  QHash<QString, QList<Episode>> episodesByFeed_;
  QHash<QString, Episode> episodesByRef_;
  mutable std::optional<QHash<QString, qsizetype>> normalisedIndex_;
  QSet<QString> unreachableFeeds_;
  bool refreshing_ = false;
  RefreshGate<bool> gate_;
  int lastNewEpisodes_ = 0;
  QString lastFeedError_;
  QHash<QString, std::shared_ptr<EpisodeDownload>> downloads_;
  QHash<QString, QString> downloadFailures_;
  QList<ShowResult> searchResults_;
  bool searching_ = false;
  bool searched_ = false;
  QString searchError_;
  QString pendingQuery_;
  // The running search of `pendingQuery_`; a second ask for the same text waits for it.
  std::optional<Done> pendingSearch_;
  QString lastQuery_;
  int searchGeneration_ = 0;
  std::unique_ptr<PendingTimer> searchTimer_;
  QList<ShowResult> trendingShows_;
  QStringList categories_;
  QString trendingCategory_;
  QString shownCategory_;
  bool trendingLoading_ = false;
  QString trendingError_;
  int trendingGeneration_ = 0;
  bool categoriesLoading_ = false;
  QList<Chapter> chapters_;
  QString chaptersRef_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
