#include "ui/podcasts/podcasts_screen_state.h"

#include <QLocale>
#include <QPointer>

#include "core/text/app_words.h"
#include "core/util/timer_source.h"
#include "core/text/word_joiners.h"
#include "l10n/messages.h"
#include "core/text/formatting.h"
#include "data/podcasts/podcast.h"
#include "data/podcasts/podcast_directories.h"
#include "state/podcasts/podcasts_controller.h"
#include "ui/kit/js_call.h"
#include "ui/speed/speed_sheet_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QList<QByteArray> kEpisodeRoles{"reference", "title",       "show",     "subtitle", "played",
                                      "artwork",   "download",    "moreLabel", "facts",   "current",
                                      "eqMoving",  "downloading", "progress",  "downloaded"};
const QList<QByteArray> kShowRoles{"feed", "title", "author", "artwork"};
const QList<QByteArray> kResultRoles{"feed", "title", "subtitle", "artwork", "following"};
constexpr int kUpNextRows = 12;
constexpr int kTrendingRows = 15;

void fillResults(MapRowsModel& model, const PodcastsController& podcasts, const QList<ShowResult>& shows) {
  QList<QVariantMap> rows;
  QStringList keys;
  for (const ShowResult& show : shows) {
    if (keys.contains(show.feedUrl)) continue;
    rows << QVariantMap{{u"feed"_s, show.feedUrl},
                        {u"title"_s, show.title},
                        {u"subtitle"_s, show.subtitle()},
                        {u"artwork"_s, show.artwork},
                        {u"following"_s, podcasts.isSubscribed(show.feedUrl)}};
    keys << show.feedUrl;
  }
  model.setRows(std::move(rows), std::move(keys));
}

// A queue of this one episode, then now playing.
void playAlone(const PodcastsController& podcasts, const Episode& episode, const PodcastPagesInputs& inputs) {
  if (inputs.play) inputs.play(TrackList{std::make_shared<const Track>(podcasts.trackFor(episode))}, 0);
  if (inputs.openNow) inputs.openNow();
}

void fillEpisodes(MapRowsModel& model, const PodcastsController& podcasts, const QList<Episode>& episodes,
                  const PodcastPagesInputs& inputs) {
  QList<QVariantMap> rows;
  QStringList keys;
  for (const Episode& e : episodes) {
    rows << episodeRow(podcasts, e, inputs);
    keys << e.reference();
  }
  model.setRows(std::move(rows), std::move(keys));
}

// Its one row again, when the list holds it.
void redrawEpisode(MapRowsModel& model, const PodcastsController& podcasts, const QString& reference,
                   const PodcastPagesInputs& inputs) {
  if (!model.holds(reference)) return;
  if (const std::optional<Episode> episode = podcasts.episodeFor(reference))
    model.setRow(reference, episodeRow(podcasts, *episode, inputs));
}

// Date, length, then played or how far it was heard.
QString episodeRowFacts(const PodcastsController& podcasts, const Episode& episode, const PodcastPagesInputs& inputs) {
  const UiLocale locale = inputs.locale ? inputs.locale() : UiLocale{};
  QStringList parts{episodeDate(ScreenFormatWords::of(L::of()), locale, episode.published, QDateTime::currentDateTime()),
                    episode.durationMs > 0 ? episodeLength(episode.durationMs) : QString()};
  const QString reference = episode.reference();
  const qint64 resume = inputs.resumeMs ? inputs.resumeMs(podcasts.trackFor(episode).id) : 0;
  if (podcasts.isPlayed(reference)) {
    parts << L::of().pcPlayed();
  } else if (resume > 0) {
    parts << L::of().pcListenedSoFar(episodeLength(resume));
  }
  parts.removeAll(QString());
  return parts.join(u"  \u00B7  "_s);
}

}  // namespace

