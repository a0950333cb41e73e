#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/radio/radio_browser.h"
#include "state/library/like_rehoming.h"

namespace pylo {

class PendingTimer;
class RadioStore;
class TimerSource;

enum class RadioView { top, genre, search };

struct RadioSavedFilter {
  QString name;
  RadioFilter filter;

  static std::optional<RadioSavedFilter> fromJson(const QString& text);
  QString toJson() const;
};

// A stream's own title, cleaned of metadata noise; empty when it only repeats the station's
// name, carries advert data or a web address, or is shorter than three characters.
QString cleanIcyTitle(const QString& raw, const QString& stationName);

// Internet radio: the list the radio screen shows with its view and filter, the favourites,
// saved filters, the directory's countries and languages, the popular list for the home rail,
// and the station now playing with its stream title. One for the run.
class RadioController : public QObject, public RadioFavourites {
  Q_OBJECT
 public:
  RadioController(RadioStore& store, RadioBrowser& browser, TimerSource* timers = nullptr);
  ~RadioController() override;

  RadioBrowser& browser() { return *browser_; }
  const QList<Station>& stations() const { return stations_; }
  RadioView view() const { return view_; }
  const RadioFilter& filter() const { return filter_; }
  bool loading() const { return loading_; }
  bool loaded() const { return loaded_; }
  const std::optional<QString>& error() const { return error_; }
  const QList<RadioPlace>& countries() const { return countries_; }
  const QList<RadioPlace>& languages() const { return languages_; }
  bool placesLoading() const { return placesLoading_; }
  const std::optional<QString>& placesError() const { return placesError_; }
  const QList<Station>& popular() const { return popular_; }
  bool popularLoading() const { return popularLoading_; }
  bool popularFailed() const { return popularFailed_; }
  const QString& icyTitle() const { return icyTitle_; }
  const QString& previousIcyTitle() const { return previousIcyTitle_; }
  const QString& nowPlayingStation() const { return nowPlayingStation_; }

  QCoro::Task<> loadTop(bool force = false);
  QCoro::Task<> loadGenre(QString tag);
  QCoro::Task<> search(QString text);
  QCoro::Task<> setFilter(RadioFilter filter);
  QCoro::Task<> clearFilters();
  QCoro::Task<> retry();
  // False when a quiet refresh failed while a list was shown.
  QCoro::Task<bool> refresh();
  QCoro::Task<> loadPlaces();
  void ensurePopular();

  // RadioFavourites
  bool isFavourite(const QString& key) const override;
  void toggleFavourite(const Station& station) override;
  QList<Station> favourites() const override { return favourites_; }
  QList<Station> stationsOnShow() const override { return stations_; }
  QList<Station> popularStations() const override { return popular_; }
  // A stream the user typed: http or https only; none for anything else.
  std::optional<Station> addCustom(const QString& address);

  QList<RadioSavedFilter> savedFilters() const;
  void saveCurrentFilter(const QString& name, const RadioFilter& filter);
  void deleteSavedFilter(const QString& name);
  QCoro::Task<> applySavedFilter(RadioSavedFilter saved);

  void setNowPlayingStation(const QString& title);
  void setIcyTitle(const QString& raw);

  void dispose();

  static constexpr std::chrono::seconds kFirstRetry{30};
  static constexpr std::chrono::seconds kLongestRetry{900};

 signals:
  void changed();

 private:
  QCoro::Task<bool> run(RadioFilter filter, bool quiet);
  QCoro::Task<> apply();
  void notePopular(const QList<Station>& stations);
  QCoro::Task<> fetchPopular();
  void saveFavourites();
  void writeFilters(const QList<RadioSavedFilter>& filters);

  RadioStore* store_;
  RadioBrowser* browser_;
  TimerSource* timers_;
  QList<Station> stations_;
  QList<Station> favourites_;
  RadioView view_ = RadioView::top;
  bool loading_ = false;
  bool loaded_ = false;
  std::optional<QString> error_;
  RadioFilter filter_;
  QList<RadioPlace> countries_;
  QList<RadioPlace> languages_;
  bool placesLoading_ = false;
  std::optional<QString> placesError_;
  QList<Station> popular_;
  bool popularLoading_ = false;
  bool popularKnown_ = false;
  bool popularFailed_ = false;
  std::unique_ptr<PendingTimer> popularRetry_;
  std::chrono::seconds popularRetryDelay_ = kFirstRetry;
  QString icyTitle_;
  QString previousIcyTitle_;
  QString nowPlayingStation_;
  int runSeq_ = 0;
  bool disposed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
