#include "state/radio/radio_controller.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <boost/json.hpp>

#include "core/stores/radio_store.h"
#include "core/stores/stored_json.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

std::optional<RadioSavedFilter> RadioSavedFilter::fromJson(const QString& text) {
  auto decoded = parseStoredJson(text);
  const json::value* value = std::get_if<json::value>(&decoded);
  if (!value || !value->is_object()) return std::nullopt;
  const json::object& o = value->get_object();
  const json::value* name = o.if_contains("n");
  const json::value* filter = o.if_contains("f");
  if (!name || !name->is_string() || jsonText(name->get_string()).trimmed().isEmpty()) return std::nullopt;
  if (!filter || !filter->is_object()) return std::nullopt;
  RadioFilter read = RadioFilter::fromMap(*filter);
  if (read.isEmpty()) return std::nullopt;
  return RadioSavedFilter{jsonText(name->get_string()), read};
}

QString RadioSavedFilter::toJson() const {
  json::object o;
  o["n"] = jsonString(name);
  o["f"] = filter.toMap();
  return storedJsonText(o);
}

QString cleanIcyTitle(const QString& raw, const QString& stationName) {
  QString text = raw.trimmed();
  if (text.isEmpty()) return {};
  static const QRegularExpression wrapped(u"^(?:StreamTitle|text|title)\\s*=\\s*[\"']?(.*?)[\"']?;?$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
  if (const QRegularExpressionMatch m = wrapped.match(text); m.hasMatch()) text = m.captured(1).trimmed();
  const QString lower = text.toLower();
  for (const QString& noise : {u"adw_ad"_s, u"durationmilliseconds"_s, u"insertiontype"_s, u"adid"_s, u"eventid"_s,
                               u"streamurl"_s, u"aw_0_"_s}) {
    if (lower.contains(noise)) return {};
  }
  if (lower.startsWith(u"http://"_s) || lower.startsWith(u"https://"_s)) return {};
  static const QRegularExpression keyValue(u"\\w+\\s*=\\s*[\"\\d]"_s);
  if (keyValue.match(text).hasMatch()) return {};
  text = text.simplified();
  if (text.toLower() == stationName.trimmed().toLower() || text.size() < 3) return {};
  return text;
}

RadioController::RadioController(RadioStore& store, RadioBrowser& browser, TimerSource* timers)
    : store_(&store), browser_(&browser), timers_(timers ? timers : &TimerSource::system()) {
  for (const json::value& item : store.loadFavouriteItems()) {
    if (std::optional<Station> station = stationFromJson(item)) favourites_.push_back(*station);
  }
}

RadioController::~RadioController() { *alive_ = false; }

QCoro::Task<bool> RadioController::run(RadioFilter filter, bool quiet) {
  const int seq = ++runSeq_;
  if (!quiet) {
    loading_ = true;
    loaded_ = false;
    error_.reset();
    emit changed();
  }
  const std::shared_ptr<bool> alive = alive_;
  const RadioResult result = co_await browser_->find(filter);
  if (!*alive || seq != runSeq_) co_return true;
  if (quiet && result.error && !loading_ && !error_ && !stations_.isEmpty()) co_return false;
  loading_ = false;
  loaded_ = true;
  error_ = result.error;
  stations_ = result.stations;
  if (!result.error && filter.isEmpty() && !popularKnown_) notePopular(result.stations);
  emit changed();
  co_return true;
}

QCoro::Task<> RadioController::apply() { co_await run(filter_, false); }

QCoro::Task<> RadioController::loadTop(bool force) {
  if (view_ == RadioView::top && !stations_.isEmpty() && !force) co_return;
  view_ = RadioView::top;
  filter_.tag.clear();
  filter_.query.clear();
  co_await apply();
}

QCoro::Task<> RadioController::loadGenre(QString tag) {
  view_ = RadioView::genre;
  filter_.tag = tag;
  filter_.query.clear();
  co_await apply();
}

QCoro::Task<> RadioController::search(QString text) {
  const QString query = text.trimmed();
  if (query.isEmpty()) {
    co_await loadTop();
    co_return;
  }
  view_ = RadioView::search;
  filter_.query = query;
  filter_.tag.clear();
  co_await apply();
}

QCoro::Task<> RadioController::setFilter(RadioFilter filter) {
  filter_ = filter;
  co_await apply();
}

QCoro::Task<> RadioController::clearFilters() { co_await setFilter(filter_.withoutNarrowing()); }
QCoro::Task<> RadioController::retry() { co_await apply(); }
QCoro::Task<bool> RadioController::refresh() { co_return co_await run(filter_, true); }

QCoro::Task<> RadioController::loadPlaces() {
  if (placesLoading_ || (!countries_.isEmpty() && !languages_.isEmpty())) co_return;
  placesLoading_ = true;
  placesError_.reset();
  emit changed();
  const std::shared_ptr<bool> alive = alive_;
  QCoro::Task<RadioPlaces> countriesTask = browser_->countries();
  QCoro::Task<RadioPlaces> languagesTask = browser_->languages();
  const RadioPlaces countries = co_await std::move(countriesTask);
  const RadioPlaces languages = co_await std::move(languagesTask);
  if (!*alive || disposed_) co_return;
  if (!countries.error) countries_ = countries.places;
  if (!languages.error) languages_ = languages.places;
  placesError_ = countries.error ? countries.error : languages.error;
  placesLoading_ = false;
  emit changed();
}

void RadioController::notePopular(const QList<Station>& stations) {
  popularKnown_ = true;
  popularRetryDelay_ = kFirstRetry;
  popularRetry_.reset();
  if (!stations.isEmpty()) popular_ = stations;
}

void RadioController::ensurePopular() {
  if (popularKnown_ || popularLoading_ || popularRetry_) return;
  popularLoading_ = true;
  QCoro::Task<> fetching = fetchPopular();
}

QCoro::Task<> RadioController::fetchPopular() {
  // Taken before the first wait: the controller may be gone once it ends.
  const std::shared_ptr<bool> alive = alive_;
  co_await nextEventLoopTurn();
  if (!*alive || disposed_) co_return;
  const RadioResult result = co_await browser_->top();
  if (!*alive || disposed_) co_return;
  popularLoading_ = false;
  if (!result.error) {
    notePopular(result.stations);
    emit changed();
    co_return;
  }
  const bool first = !popularFailed_;
  popularFailed_ = true;
  const std::chrono::seconds wait = popularRetryDelay_;
  popularRetryDelay_ = std::min(wait * 2, std::chrono::seconds(kLongestRetry));
  popularRetry_ = timers_->start(wait, [this] {
    popularRetry_.reset();
    ensurePopular();
  });
  if (first) emit changed();
}

bool RadioController::isFavourite(const QString& key) const {
  return std::any_of(favourites_.begin(), favourites_.end(), [&key](const Station& s) { return s.key == key; });
}

void RadioController::toggleFavourite(const Station& station) {
  if (isFavourite(station.key)) {
    favourites_.removeIf([&station](const Station& s) { return s.key == station.key; });
  } else {
    favourites_.prepend(station);
  }
  saveFavourites();
  emit changed();
}

std::optional<Station> RadioController::addCustom(const QString& address) {
  const QString trimmed = address.trimmed();
  const QUrl url(trimmed, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.authority().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s)) return std::nullopt;
  Station station;
  station.key = u"custom:"_s + trimmed;
  station.name = url.host();
  station.stream = trimmed;
  station.tags = u"custom"_s;
  for (const Station& s : favourites_) {
    if (s.key == station.key) return s;
  }
  favourites_.prepend(station);
  saveFavourites();
  emit changed();
  return station;
}