QVariantMap episodeRow(const PodcastsController& podcasts, const Episode& episode, const PodcastPagesInputs& inputs) {
  QStringList parts;
  if (episode.published) parts << QLocale().toString(episode.published->date(), QLocale::ShortFormat);
  if (episode.durationMs > 0) parts << counts()->minutes(std::max<qint64>(1, episode.durationMs / 60000));
  const QString show = podcasts.titleOf(episode.feed);
  const QString reference = episode.reference();
  // What the row's download button says: "" (none yet), "running", "done" or "failed".
  QString download;
  if (podcasts.downloadOf(reference)) {
    download = u"running"_s;
  } else if (podcasts.isDownloaded(reference)) {
    download = u"done"_s;
  } else if (!podcasts.downloadFailure(reference).isEmpty()) {
    download = u"failed"_s;
  }
  const PodcastsController::EpisodeDownload* running = podcasts.downloadOf(reference);
  const bool current = inputs.playingId && inputs.playingId() == podcasts.trackFor(episode).id;
  return {{u"reference"_s, episode.reference()},
          {u"title"_s, episode.title},
          {u"show"_s, show},
          {u"subtitle"_s, parts.join(u" \u00B7 "_s)},
          {u"played"_s, podcasts.isPlayed(episode.reference())},
          {u"artwork"_s, episode.artwork.isEmpty() ? podcasts.artOf(episode.feed) : episode.artwork},
          {u"download"_s, download},
          {u"moreLabel"_s, L::of().a11yMoreOptionsFor(episode.title)},
          {u"facts"_s, episodeRowFacts(podcasts, episode, inputs)},
          {u"current"_s, current},
          {u"eqMoving"_s, current && inputs.songPlaying && inputs.songPlaying()},
          {u"downloading"_s, running != nullptr},
          {u"progress"_s, running ? running->progress().value_or(-1.0) : 0.0},
          {u"downloaded"_s, podcasts.isDownloaded(reference)}};
}

PodcastsScreenState::PodcastsScreenState(PodcastsController& podcasts, PodcastPagesInputs inputs, QObject* parent)
    : QObject(parent),
      podcasts_(&podcasts),
      inputs_(std::move(inputs)),
      shows_(kShowRoles),
      upNext_(kEpisodeRoles),
      results_(kResultRoles),
      trending_(kResultRoles),
      liked_({"id", "title", "subtitle", "artwork", "current", "playing"}) {
  connect(&podcasts, &PodcastsController::changed, this, &PodcastsScreenState::rebuild);
  connect(&podcasts, &PodcastsController::downloadProgressed, this, &PodcastsScreenState::noteProgress);
  rebuild();
  QCoro::Task<> opening = open();
}

// The cached lists first, then the feeds that are due, and the shelf when it is empty.
QCoro::Task<> PodcastsScreenState::open() {
  const std::shared_ptr<bool> alive = alive_;
  PodcastsController* podcasts = podcasts_;
  co_await podcasts->loadCaches();
  if (!*alive) co_return;
  QCoro::Task<bool> refreshing = podcasts->refreshAll(false);
  if (podcasts->directoryKeyed() && podcasts->trendingShows().isEmpty()) {
    QCoro::Task<bool> trending = podcasts->loadTrending(podcasts->trendingCategory());
  }
}

PodcastsScreenState::~PodcastsScreenState() { *alive_ = false; }

void PodcastsScreenState::rebuild() {
  QList<QVariantMap> rows;
  QStringList keys;
  for (const Subscription& sub : podcasts_->subs()) {
    rows << QVariantMap{{u"feed"_s, sub.show.feed},
                        {u"title"_s, sub.show.title},
                        {u"author"_s, sub.show.displayAuthor()},
                        {u"artwork"_s, sub.show.artwork}};
    keys << sub.show.feed;
  }
  shows_.setRows(std::move(rows), std::move(keys));
  fillEpisodes(upNext_, *podcasts_, podcasts_->unplayed().mid(0, kUpNextRows), inputs_);
  fillResults(results_, *podcasts_, podcasts_->searchResults());
  fillResults(trending_, *podcasts_, podcasts_->trendingShows().mid(0, kTrendingRows));
  QList<QVariantMap> liked;
  QStringList likedKeys;
  const QString currentId = inputs_.playingId ? inputs_.playingId() : QString();
  const bool songPlaying = inputs_.songPlaying && inputs_.songPlaying();
  for (const TrackPtr& track : inputs_.likedEpisodes ? inputs_.likedEpisodes() : TrackList{}) {
    if (!track || likedKeys.contains(track->id)) continue;
    const QString artist = track->artist.isEmpty() ? withoutWordJoiners(appWords()->awUnknownArtist) : track->artist;
    liked << QVariantMap{{u"id"_s, track->id},
                         {u"title"_s, track->title},
                         {u"subtitle"_s, artist},
                         {u"artwork"_s, track->artUrl.value_or(QString())},
                         {u"current"_s, track->id == currentId},
                         {u"playing"_s, track->id == currentId && songPlaying}};
    likedKeys << track->id;
  }
  liked_.setRows(std::move(liked), std::move(likedKeys));
  emit listsChanged();
}

