#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "core/text/dates.h"
#include "domain/library/track.h"
#include "ui/kit/refresh.h"
#include "ui/podcasts/map_rows_model.h"
#include "ui/podcasts/podcast_menu.h"

namespace pylo {

class PodcastsController;
struct Episode;
struct ShowResult;

// What the podcasts pages reach besides the controller.
struct PodcastPagesInputs {
  // Plays a list of episode tracks from one of them.
  std::function<void(TrackList tracks, int index)> play;
  std::function<void(const QString& feed)> openShow;
  std::function<void()> showClosed;
  std::function<void()> openNow;
  // The liked episodes, newest like first, and the track id now playing.
  std::function<TrackList()> likedEpisodes;
  std::function<QString()> playingId;
  // Whether the current song plays, not paused.
  std::function<bool()> songPlaying;
  // Where a track was left off (its resume mark), 0 for none.
  std::function<qint64(const QString& trackId)> resumeMs;
  std::function<UiLocale()> locale;
  // The downloads and storage sheet.
  std::function<void()> openStorage;
  PodcastMenuPorts menu;
  // Runs a feed check as a pull (its own limit, the failure toast); `over` runs at its end.
  // Without it the check runs bare.
  std::function<void(RefreshStart start, std::function<void()> over)> runPull;
  // The limit of a search pull; the event loop's timers when none.
  TimerSource* timers = nullptr;
};

// The rows of episodes as the pages show them: title, show, when and how long, played, the
// facts line (date, length, played or how far it was heard), whether it is the queue's current
// one and plays, and its download with the progress of a running one (-1 while its size is not
// known).
QVariantMap episodeRow(const PodcastsController& podcasts, const Episode& episode, const PodcastPagesInputs& inputs);

// The podcasts page: the followed shows, the episodes up next, following by address and
// checking every feed. Rebuilt on each change of the controller.
class PodcastsScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the podcasts page's view")
  Q_PROPERTY(pylo::MapRowsModel* shows READ shows CONSTANT)
  Q_PROPERTY(pylo::MapRowsModel* upNext READ upNext CONSTANT)
  Q_PROPERTY(pylo::MapRowsModel* results READ results CONSTANT)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(bool searching READ searching NOTIFY listsChanged)
  Q_PROPERTY(QString searchError READ searchError NOTIFY listsChanged)
  Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)
  Q_PROPERTY(bool empty READ empty NOTIFY listsChanged)
  Q_PROPERTY(pylo::MapRowsModel* trending READ trending CONSTANT)
  Q_PROPERTY(pylo::MapRowsModel* liked READ liked CONSTANT)
  Q_PROPERTY(QStringList categories READ categories NOTIFY listsChanged)
  Q_PROPERTY(QString trendingCategory READ trendingCategory NOTIFY listsChanged)
  Q_PROPERTY(QString trendingHeading READ trendingHeading NOTIFY listsChanged)
  Q_PROPERTY(bool switchingTrending READ switchingTrending NOTIFY listsChanged)
  Q_PROPERTY(QString trendingError READ trendingError NOTIFY listsChanged)
  Q_PROPERTY(bool nothingTrending READ nothingTrending NOTIFY listsChanged)
  // In the trending shelf's place while the directory has no key: what is missing and where
  // to add it. Empty once it has one.
  Q_PROPERTY(QString trendingNeedsKey READ trendingNeedsKey NOTIFY listsChanged)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY listsChanged)
  Q_PROPERTY(bool allHeard READ allHeard NOTIFY listsChanged)
  Q_PROPERTY(bool onlyEmptyState READ onlyEmptyState NOTIFY listsChanged)
  Q_PROPERTY(bool searchShown READ searchShown NOTIFY queryChanged)
  Q_PROPERTY(bool noResults READ noResults NOTIFY listsChanged)
 public:
  PodcastsScreenState(PodcastsController& podcasts, PodcastPagesInputs inputs, QObject* parent = nullptr);
  ~PodcastsScreenState() override;

  MapRowsModel* shows() { return &shows_; }
  MapRowsModel* upNext() { return &upNext_; }
  MapRowsModel* results() { return &results_; }
  QString query() const { return query_; }
  void setQuery(const QString& query);
  bool searching() const;
  QString searchError() const;
  Q_INVOKABLE void submitSearch();
  // Follows a found show; one already followed opens.
  Q_INVOKABLE void followResult(int row);
  QString address() const { return address_; }
  void setAddress(const QString& address);
  bool busy() const { return busy_; }
  QString message() const { return message_; }
  bool empty() const { return shows_.count() == 0; }

  // Follows the typed address; the message tells how it went.
  Q_INVOKABLE void follow();
  Q_INVOKABLE void checkFeeds();
  // The search view shows while the search text holds more than blanks.
  bool searchShown() const { return !query_.trimmed().isEmpty(); }
  // A search that found nothing (not while it runs or failed).
  bool noResults() const;
  // The pull and the header's refresh button: while the search shows, searches again for at
  // most `kSearchPullLimit` and then just ends; else checks every feed and reloads the trending
  // shelf at once as a pull, which toasts when either failed. Calls `done` with true at the end.
  Q_INVOKABLE void pull(const QJSValue& done);
  static constexpr std::chrono::milliseconds kSearchPullLimit{15000};
  // The row's play button: the episode alone, then now playing.
  Q_INVOKABLE void playEpisode(int row);
  Q_INVOKABLE void togglePlayed(int row);
  Q_INVOKABLE void openShow(int row);

  // The trending shelf: its rows (the first 15), the category chips and their heading.
  MapRowsModel* trending() { return &trending_; }
  // The liked episodes as rows: title, artist (or the unknown-artist word), artwork, current
  // (the queue's current song) and playing (current and not paused).
  MapRowsModel* liked() { return &liked_; }
  // Plays the liked episodes from a row.
  Q_INVOKABLE void playLiked(int row);
  QStringList categories() const;
  QString trendingCategory() const;
  QString trendingHeading() const;
  bool switchingTrending() const;
  QString trendingError() const;
  // The shelf says that nothing trends in the chosen category.
  bool nothingTrending() const;
  QString trendingNeedsKey() const;
  bool refreshing() const;
  // Shows are followed and nothing is left unheard (while no refresh runs).
  bool allHeard() const;
  // Nothing followed, trending or listed: the page holds its empty state alone.
  bool onlyEmptyState() const;
  Q_INVOKABLE void chooseCategory(const QString& category);
  Q_INVOKABLE void retryTrending();
  // Follows a trending show; one already followed opens.
  Q_INVOKABLE void followTrending(int row);

  // A search result's or a trending show's fields, for its preview sheet.
  Q_INVOKABLE QVariantMap showResult(bool trending, int row) const;

  // The podcasts menu ({icon, label, value, detail} rows) and its choices by value.
  Q_INVOKABLE QVariantList menuActions() const;
  Q_INVOKABLE void runMenu(const QString& choice);
  Q_INVOKABLE void addByAddress(const QString& address);
  Q_INVOKABLE void importOpml();
  void rebuild();
  void noteProgress(const QString& reference);

 signals:
  void addressChanged();
  void queryChanged();
  void busyChanged();
  void messageChanged();
  void listsChanged();

 private:
  void setBusy(bool busy);
  void setMessage(const QString& message);
  void followOrOpen(const QList<ShowResult>& shows, const QString& feed);
  QCoro::Task<> open();
  void searchPull(std::function<void()> over);
  // Every feed checked and the shelf reloaded; true unless either failed.
  RefreshStart feedsRefresh();

  PodcastsController* podcasts_;
  PodcastPagesInputs inputs_;
  MapRowsModel shows_;
  MapRowsModel upNext_;
  MapRowsModel results_;
  MapRowsModel trending_;
  MapRowsModel liked_;
  QString address_;
  QString query_;
  bool busy_ = false;
  QString message_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One show's page: its episodes in the show's order, follow state, play and played marks.