void RadioController::saveFavourites() {
  json::array items;
  for (const Station& s : favourites_) items.push_back(stationToJson(s));
  QCoro::Task<> saving = store_->saveFavouriteItems(items);
}

QList<RadioSavedFilter> RadioController::savedFilters() const {
  QList<RadioSavedFilter> filters;
  QSet<QString> names;
  for (const QString& text : store_->loadFilterTexts()) {
    std::optional<RadioSavedFilter> saved = RadioSavedFilter::fromJson(text);
    if (!saved || names.contains(saved->name)) continue;
    names.insert(saved->name);
    filters.push_back(*saved);
  }
  return filters;
}

void RadioController::saveCurrentFilter(const QString& name, const RadioFilter& filter) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || filter.isEmpty()) return;
  QList<RadioSavedFilter> filters = savedFilters();
  filters.removeIf([&trimmed](const RadioSavedFilter& f) { return f.name == trimmed; });
  filters.push_back({trimmed, filter});
  writeFilters(filters);
}

void RadioController::deleteSavedFilter(const QString& name) {
  QList<RadioSavedFilter> filters = savedFilters();
  filters.removeIf([&name](const RadioSavedFilter& f) { return f.name == name; });
  writeFilters(filters);
}

void RadioController::writeFilters(const QList<RadioSavedFilter>& filters) {
  QStringList texts;
  for (const RadioSavedFilter& f : filters) texts << f.toJson();
  QCoro::Task<> saving = store_->saveFilterTexts(texts);
  emit changed();
}

QCoro::Task<> RadioController::applySavedFilter(RadioSavedFilter saved) {
  view_ = !saved.filter.query.isEmpty() ? RadioView::search : !saved.filter.tag.isEmpty() ? RadioView::genre : RadioView::top;
  co_await setFilter(saved.filter);
}

void RadioController::setNowPlayingStation(const QString& title) {
  if (title == nowPlayingStation_) return;
  nowPlayingStation_ = title;
  icyTitle_.clear();
  previousIcyTitle_.clear();
  emit changed();
}

void RadioController::setIcyTitle(const QString& raw) {
  const QString clean = cleanIcyTitle(raw, nowPlayingStation_);
  if (clean == icyTitle_) return;
  if (!icyTitle_.isEmpty() && !clean.isEmpty()) previousIcyTitle_ = icyTitle_;
  if (clean.isEmpty()) previousIcyTitle_.clear();
  icyTitle_ = clean;
  emit changed();
}

void RadioController::dispose() {
  disposed_ = true;
  popularRetry_.reset();
}

}  // namespace pylo