void PodcastsScreenState::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  emit queryChanged();
  podcasts_->search(query);
}

bool PodcastsScreenState::searching() const { return podcasts_->searching(); }
QString PodcastsScreenState::searchError() const { return podcasts_->searchError(); }
void PodcastsScreenState::submitSearch() { podcasts_->submitSearch(query_); }

void PodcastsScreenState::followResult(int row) { followOrOpen(podcasts_->searchResults(), results_.keyAt(row)); }
void PodcastsScreenState::followTrending(int row) { followOrOpen(podcasts_->trendingShows(), trending_.keyAt(row)); }

void PodcastsScreenState::followOrOpen(const QList<ShowResult>& shows, const QString& feed) {
  if (feed.isEmpty()) return;
  if (const auto sub = podcasts_->subFor(feed)) {
    if (inputs_.openShow) inputs_.openShow(sub->show.feed);
    return;
  }
  for (const ShowResult& show : shows) {
    if (show.feedUrl == feed) {
      if (inputs_.menu.toast) inputs_.menu.toast(L::of().pcFollowingShow(show.title));
      QCoro::Task<> following = podcasts_->subscribeTo(show);
      return;
    }
  }
}

QVariantMap PodcastsScreenState::showResult(bool trending, int row) const {
  const QString feed = (trending ? trending_ : results_).keyAt(row);
  for (const ShowResult& show : trending ? podcasts_->trendingShows() : podcasts_->searchResults()) {
    if (show.feedUrl != feed) continue;
    return {{u"feedUrl"_s, show.feedUrl},     {u"title"_s, show.title},     {u"author"_s, show.author},
            {u"artwork"_s, show.artwork},     {u"description"_s, show.description},
            {u"episodeCount"_s, show.episodeCount}, {u"genre"_s, show.genre}};
  }
  return {};
}

QStringList PodcastsScreenState::categories() const { return podcasts_->categories(); }
QString PodcastsScreenState::trendingCategory() const { return podcasts_->trendingCategory(); }

QString PodcastsScreenState::trendingHeading() const {
  const bool anything = !podcasts_->categories().isEmpty() || !podcasts_->trendingShows().isEmpty() ||
                        switchingTrending() || !trendingError().isEmpty();
  if (!anything) return {};
  const QString category = podcasts_->trendingCategory();
  return category.isEmpty() || podcasts_->categories().isEmpty() ? L::of().pcTrending() : category;
}

bool PodcastsScreenState::switchingTrending() const { return podcasts_->switchingTrending(); }
QString PodcastsScreenState::trendingError() const { return podcasts_->trendingError(); }

bool PodcastsScreenState::nothingTrending() const {
  return !switchingTrending() && trendingError().isEmpty() && podcasts_->trendingShows().isEmpty() &&
         !podcasts_->categories().isEmpty() && !podcasts_->trendingLoading();
}

QString PodcastsScreenState::trendingNeedsKey() const {
  return podcasts_->directories && !podcasts_->directoryKeyed() ? L::of().pcTrendingNeedsKey() : QString();
}

