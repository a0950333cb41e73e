#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "data/lyrics/lyrics_fetcher.h"

namespace pylo {

class LibrarySettings;
class LyricsStore;

enum class LyricsSearchState { idle, searching, notFound, instrumental };

enum class LyricsLookup { found, instrumental, notFound, skipped, unsynced, keptTimed };

// The two lookups the controller makes, so that tests can answer them.
struct LyricsSources {
  std::function<QCoro::Task<std::optional<LyricsHit>>(Track)> local;
  std::function<QCoro::Task<std::optional<LyricsHit>>(Track)> online;
  std::function<void()> close;

  // Every lookup holds the fetcher until it ends.
  static LyricsSources of(std::shared_ptr<LyricsFetcher> fetcher);
};

// Runs lyrics lookups and decides what the lyrics store keeps: automatically for the song
// that plays (each song once a run), and when the user or the karaoke screen asks. Lyrics the
// user made are kept unless overwriting them is allowed; one lookup per song at a time.
class LyricsController : public QObject {
  Q_OBJECT
 public:
  // An automatic lookup waits this long before asking the service, so that a song skipped
  // at once sends nothing out.
  static constexpr std::chrono::milliseconds onlineWait{3000};

  LyricsController(LyricsSources sources, LibrarySettings& settings, LyricsStore& store,
                   TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~LyricsController() override;

  using StillWanted = std::function<bool()>;
  using ReplaceTimed = std::function<QCoro::Task<std::optional<bool>>()>;

  QCoro::Task<LyricsLookup> autoImport(Track track, StillWanted stillWanted = {});
  QCoro::Task<LyricsLookup> findNow(Track track, ReplaceTimed replaceTimed = {});
  QCoro::Task<LyricsLookup> findSynced(Track track);
  void noteManualEdit(const QString& trackId);

  LyricsSearchState stateFor(const QString& trackId) const { return states_.value(trackId, LyricsSearchState::idle); }
  bool autoImportOn() const;
  bool overwriteManual() const;
  void setAutoImport(bool on);
  void setOverwriteManual(bool on);
  void dispose();

 signals:
  void changed();

 private:
  struct RunOptions {
    bool automatic = false;
    bool needTimings = false;
    bool wantTimings = false;
    ReplaceTimed replaceTimed;
    StillWanted stillWanted;
  };

  QCoro::Task<LyricsLookup> run(Track track, RunOptions options);
  QCoro::Task<LyricsLookup> runSteps(Track track, RunOptions options);
  void setState(const QString& trackId, LyricsSearchState state);
  bool keepTyped(const QString& trackId, bool automatic) const;
  bool storedTimed(const QString& trackId) const;
  // Waits on the controller's timers; a controller that goes away ends its waits at once,
  // so no lookup is left suspended behind it.
  auto pause(std::chrono::milliseconds span);

  LyricsSources sources_;
  LibrarySettings& settings_;
  LyricsStore& store_;
  TimerSource& timers_;
  QHash<QString, LyricsSearchState> states_;
  QSet<QString> tried_;
  QSet<QString> noLyrics_;
  QSet<QString> running_;
  QSet<void*> pauses_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
