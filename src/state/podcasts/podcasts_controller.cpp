#include "state/podcasts/podcasts_controller.h"

#include <QDateTime>
#include <QDebug>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "core/async/completion.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/formatting.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "data/podcasts/podcast_source.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void sortNewestFirst(QList<Episode>& episodes) {
  std::stable_sort(episodes.begin(), episodes.end(), [](const Episode& a, const Episode& b) {
    if (!a.published) return false;
    if (!b.published) return true;
    return *a.published > *b.published;
  });
}

}  // namespace

QString normalizeFeedUrl(const QString& input) {
  QString text = input.trimmed();
  if (text.isEmpty()) return {};
  for (const QString& alias : {u"feed://"_s, u"itpc://"_s, u"pcast://"_s, u"podcast://"_s}) {
    if (text.toLower().startsWith(alias)) {
      text = u"https://"_s + text.mid(alias.size());
      break;
    }
  }
  if (!text.contains(u"://"_s)) {
    const QString host = text.section(u'/', 0, 0);
    if (!host.contains(u'.') || host.contains(u' ')) return {};
    text = u"https://"_s + text;
  }
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.authority().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s) ||
      !url.host().contains(u'.')) {
    return {};
  }
  return url.adjusted(QUrl::RemoveFragment).toString();
}

PodcastsController::PodcastsController(PodcastStore& store, PodcastCache& cache, PodcastRss& rss)
    : store_(&store), cache_(&cache), rss_(&rss) {
  subs_ = store.loadSubs(&Subscription::fromJson);
  states_ = store.loadStates();
  feedMeta_ = store.loadMeta();
}

PodcastsController::~PodcastsController() { *alive_ = false; }

qint64 PodcastsController::nowMs() const { return now ? now() : QDateTime::currentMSecsSinceEpoch(); }

void PodcastsController::saveSubs() {
  normalisedIndex_.reset();
  QCoro::Task<> saving = store_->saveSubs(subs_);
}

void PodcastsController::saveMeta() { QCoro::Task<> saving = store_->saveMeta(feedMeta_); }
void PodcastsController::saveStates() { QCoro::Task<> saving = store_->saveStates(states_); }

QStringList PodcastsController::followedFeeds() const {
  QStringList feeds;
  for (const Subscription& sub : subs_) feeds << sub.show.feed;
  return feeds;
}

std::optional<Subscription> PodcastsController::subFor(const QString& feed) const {
  for (const Subscription& sub : subs_) {
    if (sub.show.feed == feed) return sub;
  }
  const QString normal = normalizeFeedUrl(feed);
  if (normal.isEmpty()) return std::nullopt;
  if (!normalisedIndex_) {
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < subs_.size(); ++i) {
      const QString key = normalizeFeedUrl(subs_[i].show.feed);
      if (!key.isEmpty() && !index.contains(key)) index.insert(key, i);
    }
    normalisedIndex_ = std::move(index);
  }
  const auto found = normalisedIndex_->constFind(normal);
  if (found == normalisedIndex_->cend()) return std::nullopt;
  return subs_[*found];
}

QString PodcastsController::titleOf(const QString& feed) const {
  const auto sub = subFor(feed);
  return sub ? sub->show.title : QString();
}

QString PodcastsController::artOf(const QString& feed) const {
  const auto sub = subFor(feed);
  return sub ? sub->show.artwork : QString();
}

void PodcastsController::add(const Subscription& sub) {
  subs_.prepend(sub);
  saveSubs();
}

QCoro::Task<std::optional<QString>> PodcastsController::subscribeByUrl(QString text) {
  const QString feed = normalizeFeedUrl(text);
  if (feed.isEmpty()) co_return appWords()->awNotAFeedAddress;
  if (subFor(feed)) co_return std::nullopt;
  FeedFetch fetch = co_await rss_->fetch(feed);
  if (!fetch.feed) co_return fetch.error.isEmpty() ? appWords()->awFeedUnreadable : fetch.error;
  if (subFor(feed)) co_return std::nullopt;
  Subscription sub;
  sub.show = fetch.feed->show;
  sub.addedAt = QDateTime::fromMSecsSinceEpoch(nowMs());
  add(sub);
  remember(feed, *fetch.feed, fetch.etag, fetch.lastModified);
  emit changed();
  co_return std::nullopt;
}

