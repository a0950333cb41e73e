#include "data/games/beat_grid_store.h"

#include <QDebug>
#include <QFileInfo>
#include <cmath>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/storage/file_ops.h"
#include "core/storage/write_turns.h"
#include "data/audio/amplitudes.h"
#include "data/library/local_media_source.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

constexpr qint64 kShortestSongMs = 60000;
constexpr qint64 kSpanMs = 30000;

std::optional<qint64> wholeNumber(const json::value& value) {
  if (const auto* i = value.if_int64()) return *i;
  if (const auto* u = value.if_uint64(); u && *u <= std::uint64_t(INT64_MAX)) return qint64(*u);
  return std::nullopt;
}

void readGrids(const json::object& grids, BeatGrids& into) {
  for (const auto& [key, value] : grids) {
    const json::object* entry = value.if_object();
    if (!entry) continue;
    const json::value* d = entry->if_contains("d");
    const std::optional<qint64> duration = d ? wholeNumber(*d) : std::nullopt;
    if (!duration) continue;
    const json::value* g = entry->if_contains("g");
    into.insert(fromJsonString(key), BeatGridEntry{*duration, g ? BeatGrid::fromJson(*g) : std::nullopt});
  }
}

}  // namespace

std::optional<BeatSpan> tapBeatWindow(const Track& track) {
  if (track.durationMs < kShortestSongMs) return std::nullopt;
  const auto start = static_cast<qint64>(std::llround(0.3 * double(track.durationMs)));
  return BeatSpan{start, start + kSpanMs};
}

FileBeatGridStore::FileBeatGridStore(QString supportFolder)
    : path_(std::move(supportFolder) + u"/tap_the_beat/grids.json"_s) {}

QCoro::Task<BeatGrids> FileBeatGridStore::load() {
  if (cache_) co_return *cache_;
  const QString path = path_;
  const WorkerResult<StorageResult<std::optional<QString>>> read =
      co_await runOffUi([path] { return fileops::readTextFile(path); }, u"beat grids"_s);
  if (cache_) co_return *cache_;
  BeatGrids grids;
  std::optional<QString> text;
  if (!read) {
    qDebug().noquote() << u"Pylo: beat grids unreadable (%1)"_s.arg(read.error().message);
  } else if (!*read) {
    qDebug().noquote() << u"Pylo: beat grids unreadable (%1)"_s.arg(read->error().message);
  } else {
    text = **read;
  }
  if (text) {
    json::error_code error;
    const json::value top = json::parse(text->toStdString(), error);
    if (error) {
      qDebug().noquote() << u"Pylo: beat grids unreadable (%1)"_s.arg(QString::fromStdString(error.message()));
    } else if (const json::object* map = top.if_object()) {
      if (const json::value* g = map->if_contains("grids"); g && g->is_object()) readGrids(g->get_object(), grids);
      if (const json::value* s = map->if_contains("suspects"); s && s->is_array()) {
        for (const json::value& item : s->get_array()) {
          if (item.is_string()) suspects_.insert(fromJsonString(item.get_string()));
        }
      }
      const json::value* marked = map->if_contains("decoding");
      const json::array* pair = marked ? marked->if_array() : nullptr;
      if (pair && pair->size() == 2 && (*pair)[0].is_string() && wholeNumber((*pair)[1])) {
        const QString id = fromJsonString((*pair)[0].get_string());
        if (suspects_.remove(id)) {
          qDebug().noquote()
              << u"Pylo: %1 was being analysed for its beat as Pylo stopped, twice: not trying it again"_s.arg(id);
          grids.insert(id, BeatGridEntry{*wholeNumber((*pair)[1]), std::nullopt});
        } else {
          qDebug().noquote()
              << u"Pylo: %1 was being analysed for its beat as Pylo last stopped: trying it once more later"_s.arg(id);
          suspects_.insert(id);
        }
      }
    }
  }
  cache_ = grids;
  co_await save();
  co_return grids;
}

QCoro::Task<> FileBeatGridStore::put(QString songId, BeatGridEntry entry) {
  if (!cache_) co_await load();
  cache_->insert(songId, entry);
  suspects_.remove(songId);
  co_await save();
}

QCoro::Task<> FileBeatGridStore::decoding(std::optional<QString> songId, qint64 durationMs) {
  if (songId) {
    decoding_ = std::make_pair(*songId, durationMs);
  } else {
    decoding_.reset();
  }
  co_await save();
}

QByteArray FileBeatGridStore::document() const {
  json::object grids;
  if (cache_) {
    QStringList ids = cache_->keys();
    ids.sort();
    for (const QString& id : std::as_const(ids)) grids[toJsonString(id)] = cache_->value(id).toJson();
  }
  QStringList suspects(suspects_.begin(), suspects_.end());
  suspects.sort();
  json::array suspectList;
  for (const QString& id : std::as_const(suspects)) suspectList.push_back(json::value(toJsonString(id)));
  json::value marked = nullptr;
  if (decoding_) marked = json::array{json::value(toJsonString(decoding_->first)), decoding_->second};
  return writeJsonBytes(json::object{{"v", 1}, {"grids", grids}, {"decoding", marked}, {"suspects", suspectList}});
}

// Each write waits for the one before it, so the file gets the states in their order.
QCoro::Task<> FileBeatGridStore::save() {
  const QString path = path_;
  QByteArray bytes = document();
  const WorkerResult<StorageResult<>> written = co_await WriteTurns::take(path, [path, bytes = std::move(bytes)] {
    return runOffUi([path, bytes] { return fileops::writeFileAtomically(path, bytes); }, u"beat grids"_s);
  });
  if (!written) {
    qDebug().noquote() << u"Pylo: beat grids not kept (%1)"_s.arg(written.error().message);
  } else if (!*written) {
    qDebug().noquote() << u"Pylo: beat grids not kept (%1)"_s.arg(written->error().message);
  }
}

QCoro::Task<Expected<std::optional<BeatGrid>, BeatAnalysisError>> analyseBeat(TrackPtr track) {
  if (!track) co_return std::optional<BeatGrid>{};
  const std::optional<BeatSpan> span = tapBeatWindow(*track);
  if (!span) co_return std::optional<BeatGrid>{};
  const QString path = LocalMediaSource::absolutePath(track->ref);
  if (!QFileInfo::exists(path)) {
    co_return Unexpected{BeatAnalysisError{BeatAnalysisFailure::notThere, u"not there: "_s + path}};
  }
  const auto count = int((span->end - span->start) * 100 / 1000);
  const qint64 start = span->start;
  const WorkerResult<Expected<std::optional<BeatGrid>, QString>> found = co_await runOffUi(
      [path, start, count]() -> Expected<std::optional<BeatGrid>, QString> {
        const Expected<std::vector<float>, QString> levels = readLevels(path, start, count);
        if (!levels) return Unexpected{levels.error()};
        return detectBeatGrid(std::vector<double>(levels->begin(), levels->end()), int(start));
      },
      u"beat grid"_s);
  if (!found) co_return Unexpected{BeatAnalysisError{BeatAnalysisFailure::unreadable, found.error().message}};
  if (!*found) {
    // A file that cannot be decoded stays without a beat rather than being tried in every run.
    qDebug().noquote() << u"Pylo: no beat for %1 (%2)"_s.arg(track->id, found->error());
    co_return std::optional<BeatGrid>{};
  }
  co_return **found;
}

}  // namespace pylo