bool PodcastsScreenState::refreshing() const { return podcasts_->refreshing(); }
bool PodcastsScreenState::allHeard() const { return upNext_.count() == 0 && podcasts_->any() && !podcasts_->refreshing(); }

bool PodcastsScreenState::onlyEmptyState() const {
  return !podcasts_->any() && podcasts_->trendingShows().isEmpty() && podcasts_->categories().isEmpty();
}

void PodcastsScreenState::chooseCategory(const QString& category) {
  QCoro::Task<bool> loading = podcasts_->loadTrending(category);
}

void PodcastsScreenState::retryTrending() { chooseCategory(podcasts_->trendingCategory()); }

QVariantList PodcastsScreenState::menuActions() const { return podcastMenuActions(podcasts_->any()); }

void PodcastsScreenState::runMenu(const QString& choice) {
  if (choice == u"importOpml"_s) {
    importOpml();
  } else if (choice == u"exportOpml"_s) {
    QCoro::Task<> exporting = exportOpmlFlow(*podcasts_, inputs_.menu);
  } else if (choice == u"storage"_s) {
    if (inputs_.openStorage) inputs_.openStorage();
  } else if (choice == u"refresh"_s) {
    checkFeeds();
  }
}

bool PodcastsScreenState::noResults() const {
  return podcasts_->searched() && !podcasts_->searching() && podcasts_->searchError().isEmpty() &&
         podcasts_->searchResults().isEmpty();
}

void PodcastsScreenState::pull(const QJSValue& done) {
  auto over = [done] { callJs(done, {true}); };
  if (searchShown()) return searchPull(std::move(over));
  if (inputs_.runPull) return inputs_.runPull(feedsRefresh(), std::move(over));
  feedsRefresh()([over](const RefreshOutcome&) { over(); });
}

void PodcastsScreenState::searchPull(std::function<void()> over) {
  struct Race {
    std::function<void()> over;
    std::unique_ptr<PendingTimer> limit;
    void end() {
      limit.reset();
      if (std::function<void()> ending = std::exchange(over, nullptr)) ending();
    }
  };
  auto race = std::make_shared<Race>();
  race->over = std::move(over);
  TimerSource& timers = inputs_.timers ? *inputs_.timers : TimerSource::system();
  race->limit = timers.start(kSearchPullLimit, [race] { race->end(); });
  [](PodcastsController* podcasts, QString text, std::shared_ptr<Race> race) -> QCoro::Task<> {
    co_await podcasts->searchNow(text);
    race->end();
  }(podcasts_, query_.trimmed(), race);
}

RefreshStart PodcastsScreenState::feedsRefresh() {
  return [podcasts = QPointer<PodcastsController>(podcasts_)](RefreshDone done) {
    if (!podcasts) return done({false, {}});
    [](PodcastsController* podcasts, RefreshDone done) -> QCoro::Task<> {
      QCoro::Task<bool> feeds = podcasts->refreshAll(true);
      const bool trending = podcasts->directoryKeyed() ? co_await podcasts->loadTrending(podcasts->trendingCategory()) : true;
      const bool checked = co_await std::move(feeds);
      done({checked && trending, {}});
    }(podcasts, std::move(done));
  };
}

void PodcastsScreenState::importOpml() { QCoro::Task<> importing = importOpmlFlow(*podcasts_, inputs_.menu); }

void PodcastsScreenState::addByAddress(const QString& address) {
  QCoro::Task<> adding = addByAddressFlow(*podcasts_, inputs_.menu, address);
}

void PodcastsScreenState::setAddress(const QString& address) {
  if (address == address_) return;
  address_ = address;
  emit addressChanged();
}

void PodcastsScreenState::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged();
}

void PodcastsScreenState::setMessage(const QString& message) {
  if (message == message_) return;
  message_ = message;
  emit messageChanged();
}

void PodcastsScreenState::follow() {
  if (busy_) return;
  setBusy(true);
  setMessage(QString());
  [](PodcastsScreenState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts, QString text) -> QCoro::Task<> {
    const std::optional<QString> failure = co_await podcasts->subscribeByUrl(text);
    if (!*alive) co_return;
    self->setBusy(false);
    if (failure) {
      self->setMessage(*failure);
    } else {
      self->setAddress(QString());
    }
  }(this, alive_, podcasts_, address_);
}