QCoro::Task<> PodcastsController::unsubscribe(QString feed) {
  subs_.removeIf([&feed](const Subscription& sub) { return sub.show.feed == feed; });
  saveSubs();
  episodesByFeed_.remove(feed);
  feedMeta_.remove(feed);
  saveMeta();
  co_await cache_->forget(feed);
  emit changed();
}

void PodcastsController::updateSub(const Subscription& sub) {
  const std::optional<Subscription> before = subFor(sub.show.feed);
  bool found = false;
  for (Subscription& held : subs_) {
    if (held.show.feed != sub.show.feed) continue;
    const QDateTime addedAt = held.addedAt;
    held = sub;
    held.addedAt = addedAt;
    found = true;
  }
  if (!found) return;
  saveSubs();
  emit changed();
  if (sub.autoDownload > (before ? before->autoDownload : 0)) QCoro::Task<> keeping = autoDownload(sub.show.feed);
}

void PodcastsController::remember(const QString& feed, const ParsedFeed& parsed, const QString& etag,
                                  const QString& lastModified) {
  QList<Episode> episodes = parsed.episodes;
  sortNewestFirst(episodes);
  episodesByFeed_.insert(feed, episodes);
  QCoro::Task<> writing = cache_->write(feed, episodes);
  feedMeta_.insert(feed, FeedMeta{etag, lastModified, nowMs()});
  saveMeta();
  if (parsed.show.title.isEmpty()) return;
  bool followed = false;
  for (Subscription& sub : subs_) {
    if (sub.show.feed != feed) continue;
    const QString artwork = parsed.show.artwork.isEmpty() ? sub.show.artwork : parsed.show.artwork;
    sub.show = parsed.show.copyWith(artwork);
    sub.show.feed = feed;
    followed = true;
  }
  if (followed) saveSubs();
}

QCoro::Task<int> PodcastsController::refreshOne(QString feed, RefreshOptions options) {
  const FeedMeta meta = feedMeta_.value(feed);
  FeedFetch fetch = co_await rss_->fetch(feed, options.answerLimit, options.force ? QString() : meta.etag,
                                         options.force ? QString() : meta.lastModified);
  if (fetch.notModified) {
    unreachableFeeds_.remove(feed);
    feedMeta_.insert(feed, FeedMeta{meta.etag, meta.lastModified, nowMs()});
    saveMeta();
    co_return 0;
  }
  if (!fetch.feed) {
    if (fetch.unreachable && options.onUnreachable) options.onUnreachable();
    lastFeedError_ = fetch.error;
    unreachableFeeds_.insert(feed);
    emit changed();
    co_return 0;
  }
  lastFeedError_.clear();
  unreachableFeeds_.remove(feed);
  QSet<QString> known;
  for (const Episode& e : episodesByFeed_.value(feed)) known.insert(e.reference());
  remember(feed, *fetch.feed, fetch.etag, fetch.lastModified);
  int fresh = 0;
  for (const Episode& e : fetch.feed->episodes) {
    if (!known.contains(e.reference())) ++fresh;
  }
  emit changed();
  QCoro::Task<> keeping = autoDownload(feed);
  if (known.isEmpty()) co_return 0;
  const std::optional<Subscription> sub = subFor(feed);
  if (options.notify && fresh > 0 && sub && sub->notify) announce(fresh, {sub->show.title});
  co_return fresh;
}

QCoro::Task<bool> PodcastsController::refreshAll(bool force) {
  co_return co_await gate_.run([this, force]() { return refreshPass(force); }, force);
}

