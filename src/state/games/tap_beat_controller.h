#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/games/beat_grid_store.h"
#include "domain/games/seeded_random.h"
#include "domain/games/tap_round.h"
#include "playback/games/beat_clip.h"

namespace pylo {

class TapBeatSettings;

// Why today's round cannot start.
enum class TapBeatBlock { noSongs, dailyDone };

// Progress of an analysis: songs finished, songs with a usable grid, songs in it.
struct TapBeatProgress {
  int done = 0;
  int found = 0;
  int total = 0;
  bool operator==(const TapBeatProgress&) const = default;
};

using BeatAnalyser = std::function<QCoro::Task<Expected<std::optional<BeatGrid>, BeatAnalysisError>>(TrackPtr)>;

// A grid steady enough to play.
bool usableGrid(const std::optional<BeatGrid>& grid);
// The key under which two copies of a song count as one.
QString tapBeatSongKey(const Track& track);
// Songs that can still be analysed: local, a minute or longer, readable, not analysed at
// their duration, one per song key (and none whose key is analysed already), by id.
TrackList tapBeatCandidates(const TrackList& songs, const BeatGrids& grids,
                            const std::function<bool(const TrackPtr&)>& readable);
// Playable songs: local, analysed with a usable grid, one per song key, by id.
TrackList tapBeatPool(const TrackList& songs, const BeatGrids& grids);
// The day's song: the same all day on one installation.
TrackPtr tapBeatDaily(const TrackList& pool, const QString& dayKey, const QString& salt);

// The state of tap the beat behind its card and pages: analysis, song choice, rounds
// against the clip player, calibration and the record. `changed` tells every change.
class TapBeatController : public QObject {
  Q_OBJECT
 public:
  static constexpr int analysisBatch = 12;
  static constexpr int clickTrackMs = 11000;

  struct Deps {
    BeatAudio audio;
    std::function<TrackList()> songs;
    std::shared_ptr<TapBeatSettings> settings;
    std::shared_ptr<BeatGridStore> store;
    BeatAnalyser analyser = analyseBeat;
    std::function<bool(const TrackPtr&)> readable;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    quint64 seed = 0;  // of the extra rounds' picks; 0 takes one from the system
  };

  explicit TapBeatController(Deps deps, QObject* parent = nullptr);
  ~TapBeatController() override;

  QCoro::Task<> load();
  void refreshPool();
  QCoro::Task<> analyse();

  bool loaded() const { return loaded_; }
  const TrackList& pool() const { return pool_; }
  bool hasSongs() const { return !pool_.isEmpty(); }
  int leftToAnalyse() const { return int(toAnalyse_.size()); }
  std::optional<TapBeatProgress> analysing() const { return analysing_; }
  std::optional<TapBeatProgress> lastAnalysis() const { return lastAnalysis_; }
  TrackPtr dailySong() const;
  bool dailyDone() const;
  std::optional<TapBeatBlock> dailyBlock() const;
  int streak() const;
  const TapBeatStats& stats() const { return stats_; }
  QString today() const;

  bool startDaily();
  bool startExtra();
  const std::optional<TapRound>& round() const { return round_; }
  bool mainPaused() const { return mainPaused_; }
  qint64 clipPositionMs() const;

  // Plays the round's clip; an error when the song cannot be resolved or loaded.
  QCoro::Task<Expected<void, QString>> play();
  void tick();
  std::optional<TapJudgement> tap();
  void leave();
  QCoro::Task<> resumeMain();
  void dispose();

  QCoro::Task<Expected<void, QString>> startCalibration();
  bool calibrating() const { return calibrating_; }
  void calibrationTap();
  int calibrationTapCount() const { return int(calibrationTaps_.size()); }
  bool calibrationEnded() const;
  qint64 calibrationPositionMs() const;
  std::optional<int> finishCalibration();
  void cancelCalibration();
  void resetCalibration();
  std::optional<int> calibrationMs() const;

 signals:
  void changed();

 private:
  bool begin(const TrackPtr& song, bool daily);
  void finishLeft();
  QCoro::Task<> pauseMain();
  void save(const TapBeatStats& stats);
  qint64 songNow() const;
  bool stale(quint64 generation, const TapRound* round) const;
  void stopClip();
  void tell();
  quint64 nextRandom();

  Deps deps_;
  TapBeatStats stats_;
  BeatGrids grids_;
  TrackList pool_;
  TrackList toAnalyse_;
  bool loaded_ = false;
  bool disposed_ = false;
  std::optional<TapRound> round_;
  quint64 roundSerial_ = 0;
  bool mainPaused_ = false;
  quint64 clipGeneration_ = 0;
  bool clipHasPlayed_ = false;
  bool counted_ = false;
  QStringList recentExtras_;
  std::optional<TapBeatProgress> analysing_;
  std::optional<TapBeatProgress> lastAnalysis_;
  QSet<QString> failed_;
  bool calibrating_ = false;
  QList<qint64> calibrationTaps_;
  SeededRandom random_;
};

}  // namespace pylo