void PodcastsScreenState::checkFeeds() {
  if (busy_) return;
  setBusy(true);
  setMessage(QString());
  [](PodcastsScreenState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts,
     PodcastMenuPorts ports) -> QCoro::Task<> {
    co_await checkFeedsFlow(*podcasts, std::move(ports));
    if (*alive) self->setBusy(false);
  }(this, alive_, podcasts_, inputs_.menu);
}

void PodcastsScreenState::playEpisode(int row) {
  const QList<Episode> list = podcasts_->unplayed().mid(0, kUpNextRows);
  if (row >= 0 && row < list.size()) playAlone(*podcasts_, list[row], inputs_);
}

void PodcastsScreenState::noteProgress(const QString& reference) {
  redrawEpisode(upNext_, *podcasts_, reference, inputs_);
}

void PodcastsScreenState::playLiked(int row) {
  if (!inputs_.likedEpisodes || !inputs_.play) return;
  const TrackList all = inputs_.likedEpisodes();
  const QString id = liked_.keyAt(row);
  for (int i = 0; i < all.size(); ++i) {
    if (all[i] && all[i]->id == id) {
      inputs_.play(all, i);
      return;
    }
  }
}

void PodcastsScreenState::togglePlayed(int row) {
  const QString reference = upNext_.keyAt(row);
  if (!reference.isEmpty()) podcasts_->setPlayed(reference, !podcasts_->isPlayed(reference));
}

void PodcastsScreenState::openShow(int row) {
  const QString feed = shows_.keyAt(row);
  if (!feed.isEmpty() && inputs_.openShow) inputs_.openShow(feed);
}

PodcastShowState::PodcastShowState(PodcastsController& podcasts, QString feed, PodcastPagesInputs inputs, QObject* parent)
    : QObject(parent), podcasts_(&podcasts), feed_(std::move(feed)), inputs_(std::move(inputs)), episodes_(kEpisodeRoles) {
  connect(&podcasts, &PodcastsController::changed, this, &PodcastShowState::rebuild);
  connect(&podcasts, &PodcastsController::downloadProgressed, this, &PodcastShowState::noteProgress);
  rebuild();
  open(false);
}

PodcastShowState::~PodcastShowState() { *alive_ = false; }

QList<Episode> PodcastShowState::ordered() const {
  QList<Episode> list = podcasts_->episodesOf(feed_);
  const auto sub = podcasts_->subFor(feed_);
  if (sub && sub->oldestFirst) std::reverse(list.begin(), list.end());
  if (filter_ == u"unplayed"_s) {
    list.removeIf([this](const Episode& e) { return podcasts_->isPlayed(e.reference()); });
  } else if (filter_ == u"downloaded"_s) {
    list.removeIf([this](const Episode& e) { return !podcasts_->isDownloaded(e.reference()); });
  }
  return list;
}

QString PodcastShowState::summary() const {
  const QList<Episode> all = podcasts_->episodesOf(feed_);
  const auto sub = podcasts_->subFor(feed_);
  QStringList parts;
  if (!all.isEmpty()) parts << L::of().countEpisodes(all.size());
  const qsizetype unheard =
      std::count_if(all.begin(), all.end(), [this](const Episode& e) { return !podcasts_->isPlayed(e.reference()); });
  if (unheard > 0) parts << L::of().psUnheardCount(unheard);
  if (sub && sub->autoDownload > 0) parts << L::of().psKeepingCount(sub->autoDownload);
  if (sub && sub->speed > 0) parts << fmtSpeed(sub->speed);
  return parts.join(u"  \u00B7  "_s);
}

bool PodcastShowState::hasUnheard() const {
  const QList<Episode> all = podcasts_->episodesOf(feed_);
  return std::any_of(all.begin(), all.end(), [this](const Episode& e) { return !podcasts_->isPlayed(e.reference()); });
}

