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
  if (trimmed.isEmpty() || trimmed == pendingQuery_ || !directories) co_return;
  const int generation = ++searchGeneration_;
  pendingQuery_ = trimmed;
  searching_ = true;
  searchError_.clear();
  emit changed();
  const DirectoryResult answer = co_await directories->search(trimmed);
  if (generation != searchGeneration_) co_return;
  pendingQuery_.clear();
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

}  // namespace pylo
