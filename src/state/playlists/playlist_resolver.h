#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "data/catalogue/deezer_api.h"
#include "domain/library/track.h"
#include "domain/playlists/imported_playlist.h"

namespace pylo {

class PlaylistsController;
class TimerSource;
class TrackMemory;

enum class PreviewLookup { found, none, failed };

// Looks placeholders up in the music catalogue and keeps the best hit on their records, so that
// they can be previewed: whole playlists in three lanes, or one placeholder on demand. Every
// change of its state tells the listeners (`changed`).
class PlaylistResolver : public QObject {
  Q_OBJECT
 public:
  // The catalogue's track search: none when the request failed.
  using Search = std::function<QCoro::Task<std::optional<QList<DeezerTrack>>>(QString query, int limit)>;
  using Stop = std::function<bool()>;

  static constexpr int kLanes = 3;
  static constexpr std::chrono::milliseconds kRest{150};
  static constexpr std::chrono::milliseconds kRetry{5000};

  // Over a catalogue client of its own, on `network` when given.
  PlaylistResolver(PlaylistsController& playlists, TrackMemory& memory, DeezerApi::Options catalogue = {},
                   QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
  ~PlaylistResolver() override;

  // Replaces the catalogue's search, for tests.
  void setSearch(Search search) { search_ = std::move(search); }
  void setTimers(TimerSource& timers) { timers_ = &timers; }
  std::function<qint64()> nowSecs;

  // State
  std::optional<qint64> activePlaylistId() const { return active_; }
  std::optional<qint64> queuedPlaylistId() const { return queued_; }
  int total() const { return total_; }
  int done() const { return done_; }
  int found() const { return found_; }
  bool stopRequested() const { return stopRequested_; }
  bool stopping() const { return stopRequested_ && active_.has_value(); }
  bool running() const { return currentRun_.has_value(); }
  const std::optional<QString>& savingKey() const { return savingKey_; }

  // Fills every unmatched placeholder of the playlist; ends when this request has run or a
  // newer one took its place.
  QCoro::Task<> fill(qint64 playlistId);
  void cancel();
  QCoro::Task<PreviewLookup> findOne(QString placeholderId);
  // The playable address of a stored match, or none.
  QCoro::Task<std::optional<QString>> previewUri(CatalogueMatch match);
  // Appends the first catalogue hit of the rows to the playlist; none while another save runs.
  QCoro::Task<std::optional<Track>> saveOne(QList<ImportedSong> rows, QString key, qint64 playlistId);

  static std::optional<DeezerTrack> pickBest(const ImportedSong& row, const QList<DeezerTrack>& candidates);
  // The catalogue search of one row: the field query when there is an artist, then the plain one.
  QCoro::Task<std::optional<DeezerTrack>> search(ImportedSong row, Stop stop, std::function<void()> onFailed = {});

 signals:
  void changed();

 private:
  struct Work;
  QCoro::Task<> run(qint64 playlistId);
  QCoro::Task<> lane(std::shared_ptr<Work> work);
  QCoro::Task<std::optional<QList<DeezerTrack>>> ask(QString query, Stop stop);

  PlaylistsController& playlists_;
  TrackMemory& memory_;
  std::unique_ptr<DeezerApi> api_;
  Search search_;
  TimerSource* timers_;

  std::optional<qint64> active_;
  std::optional<qint64> queued_;
  int total_ = 0;
  int done_ = 0;
  int found_ = 0;
  bool stopRequested_ = false;
  std::optional<Done> currentRun_;
  std::optional<QString> savingKey_;
};

}  // namespace pylo