void PodcastShowState::setFilter(const QString& filter) {
  if (filter == filter_ || (filter != u"all"_s && filter != u"unplayed"_s && filter != u"downloaded"_s)) return;
  filter_ = filter;
  rebuild();
}

bool PodcastShowState::oldestFirst() const {
  const auto sub = podcasts_->subFor(feed_);
  return sub && sub->oldestFirst;
}

bool PodcastShowState::hasEpisodes() const { return !podcasts_->episodesOf(feed_).isEmpty(); }
bool PodcastShowState::nothingMatches() const { return hasEpisodes() && episodes_.count() == 0; }

bool PodcastShowState::refreshing() const { return podcasts_->refreshing(); }

void PodcastShowState::toggleOrder() {
  auto sub = podcasts_->subFor(feed_);
  if (!sub) return;
  sub->oldestFirst = !sub->oldestFirst;
  podcasts_->updateSub(*sub);
}

void PodcastShowState::rebuild() {
  fillEpisodes(episodes_, *podcasts_, ordered(), inputs_);
  emit showChanged();
}

void PodcastShowState::open(bool force) {
  loading_ = true;
  emit loadingChanged();
  [](PodcastShowState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts, QString feed,
     bool force) -> QCoro::Task<> {
    co_await podcasts->openShow(feed, force);
    if (!*alive) co_return;
    self->loading_ = false;
    emit self->loadingChanged();
    self->rebuild();
  }(this, alive_, podcasts_, feed_, force);
}

QString PodcastShowState::title() const { return podcasts_->titleOf(feed_); }

QString PodcastShowState::author() const {
  const auto sub = podcasts_->subFor(feed_);
  return sub ? sub->show.displayAuthor() : QString();
}

QString PodcastShowState::description() const {
  const auto sub = podcasts_->subFor(feed_);
  return sub ? sub->show.description : QString();
}

QString PodcastShowState::artwork() const { return podcasts_->artOf(feed_); }
ArtGradient PodcastShowState::placeholder() const {
  const QString name = title();
  return ArtGradients::forKey(name.isEmpty() ? feed_ : name);
}
bool PodcastShowState::following() const { return podcasts_->isSubscribed(feed_); }

QString PodcastShowState::problem() const {
  if (hasEpisodes() || loading_ || podcasts_->refreshing()) return {};
  const QString error = podcasts_->lastFeedError();
  return error.isEmpty() ? L::of().pcEmptyFeed() : error;
}

void PodcastShowState::playEpisode(int row) {
  const QList<Episode> list = ordered();
  if (row >= 0 && row < list.size()) playAlone(*podcasts_, list[row], inputs_);
}

void PodcastShowState::noteProgress(const QString& reference) {
  redrawEpisode(episodes_, *podcasts_, reference, inputs_);
}

void PodcastShowState::playLatest() {
  for (const Episode& e : podcasts_->episodesOf(feed_)) {
    if (podcasts_->isPlayed(e.reference())) continue;
    playAlone(*podcasts_, e, inputs_);
    return;
  }
}

void PodcastShowState::togglePlayed(int row) {
  const QString reference = episodes_.keyAt(row);
  if (!reference.isEmpty()) podcasts_->setPlayed(reference, !podcasts_->isPlayed(reference));
}

void PodcastShowState::refresh() { open(true); }

void PodcastShowState::toggleDownload(int row) {
  const QList<Episode> list = ordered();
  if (row < 0 || row >= list.size()) return;
  const Episode& episode = list[row];
  const QString reference = episode.reference();
  if (podcasts_->downloadOf(reference)) {
    podcasts_->cancelDownload(reference);
  } else if (podcasts_->isDownloaded(reference)) {
    QCoro::Task<> removing = podcasts_->deleteDownload(reference);
  } else {
    QCoro::Task<bool> loading = podcasts_->download(episode);
  }
}

void PodcastShowState::unfollow() {
  QCoro::Task<> leaving = podcasts_->unsubscribe(feed_);
  if (inputs_.showClosed) inputs_.showClosed();
}

}  // namespace pylo