class PodcastShowState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the show page's view")
  Q_PROPERTY(pylo::MapRowsModel* episodes READ episodes CONSTANT)
  Q_PROPERTY(QString title READ title NOTIFY showChanged)
  Q_PROPERTY(QString author READ author NOTIFY showChanged)
  Q_PROPERTY(QString description READ description NOTIFY showChanged)
  Q_PROPERTY(QString artwork READ artwork NOTIFY showChanged)
  // The show's own placeholder colours, under its picture or where it has none.
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY showChanged)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY showChanged)
  Q_PROPERTY(bool following READ following NOTIFY showChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(QString problem READ problem NOTIFY showChanged)
  Q_PROPERTY(QString summary READ summary NOTIFY showChanged)
  Q_PROPERTY(bool hasUnheard READ hasUnheard NOTIFY showChanged)
  Q_PROPERTY(bool hasEpisodes READ hasEpisodes NOTIFY showChanged)
  Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY showChanged)
  Q_PROPERTY(bool oldestFirst READ oldestFirst NOTIFY showChanged)
  Q_PROPERTY(bool nothingMatches READ nothingMatches NOTIFY showChanged)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY showChanged)
 public:
  PodcastShowState(PodcastsController& podcasts, QString feed, PodcastPagesInputs inputs, QObject* parent = nullptr);
  ~PodcastShowState() override;

  MapRowsModel* episodes() { return &episodes_; }
  QString title() const;
  QString author() const;
  QString description() const;
  QString artwork() const;
  QColor gradientStart() const { return QColor::fromRgba(placeholder().first); }
  QColor gradientEnd() const { return QColor::fromRgba(placeholder().second); }
  bool following() const;
  bool loading() const { return loading_; }
  // Why a show without episodes shows none: the feed's failure, else that it is empty (not
  // while every show is refreshed).
  QString problem() const;
  // The episode count, the unheard ones, the downloads kept and the show's speed.
  QString summary() const;
  bool hasUnheard() const;
  bool hasEpisodes() const;
  // "all", "unplayed" or "downloaded": which episodes the list shows (for this page only).
  QString filter() const { return filter_; }
  void setFilter(const QString& filter);
  bool oldestFirst() const;
  bool nothingMatches() const;
  bool refreshing() const;
  // The show's own order, stored with the follow.
  Q_INVOKABLE void toggleOrder();

  // The row's play button: the episode alone, then now playing.
  Q_INVOKABLE void playEpisode(int row);
  Q_INVOKABLE void playLatest();
  Q_INVOKABLE void togglePlayed(int row);
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void unfollow();
  // Downloads the episode, cancels its download, or removes the file it has.
  Q_INVOKABLE void toggleDownload(int row);
  void rebuild();
  // A download moved on: only its episode's row is drawn again.
  void noteProgress(const QString& reference);

 signals:
  void showChanged();
  void loadingChanged();

 private:
  QList<Episode> ordered() const;
  void open(bool force);
  ArtGradient placeholder() const;

  PodcastsController* podcasts_;
  QString feed_;
  QString filter_ = QStringLiteral("all");
  PodcastPagesInputs inputs_;
  MapRowsModel episodes_;
  bool loading_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