QCoro::Task<bool> PodcastsController::refreshPass(bool force) {
  refreshing_ = true;
  emit changed();
  const qint64 at = nowMs();
  QList<Subscription> due;
  for (const Subscription& sub : subs_) {
    if (force || feedMeta_.value(sub.show.feed).staleAt(at)) due.push_back(sub);
  }
  if (due.size() == subs_.size()) gate_.markFresh();

  struct Pass {
    QList<Subscription> due;
    qsizetype next = 0;
    int running = 0;
    int total = 0;
    int announced = 0;
    QStringList titles;
    bool reached = false;
    bool unreachable = false;
    Done finished;
  };
  auto pass = std::make_shared<Pass>();
  pass->due = due;
  const int lanes = int(std::min<qsizetype>(kLanes, due.size()));
  pass->running = lanes;
  const auto lane = [](PodcastsController* self, std::shared_ptr<Pass> pass) -> QCoro::Task<> {
    while (pass->next < pass->due.size()) {
      const Subscription sub = pass->due[pass->next++];
      bool missed = false;
      RefreshOptions options;
      options.notify = false;
      options.answerLimit = kLaneAnswerLimit;
      options.onUnreachable = [&missed] { missed = true; };
      const int n = co_await self->refreshOne(sub.show.feed, options);
      (missed ? pass->unreachable : pass->reached) = true;
      if (n >= 1) {
        pass->total += n;
        if (sub.notify) {
          pass->announced += n;
          pass->titles << sub.show.title;
        }
      }
    }
    if (--pass->running == 0) pass->finished.complete({});
  };
  for (int i = 0; i < lanes; ++i) lane(this, pass);
  if (lanes > 0) co_await pass->finished;

  refreshing_ = false;
  lastNewEpisodes_ = pass->total;
  emit changed();
  if (!pass->titles.isEmpty()) announce(pass->announced, pass->titles);
  co_return pass->reached || !pass->unreachable;
}

QCoro::Task<> PodcastsController::refreshAutoDownloadShows() {
  if (refreshing_) co_return;
  const QList<Subscription> copy = subs_;
  for (const Subscription& sub : copy) {
    if (sub.autoDownload > 0 && feedMeta_.value(sub.show.feed).staleAt(nowMs())) co_await refreshOne(sub.show.feed);
  }
}

QCoro::Task<bool> PodcastsController::openShow(QString feed, bool force) {
  if (onShowOpened) onShowOpened(feed);
  if (!episodesByFeed_.contains(feed)) {
    QList<Episode> cached = co_await cache_->read(feed);
    if (!episodesByFeed_.contains(feed)) episodesByFeed_.insert(feed, cached);
    emit changed();
  }
  if (!force && !feedMeta_.value(feed).staleAt(nowMs()) && !episodesByFeed_.value(feed).isEmpty()) co_return true;
  bool missed = false;
  RefreshOptions options;
  options.force = force;
  options.onUnreachable = [&missed] { missed = true; };
  co_await refreshOne(feed, options);
  co_return !missed;
}

QCoro::Task<std::optional<ParsedFeed>> PodcastsController::preview(QString text) {
  FeedFetch fetch = co_await rss_->fetch(normalizeFeedUrl(text));
  if (!fetch.feed) co_return std::nullopt;
  for (const Episode& e : fetch.feed->episodes) episodesByRef_.insert(e.reference(), e);
  co_return fetch.feed;
}

QCoro::Task<> PodcastsController::loadCaches() {
  const QList<Subscription> copy = subs_;
  for (const Subscription& sub : copy) {
    if (episodesByFeed_.contains(sub.show.feed)) continue;
    QList<Episode> cached = co_await cache_->read(sub.show.feed);
    if (!episodesByFeed_.contains(sub.show.feed)) episodesByFeed_.insert(sub.show.feed, cached);
  }
  emit changed();
}

QList<Episode> PodcastsController::latest() const {
  QList<Episode> all;
  for (const Subscription& sub : subs_) all += episodesByFeed_.value(sub.show.feed);
  sortNewestFirst(all);
  return all;
}

QList<Episode> PodcastsController::unplayed() const {
  QList<Episode> all = latest();
  all.removeIf([this](const Episode& e) { return isPlayed(e.reference()); });
  return all;
}

int PodcastsController::unreachableShows() const {
  int count = 0;
  for (const Subscription& sub : subs_) count += unreachableFeeds_.contains(sub.show.feed) ? 1 : 0;
  return count;
}

void PodcastsController::announce(int count, const QStringList& titles) {
  const QString label = titles.size() == 1 ? titles.front() : counts()->shows(titles.size());
  if (!onNewEpisodes) return;
  const auto lines = appLines();
  onNewEpisodes(count == 1 ? lines->newEpisodeOf(label) : lines->newEpisodesFrom(count, label));
}

