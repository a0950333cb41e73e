#include <QDateTime>

#include "core/util/timer_source.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

void PodcastsController::search(const QString& text) {
  searchTimer_.reset();
  if (!text.trimmed().isEmpty()) {
    TimerSource& source = timers ? *timers : TimerSource::system();
    searchTimer_ = source.start(kSearchPause, [this, text] {
      searchTimer_.reset();
      submitSearch(text);
    });
  } else {
    ++searchGeneration_;
    pendingQuery_.clear();
    pendingSearch_.reset();
    lastQuery_.clear();
    searchResults_.clear();
    searchError_.clear();
    searching_ = false;
    searched_ = false;
  }
  emit changed();
}

void PodcastsController::submitSearch(const QString& text) {
  const QString trimmed = text.trimmed();
  if (!trimmed.isEmpty() && pendingQuery_.isEmpty() && trimmed == lastQuery_ && searchError_.isEmpty()) {
    searchTimer_.reset();
    return;
  }
  QCoro::Task<> running = searchNow(text);
}

QCoro::Task<> PodcastsController::searchNow(QString text) {
  searchTimer_.reset();
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || !directories) co_return;
  if (trimmed == pendingQuery_ && pendingSearch_) {
    const Done running = *pendingSearch_;
    co_await running;
    co_return;
  }
  const int generation = ++searchGeneration_;
  pendingQuery_ = trimmed;
  Done finished;
  pendingSearch_ = finished;
  searching_ = true;
  searchError_.clear();
  emit changed();
  const DirectoryResult answer = co_await directories->search(trimmed);
  finished.complete({});
  if (generation != searchGeneration_) co_return;
  pendingQuery_.clear();
  pendingSearch_.reset();
  lastQuery_ = trimmed;
  searching_ = false;
  searched_ = true;
  searchError_ = answer.shows.isEmpty() ? answer.error : QString();
  searchResults_ = answer.shows;
  emit changed();
}

QCoro::Task<> PodcastsController::subscribeTo(ShowResult result) {
  const QString feed = normalizeFeedUrl(result.feedUrl);
  if (feed.isEmpty() || subFor(feed)) co_return;
  Subscription sub;
  sub.show = Podcast{feed, result.title, result.author, result.description, result.artwork, {}, result.genre};
  sub.addedAt = QDateTime::fromMSecsSinceEpoch(nowMs());
  add(sub);
  emit changed();
  RefreshOptions options;
  options.force = true;
  co_await refreshOne(feed, options);
}

QCoro::Task<bool> PodcastsController::loadTrending(QString category) {
  if (!directories) co_return false;
  if (categories_.isEmpty()) {
    QCoro::Task<> listing = loadCategories();
  }
  const int generation = ++trendingGeneration_;
  trendingCategory_ = category;
  trendingLoading_ = true;
  emit changed();
  const std::shared_ptr<bool> alive = alive_;
  const DirectoryResult answer = co_await directories->trending(category);
  if (!*alive) co_return false;
  const bool reached = answer.error.isEmpty();
  if (generation != trendingGeneration_) co_return reached;
  if (!reached) {
    if (category != shownCategory_ || trendingShows_.isEmpty()) {
      trendingShows_.clear();
      shownCategory_ = category;
      trendingError_ = answer.error;
    }
  } else {
    trendingShows_ = answer.shows;
    shownCategory_ = category;
    trendingError_.clear();
  }
  trendingLoading_ = false;
  emit changed();
  co_return reached;
}

bool PodcastsController::switchingTrending() const {
  return trendingLoading_ && (shownCategory_ != trendingCategory_ || !trendingError_.isEmpty());
}

bool PodcastsController::directoryKeyed() const { return directories && directories->keyed(); }

// Callers while a load runs share it: the later ones simply find it running.
QCoro::Task<> PodcastsController::loadCategories() {
  if (categoriesLoading_ || !directories) co_return;
  categoriesLoading_ = true;
  const std::shared_ptr<bool> alive = alive_;
  const QStringList names = co_await directories->categories();
  if (!*alive) co_return;
  categoriesLoading_ = false;
  if (names.isEmpty()) co_return;
  categories_ = names;
  emit changed();
}

}  // namespace pylo
