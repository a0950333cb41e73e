#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/games/seeded_random.h"
#include "domain/games/tune_round.h"
#include "domain/games/tune_stats.h"
#include "playback/tune_clip.h"

namespace pylo {

// Runs name that tune for the games hub and its round page: the pool of the library's songs,
// the daily song and the extra rounds, clips that pause the main player (resumed only when
// the listener asks), the tries and the record in the preferences.
class TuneGameController : public QObject {
  Q_OBJECT
 public:
  struct Inputs {
    std::function<TrackList()> librarySongs;
    std::function<std::optional<QString>()> readRecord;
    std::function<void(const QString&)> saveRecord;
    // The installation's salt, made and stored on its first use.
    std::function<QString()> salt;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Extra rounds are drawn from this seed; by default a fresh one per controller.
    std::optional<quint64> extraSeed;
  };

  TuneGameController(TuneAudio audio, Inputs inputs, QObject* parent = nullptr);
  ~TuneGameController() override;

  void refreshPool();
  const TrackList& pool() const { return pool_; }
  bool enoughSongs() const;
  QString today() const;
  bool dailyDone() const;
  int streak() const;
  TrackPtr dailySong() const;
  TrackPtr dailyPlayable() const;
  std::optional<TuneBlock> dailyBlock() const;
  std::optional<TuneBlock> extraBlock() const { return extraBlock_; }
  const TuneStats& stats() const { return stats_; }
  const std::optional<TuneRound>& round() const { return round_; }
  bool mainPaused() const { return mainPaused_; }
  TuneClip& clip() const { return *audio_.clip; }

  // Songs of the whole library matching the typed text, one per song, at most eight.
  TrackList search(const QString& text) const;
  // The round's choices in easy mode, the same every time for one round.
  TrackList choices() const;

  bool startDaily();
  bool startExtra();
  // Errors of resolving or playing the clip reach the caller as their text.
  QCoro::Task<Expected<void, QString>> playClip();
  QCoro::Task<> playHook();
  bool guess(const TrackPtr& track);
  void skip();
  QCoro::Task<> resumeMain();
  // The round page closes: an unfinished round counts as lost.
  QCoro::Task<> leave();
  QCoro::Task<> dispose();

 signals:
  void changed();

 private:
  bool playable(const Track& track) const;
  TrackPtr pickExtra(bool onlyPlayable);
  void begin(TuneRound round);
  void finishLeft();
  void afterTry();
  void save(TuneStats stats);
  QCoro::Task<> pauseMain();
  QCoro::Task<> stopClip();
  // Checks after each wait of a clip request that it is still the one wanted.
  bool stillWanted(quint64 generation, int step) const;
  QCoro::Task<Expected<void, QString>> playFrom(qint64 startMs, qint64 lengthMs, quint64 generation, int step);

  TuneAudio audio_;
  Inputs inputs_;
  TuneStats stats_;
  TrackList pool_;
  std::optional<TuneRound> round_;
  TrackPtr nextExtra_;
  QStringList recentExtras_;
  std::optional<TuneBlock> extraBlock_;
  bool mainPaused_ = false;
  quint64 clipGeneration_ = 0;
  bool disposed_ = false;
  SeededRandom extraRandom_;
};

}  // namespace pylo