QString PodcastsController::feedOfRef(const QString& reference) const {
  return PodcastSource::feedOf(reference, followedFeeds());
}

std::optional<Episode> PodcastsController::episodeFor(const QString& reference) const {
  for (const Episode& e : episodesByFeed_.value(feedOfRef(reference))) {
    if (e.reference() == reference) return e;
  }
  const auto previewed = episodesByRef_.constFind(reference);
  if (previewed != episodesByRef_.cend()) return *previewed;
  return std::nullopt;
}

QCoro::Task<std::optional<Episode>> PodcastsController::findEpisode(QString reference) {
  if (std::optional<Episode> held = episodeFor(reference)) co_return held;
  const QString feed = feedOfRef(reference);
  if (episodesByFeed_.contains(feed)) co_return std::nullopt;
  const QList<Episode> cached = co_await cache_->read(feed);
  for (const Episode& e : cached) {
    if (e.reference() == reference) co_return e;
  }
  co_return std::nullopt;
}

std::optional<QString> PodcastsController::localFile(const QString& reference) const {
  const QString path = stateFor(reference).file;
  if (path.isEmpty()) return std::nullopt;
  return path;
}

void PodcastsController::writeState(const QString& reference, const EpisodeState& state) {
  if (state.played || !state.file.isEmpty()) {
    states_.insert(reference, state);
  } else {
    states_.remove(reference);
  }
  saveStates();
}

void PodcastsController::setPlayed(const QString& reference, bool played) {
  EpisodeState state = stateFor(reference);
  state.played = played;
  writeState(reference, state);
  if (played) QCoro::Task<> deleting = deleteIfWanted(reference);
  if (played && onPlayed) onPlayed(reference);
  emit changed();
}

void PodcastsController::notePosition(const QString& reference, qint64 durationMs, qint64 positionMs) {
  if (durationMs <= 0 || isPlayed(reference)) return;
  if (double(positionMs) >= 0.95 * double(durationMs)) setPlayed(reference, true);
}

double PodcastsController::speedFor(const QString& reference) const {
  const auto sub = subFor(feedOfRef(reference));
  return sub ? sub->speed : 0.0;
}

void PodcastsController::setSpeedFor(const QString& feed, double speed) {
  std::optional<Subscription> sub = subFor(feed);
  if (!sub) return;
  sub->speed = speed;
  updateSub(*sub);
}

Track PodcastsController::trackFor(const Episode& episode) const {
  return PodcastSource::trackFor(episode, artOf(episode.feed), titleOf(episode.feed));
}

Track PodcastsController::trackForPreview(const Episode& episode, const QString& showArtwork, const QString& showTitle) {
  episodesByRef_.insert(episode.reference(), episode);
  return PodcastSource::trackFor(episode, showArtwork, showTitle);
}

QCoro::Task<QString> PodcastsController::shareLinkFor(QString reference) {
  const std::optional<Episode> episode = co_await findEpisode(reference);
  if (episode && !episode->link.isEmpty()) co_return episode->link;
  const auto sub = subFor(PodcastSource::feedOf(reference));
  co_return sub ? sub->show.link : QString();
}

QCoro::Task<> PodcastsController::ensureChapters(QString reference) {
  if (chaptersRef_ == reference) co_return;
  chaptersRef_ = reference;
  chapters_.clear();
  QList<Chapter> found;
  bool tried = false;
  const std::optional<Episode> episode = episodeFor(reference);
  if (episode && !episode->chaptersUrl.isEmpty()) {
    tried = true;
    found = co_await ChapterReader::fromUrl(episode->chaptersUrl);
  }
  const QString file = stateFor(reference).file;
  if (found.isEmpty() && !file.isEmpty() && cache_->isDownloadPath(file)) {
    tried = true;
    found = co_await ChapterReader::fromFile(file);
  }
  if (!tried) co_await nextEventLoopTurn();
  if (chaptersRef_ != reference) co_return;
  chapters_ = found;
  emit changed();
}

}  // namespace pylo
