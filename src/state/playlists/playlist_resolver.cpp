#include "state/playlists/playlist_resolver.h"

#include <QDateTime>
#include <QRegularExpression>
#include <vector>

#include "core/async/timer_wait.h"
#include "core/util/timer_source.h"
#include "data/catalogue/deezer_preview.h"
#include "state/library/track_memory.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kResults = 5;

ImportedSong asImported(const MissingSong& record) {
  ImportedSong row;
  row.title = record.title;
  row.artist = record.artist;
  row.album = record.album;
  row.durationMs = record.durationMs;
  row.isrc = record.isrc;
  row.source = record.source;
  row.sourceId = record.sourceId;
  row.url = record.url;
  return row;
}

// The resolver's matches leave the ISRC empty: the search does not vouch for it.
CatalogueMatch matchOf(const DeezerTrack& track) {
  return CatalogueMatch{track.id, track.title, track.artist, track.preview, track.art, QString(), track.durationMs};
}

QString normalised(const QString& text) { return text.toLower().simplified(); }

// Whether `inner` stands in `outer` as a run of whole words.
bool liesWithin(const QString& inner, const QString& outer) {
  if (inner.isEmpty() || outer.isEmpty()) return false;
  const QRegularExpression pattern(u"(^|\\W)"_s + QRegularExpression::escape(inner) + u"(\\W|$)"_s,
                                   QRegularExpression::UseUnicodePropertiesOption);
  return pattern.match(outer).hasMatch();
}

std::optional<int> scoreOf(const QString& title, const QString& artist, qint64 durationMs, const DeezerTrack& hit) {
  if (hit.preview.isEmpty()) return std::nullopt;
  const QString hitTitle = normalised(hit.title);
  int score = 0;
  if (hitTitle == title) score = 4;
  else if (liesWithin(title, hitTitle) || liesWithin(hitTitle, title)) score = 2;
  else return std::nullopt;
  if (!artist.isEmpty()) {
    const QString hitArtist = normalised(hit.artist);
    if (hitArtist == artist) score += 4;
    else if (liesWithin(artist, hitArtist) || liesWithin(hitArtist, artist)) score += 3;
    else score -= 4;
  }
  if (durationMs > 0 && hit.durationMs > 0) {
    const qint64 apart = qAbs(durationMs - hit.durationMs);
    if (apart <= 3000) score += 2;
    else if (apart <= 10000) score += 1;
  }
  return score;
}

QString unquoted(const QString& text) { return QString(text).replace(u'"', u' ').trimmed(); }

}  // namespace

struct PlaylistResolver::Work {
  qint64 playlistId = 0;
  QStringList ids;
  qsizetype next = 0;
};

PlaylistResolver::PlaylistResolver(PlaylistsController& playlists, TrackMemory& memory, DeezerApi::Options catalogue,
                                   QNetworkAccessManager* network, QObject* parent)
    : QObject(parent),
      playlists_(playlists),
      memory_(memory),
      api_(std::make_unique<DeezerApi>(std::move(catalogue), network)),
      timers_(&TimerSource::system()) {
  search_ = [api = api_.get()](QString query, int limit) { return api->searchTracks(std::move(query), limit); };
  nowSecs = [] { return QDateTime::currentSecsSinceEpoch(); };
}

PlaylistResolver::~PlaylistResolver() = default;

std::optional<DeezerTrack> PlaylistResolver::pickBest(const ImportedSong& row, const QList<DeezerTrack>& candidates) {
  const QString title = normalised(row.title);
  const QString artist = normalised(row.artist);
  const DeezerTrack* best = nullptr;
  int bestScore = 0;
  for (const DeezerTrack& hit : candidates) {
    const std::optional<int> score = scoreOf(title, artist, row.durationMs, hit);
    if (score && *score > bestScore) {
      best = &hit;
      bestScore = *score;
    }
  }
  if (!best || bestScore < 4) return std::nullopt;
  return *best;
}

QCoro::Task<std::optional<DeezerTrack>> PlaylistResolver::search(ImportedSong row, Stop stop,
                                                                 std::function<void()> onFailed) {
  const QString title = row.title.trimmed();
  if (title.isEmpty()) co_return std::nullopt;
  const QString artist = row.artist.trimmed();
  QStringList queries;
  if (!artist.isEmpty())
    queries << u"artist:\""_s + unquoted(artist) + u"\" track:\""_s + unquoted(title) + u"\""_s;
  queries << unquoted(artist.isEmpty() ? title : artist + u' ' + title);

  for (const QString& query : queries) {
    if (stop()) co_return std::nullopt;
    std::optional<QList<DeezerTrack>> answer = co_await search_(query, kResults);
    if (!answer) {
      if (stop()) co_return std::nullopt;
      co_await restFor(*timers_, kRetry);
      if (stop()) co_return std::nullopt;
      answer = co_await search_(query, kResults);
    }
    if (!answer) {
      if (onFailed) onFailed();
      continue;
    }
    if (auto best = pickBest(row, *answer)) co_return best;
  }
  co_return std::nullopt;
}

