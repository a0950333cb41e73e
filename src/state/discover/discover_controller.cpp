#include "state/discover/discover_controller.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void logLine(const QString& what, const QString& error) {
  qDebug().noquote() << u"Pylo: "_s + what + u" ("_s + error + u")"_s;
}

bool isVersionOne(const boost::json::value* version) {
  if (!version || !version->is_number()) return false;
  return version->is_double() ? version->as_double() == 1.0 : jsonTruncatedInt(*version) == 1;
}

// The cached records of one list key; false when the key holds something that is not a list.
template <typename Record>
bool readList(const boost::json::object& cache, const char* key, QList<Record>& into) {
  QList<Record> records;
  const auto* list = cache.if_contains(key);
  if (list && !list->is_array()) return false;
  if (list)
    for (const auto& item : list->as_array())
      if (auto record = Record::fromCache(item)) records.append(std::move(*record));
  into = std::move(records);
  return true;
}

template <typename Record>
boost::json::array cacheList(const QList<Record>& records) {
  boost::json::array list;
  for (const Record& record : records) list.push_back(record.toJson());
  return list;
}

}  // namespace

DiscoverController::DiscoverController(AppStorage& storage, DeezerApiOptions catalogue, std::function<qint64()> nowMs)
    : storage_(storage), api_(std::make_unique<DeezerApi>(std::move(catalogue))), nowMs_(std::move(nowMs)) {
  if (!nowMs_) nowMs_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

DiscoverController::~DiscoverController() { api_->close(); }

qint64 DiscoverController::now() const { return nowMs_(); }

void DiscoverController::ensureLoaded() {
  if (loading_ || scheduled_) return;
  const qint64 at = now();
  const bool wanted = !hasCharts() || at - fetchedAt_ >= kStaleAfterMs;
  if (!wanted || at - lastAttempt_ < kRetryGapMs) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    QCoro::Task<bool> running = load(false);
  });
}

QCoro::Task<> DiscoverController::refresh() { co_await load(true); }

QCoro::Task<bool> DiscoverController::load(bool force) {
  co_return co_await gate_.run([this, force] { return pass(force); }, force);
}

// Every wait may outlast the controller (the storage's reads do): each one checks it is still there.
QCoro::Task<bool> DiscoverController::pass(bool force) {
  QPointer<DiscoverController> self(this);
  loading_ = true;
  lastAttempt_ = now();
  emit changed();
  if (!force && !diskTried_) {
    diskTried_ = true;
    co_await readCache();
    if (!self) co_return false;
    if (hasCharts() && now() - fetchedAt_ < kStaleAfterMs) {
      loading_ = false;
      emit changed();
      co_return true;
    }
  }
  gate_.markFresh();
  DeezerFailureNote note;
  QList<DeezerTrack> tracks = co_await api_->chartTracks(&note);
  if (!self) co_return false;
  QList<DeezerArtist> artists = co_await api_->chartArtists(&note);
  if (!self) co_return false;
  QList<DeezerAlbum> albums = co_await api_->chartAlbums(&note);
  if (!self) co_return false;
  const bool got = !tracks.isEmpty() || !artists.isEmpty() || !albums.isEmpty();
  if (!got) {
    failure_ = note.failure.value_or(DeezerFailure::unreachable);
  } else {
    failure_.reset();
    const bool whole = !tracks.isEmpty() && !artists.isEmpty() && !albums.isEmpty();
    if (!tracks.isEmpty()) tracks_ = std::move(tracks);
    if (!artists.isEmpty()) artists_ = std::move(artists);
    if (!albums.isEmpty()) albums_ = std::move(albums);
    if (whole) fetchedAt_ = now();
    co_await writeCache();
    if (!self) co_return got;
  }
  loading_ = false;
  emit changed();
  co_return got;
}

QCoro::Task<> DiscoverController::readCache() {
  QPointer<DiscoverController> self(this);
  const auto read = co_await storage_.readString(cacheKey);
  if (!self) co_return;
  if (!read) {
    logLine(u"deezer cache unreadable"_s, read.error().message);
    co_return;
  }
  if (!read->has_value()) co_return;
  auto parsed = parseStoredJson(**read);
  if (std::holds_alternative<StoredValueError>(parsed)) {
    logLine(u"deezer cache unreadable"_s, u"not JSON"_s);
    co_return;
  }
  const auto& json = std::get<boost::json::value>(parsed);
  if (!json.is_object() || !isVersionOne(json.as_object().if_contains("v"))) co_return;
  const boost::json::object& cache = json.as_object();
  if (!readList(cache, "t", tracks_) || !readList(cache, "a", artists_) || !readList(cache, "l", albums_))
    logLine(u"deezer cache unreadable"_s, u"a list that is not one"_s);
  const auto* at = cache.if_contains("at");
  fetchedAt_ = at ? jsonTruncatedInt(*at).value_or(0) : 0;
  if (hasCharts()) emit changed();
}

QCoro::Task<> DiscoverController::writeCache() {
  boost::json::object cache;
  cache["v"] = 1;
  cache["at"] = fetchedAt_;
  cache["t"] = cacheList(tracks_);
  cache["a"] = cacheList(artists_);
  cache["l"] = cacheList(albums_);
  const auto written = co_await storage_.writeStringInPlace(cacheKey, QString::fromStdString(writeJson(cache)));
  if (!written) logLine(u"deezer cache save failed"_s, written.error().message);
}

QCoro::Task<QList<DeezerTrack>> DiscoverController::searchTracks(QString query) {
  const QString key = query.trimmed().toLower();
  if (key.isEmpty()) co_return QList<DeezerTrack>{};
  const auto cached = std::find_if(searches_.begin(), searches_.end(), [&key](const auto& entry) { return entry.first == key; });
  if (cached != searches_.end()) co_return cached->second;
  QPointer<DiscoverController> self(this);
  const std::optional<QList<DeezerTrack>> found = co_await api_->searchTracks(key);
  if (!self || !found) co_return found.value_or(QList<DeezerTrack>{});
  if (int(searches_.size()) > kSearchCacheLimit) searches_.clear();
  const auto again = std::find_if(searches_.begin(), searches_.end(), [&key](const auto& entry) { return entry.first == key; });
  if (again != searches_.end()) again->second = *found;
  else searches_.emplace_back(key, *found);
  co_return *found;
}

}  // namespace pylo
