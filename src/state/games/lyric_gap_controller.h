#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "domain/games/lyric_gap_round.h"
#include "playback/tune_clip.h"

namespace pylo {

// Where the player is within a question.
enum class LyricGapPhase { listening, asking, answered, over };

// Lyric gap for the games hub: the pool of songs with timed lyrics, the daily and extra
// rounds, each question's line played on the games' clip player (pausing the music until the
// listener asks it back), the picks and the record in the preferences.
class LyricGapController : public QObject {
  Q_OBJECT
 public:
  struct Inputs {
    std::function<TrackList()> tracks;
    std::function<std::optional<LyricGapLyrics>(const Track&)> lyricsOf;
    std::function<std::optional<QString>()> readRecord;
    std::function<void(const QString&)> saveRecord;
    std::function<QString()> salt;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    TimerSource* timers = nullptr;
    // Extra rounds are drawn from this seed; by default a fresh one per controller.
    std::optional<quint64> extraSeed;
  };

  LyricGapController(TuneAudio audio, Inputs inputs, QObject* parent = nullptr);
  ~LyricGapController() override;

  void refreshPool();
  const LyricGapSongs& pool() const { return pool_; }
  const LyricGapStats& stats() const { return stats_; }
  const std::optional<LyricGapRound>& round() const { return round_; }
  LyricGapPhase phase() const { return phase_; }
  bool mainPaused() const { return mainPaused_; }
  bool soundFailed() const { return soundFailed_; }
  int questionIndex() const;
  QString today() const;
  bool enoughSongs() const { return pool_.size() >= lyricGapLeastSongs; }
  bool dailyDone() const { return stats_.dailyDoneOn(today()); }
  std::optional<LyricGapBlock> dailyBlock() const;
  int streak() const { return stats_.streakOn(today()); }

  bool startDaily();
  bool startExtra();
  QCoro::Task<> playLine();
  void revealNow();
  bool pick(const QString& text);
  void next();
  QCoro::Task<> leave();
  QCoro::Task<> resumeMain();
  QCoro::Task<> dispose();

 signals:
  void changed();

 private:
  void begin(LyricGapRound round);
  void finishLeft();
  void save(LyricGapStats stats);
  bool stale(quint64 generation, int question) const;
  QCoro::Task<> pauseMain();
  QCoro::Task<> stopClip();

  TuneAudio audio_;
  Inputs inputs_;
  LyricGapStats stats_;
  LyricGapSongs pool_;
  QHash<QString, std::shared_ptr<const LyricGapSong>> cache_;
  std::optional<LyricGapRound> round_;
  LyricGapPhase phase_ = LyricGapPhase::listening;
  std::unique_ptr<PendingTimer> reveal_;
  bool mainPaused_ = false;
  bool soundFailed_ = false;
  bool disposed_ = false;
  quint64 generation_ = 0;
  quint64 roundSerial_ = 0;
  QSet<QString> avoid_;
  SeededRandom extraRandom_;
};

}  // namespace pylo