QCoro::Task<> PlaylistResolver::fill(qint64 playlistId) {
  while (currentRun_) {
    queued_ = playlistId;
    stopRequested_ = true;
    emit changed();
    const Done running = *currentRun_;
    co_await running;
  }
  if (queued_ && *queued_ != playlistId) co_return;
  co_await run(playlistId);
}

void PlaylistResolver::cancel() {
  stopRequested_ = true;
  emit changed();
}

QCoro::Task<> PlaylistResolver::run(qint64 playlistId) {
  const Done finished;
  currentRun_ = finished;
  stopRequested_ = false;
  active_ = playlistId;
  if (queued_ == playlistId) queued_.reset();

  auto work = std::make_shared<Work>();
  work->playlistId = playlistId;
  for (const QString& id : playlists_.placeholdersIn(playlistId)) {
    const std::optional<MissingSong> record = playlists_.missingFor(id);
    if (!record || !record->deezer) work->ids.append(id);
  }
  total_ = int(work->ids.size());
  done_ = 0;
  found_ = 0;
  emit changed();

  std::vector<QCoro::Task<>> lanes;
  for (int i = 0; i < kLanes; ++i) lanes.push_back(lane(work));
  for (QCoro::Task<>& running : lanes) co_await std::move(running);

  active_.reset();
  emit changed();
  currentRun_.reset();
  Done(finished).complete({});
}

QCoro::Task<> PlaylistResolver::lane(std::shared_ptr<Work> work) {
  while (!stopRequested_ && work->next < work->ids.size()) {
    const QString key = work->ids[work->next++];
    if (const std::optional<MissingSong> record = playlists_.missingFor(key)) {
      const std::optional<DeezerTrack> hit = co_await search(asImported(*record), [this] { return stopRequested_; });
      if (hit && playlists_.missingFor(key)) {
        playlists_.attachDeezer(key, matchOf(*hit));
        ++found_;
      }
    }
    ++done_;
    if (!playlists_.byId(work->playlistId)) stopRequested_ = true;
    emit changed();
    co_await restFor(*timers_, kRest);
  }
}

QCoro::Task<PreviewLookup> PlaylistResolver::findOne(QString placeholderId) {
  const std::optional<MissingSong> record = playlists_.missingFor(placeholderId);
  if (!record) co_return PreviewLookup::none;
  if (record->deezer) co_return PreviewLookup::found;
  bool failed = false;
  const std::optional<DeezerTrack> hit =
      co_await search(asImported(*record), [] { return false; }, [&failed] { failed = true; });
  if (!hit) co_return failed ? PreviewLookup::failed : PreviewLookup::none;
  if (!playlists_.missingFor(placeholderId)) co_return PreviewLookup::none;
  playlists_.attachDeezer(placeholderId, matchOf(*hit));
  co_return PreviewLookup::found;
}

QCoro::Task<std::optional<QString>> PlaylistResolver::previewUri(CatalogueMatch match) {
  if (match.previewUrl.isEmpty() && match.id < 1) co_return std::nullopt;
  DeezerTrack track;
  track.id = match.id;
  track.title = match.title;
  track.artist = match.artist;
  track.preview = match.previewUrl;
  const QString uri = co_await resolvePreviewUri(*api_, deezerPreviewTrack(track), nowSecs());
  if (uri.isEmpty()) co_return std::nullopt;
  co_return uri;
}

QCoro::Task<std::optional<Track>> PlaylistResolver::saveOne(QList<ImportedSong> rows, QString key, qint64 playlistId) {
  if (savingKey_ || rows.isEmpty()) co_return std::nullopt;
  savingKey_ = key;
  emit changed();
  std::optional<Track> saved;
  try {
    for (const ImportedSong& row : rows) {
      const std::optional<DeezerTrack> hit = co_await search(row, [] { return false; });
      if (!hit) continue;
      saved = deezerPreviewTrack(*hit);
      playlists_.addTrack(playlistId, saved->id);
      memory_.remember(std::make_shared<const Track>(*saved));
      break;
    }
  } catch (...) {
    savingKey_.reset();
    emit changed();
    throw;
  }
  savingKey_.reset();
  emit changed();
  co_return saved;
}

}  // namespace pylo
