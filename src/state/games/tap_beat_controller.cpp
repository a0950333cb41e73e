#include "state/games/tap_beat_controller.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>

#include "core/stores/tap_beat_settings.h"
#include "domain/games/seeded_random.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kUsableConf = 0.45;
constexpr qint64 kEndSlackMs = 30;
constexpr qint64 kCalibrationEndMs = 10950;
constexpr int kMostRecentExtras = 20;

bool local(const Track& track) { return track.sourceId == u"local"_s; }

bool analysedAtItsLength(const Track& track, const BeatGrids& grids) {
  const auto found = grids.constFind(track.id);
  return found != grids.constEnd() && found->d == track.durationMs;
}

TrackList sortedById(TrackList songs) {
  std::sort(songs.begin(), songs.end(), [](const TrackPtr& a, const TrackPtr& b) { return a->id < b->id; });
  return songs;
}

}  // namespace

bool usableGrid(const std::optional<BeatGrid>& grid) { return grid && grid->conf >= kUsableConf; }

QString tapBeatSongKey(const Track& track) {
  return track.title.trimmed().toCaseFolded() + u'|' + track.artist.trimmed().toCaseFolded();
}

TrackList tapBeatCandidates(const TrackList& songs, const BeatGrids& grids,
                            const std::function<bool(const TrackPtr&)>& readable) {
  QSet<QString> keys;
  for (const TrackPtr& song : songs) {
    if (analysedAtItsLength(*song, grids)) keys.insert(tapBeatSongKey(*song));
  }
  TrackList open;
  for (const TrackPtr& song : songs) {
    if (!local(*song) || song->durationMs < 60000 || analysedAtItsLength(*song, grids)) continue;
    if (readable && !readable(song)) continue;
    open.append(song);
  }
  TrackList candidates;
  for (const TrackPtr& song : sortedById(open)) {
    const QString key = tapBeatSongKey(*song);
    if (keys.contains(key)) continue;
    keys.insert(key);
    candidates.append(song);
  }
  return candidates;
}

TrackList tapBeatPool(const TrackList& songs, const BeatGrids& grids) {
  TrackList playable;
  for (const TrackPtr& song : songs) {
    if (local(*song) && analysedAtItsLength(*song, grids) && usableGrid(grids.value(song->id).g)) playable.append(song);
  }
  QSet<QString> keys;
  TrackList pool;
  for (const TrackPtr& song : sortedById(playable)) {
    const QString key = tapBeatSongKey(*song);
    if (keys.contains(key)) continue;
    keys.insert(key);
    pool.append(song);
  }
  return pool;
}

TrackPtr tapBeatDaily(const TrackList& pool, const QString& dayKey, const QString& salt) {
  if (pool.isEmpty()) return nullptr;
  const TrackList sorted = sortedById(pool);
  const quint64 index = textSeed(u"tapbeat|"_s + salt + u'|' + dayKey) % quint64(sorted.size());
  return sorted[qsizetype(index)];
}

TapBeatController::TapBeatController(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      random_(deps_.seed != 0 ? deps_.seed : QRandomGenerator::system()->generate64()) {
  if (const std::optional<QString> text = deps_.settings->tapBeatGame()) stats_ = TapBeatStats::fromText(*text);
  if (deps_.audio.clip) connect(deps_.audio.clip.get(), &BeatClip::playingChanged, this, &TapBeatController::changed);
}

TapBeatController::~TapBeatController() { dispose(); }

void TapBeatController::tell() {
  if (!disposed_) emit changed();
}

quint64 TapBeatController::nextRandom() { return random_.next(); }

QString TapBeatController::today() const { return tapDayKey(deps_.clock().date()); }

QCoro::Task<> TapBeatController::load() {
  const QPointer<TapBeatController> alive(this);
  if (!loaded_) {
    BeatGrids grids = co_await deps_.store->load();
    if (!alive) co_return;
    grids_ = std::move(grids);
    loaded_ = true;
  }
  if (disposed_) co_return;
  refreshPool();
  tell();
}

void TapBeatController::refreshPool() {
  const TrackList songs = deps_.songs ? deps_.songs() : TrackList();
  pool_ = tapBeatPool(songs, grids_);
  toAnalyse_.clear();
  for (const TrackPtr& song : tapBeatCandidates(songs, grids_, deps_.readable)) {
    if (!failed_.contains(song->id)) toAnalyse_.append(song);
  }
}

QCoro::Task<> TapBeatController::analyse() {
  if (analysing_ || disposed_) co_return;
  refreshPool();
  const TrackList batch = toAnalyse_.mid(0, analysisBatch);
  if (batch.isEmpty()) co_return;
  const QPointer<TapBeatController> alive(this);
  analysing_ = TapBeatProgress{0, 0, int(batch.size())};
  lastAnalysis_.reset();
  tell();
  int done = 0, found = 0;
  for (const TrackPtr& song : batch) {
    if (!alive || disposed_) co_return;
    co_await deps_.store->decoding(song->id, song->durationMs);
    if (!alive) co_return;
    const Expected<std::optional<BeatGrid>, BeatAnalysisError> grid = co_await deps_.analyser(song);
    if (!alive) co_return;
    if (grid) {
      const BeatGridEntry entry{song->durationMs, *grid};
      co_await deps_.store->put(song->id, entry);
      if (!alive) co_return;
      grids_.insert(song->id, entry);
      if (usableGrid(*grid)) ++found;
    } else {
      qDebug().noquote() << u"Pylo: finding the beat of %1 failed (%2)"_s.arg(song->id, grid.error().message);
      failed_.insert(song->id);
    }
    co_await deps_.store->decoding(std::nullopt);
    if (!alive || disposed_) co_return;
    ++done;
    analysing_ = TapBeatProgress{done, found, int(batch.size())};
    refreshPool();
    tell();
  }
  lastAnalysis_ = analysing_;
  analysing_.reset();
  tell();
}

TrackPtr TapBeatController::dailySong() const {
  if (pool_.isEmpty()) return nullptr;
  if (stats_.lastDailyDay == today() && stats_.lastDailySong) {
    for (const TrackPtr& song : pool_) {
      if (song->id == *stats_.lastDailySong) return song;
    }
  }
  return tapBeatDaily(pool_, today(), deps_.settings->tuneSalt());
}

bool TapBeatController::dailyDone() const { return stats_.dailyDoneOn(today()); }

std::optional<TapBeatBlock> TapBeatController::dailyBlock() const {
  if (pool_.isEmpty()) return TapBeatBlock::noSongs;
  if (dailyDone()) return TapBeatBlock::dailyDone;
  return std::nullopt;
}

int TapBeatController::streak() const { return stats_.streakOn(today()); }

bool TapBeatController::startDaily() {
  if (dailyBlock()) return false;
  const TrackPtr song = dailySong();
  return song && begin(song, true);
}

bool TapBeatController::startExtra() {
  if (pool_.isEmpty()) return false;
  QSet<QString> avoid(recentExtras_.begin(), recentExtras_.end());
  if (const TrackPtr daily = dailySong()) avoid.insert(daily->id);
  TrackList choices;
  for (const TrackPtr& song : pool_) {
    if (!avoid.contains(song->id)) choices.append(song);
  }
  if (choices.isEmpty()) choices = pool_;
  const TrackPtr song = choices[qsizetype(nextRandom() % quint64(choices.size()))];
  recentExtras_.append(song->id);
  const qsizetype keep = std::min<qsizetype>(pool_.size() / 2, kMostRecentExtras);
  while (recentExtras_.size() > keep) recentExtras_.removeFirst();
  return begin(song, false);
}

bool TapBeatController::begin(const TrackPtr& song, bool daily) {
  const std::optional<BeatGrid> grid = grids_.value(song->id).g;
  const std::optional<BeatSpan> span = tapBeatWindow(*song);
  if (!grid || !span) return false;
  finishLeft();
  round_.emplace(daily, today(), *grid, std::max<qint64>(span->start, grid->start), song);
  ++roundSerial_;
  clipHasPlayed_ = false;
  counted_ = false;
  tell();
  return true;
}

bool TapBeatController::stale(quint64 generation, const TapRound* round) const {
  return disposed_ || clipGeneration_ != generation || !round_ || &*round_ != round || round_->finished();
}

QCoro::Task<Expected<void, QString>> TapBeatController::play() {
  if (!round_ || round_->finished()) co_return Expected<void, QString>();
  const QPointer<TapBeatController> alive(this);
  const quint64 generation = ++clipGeneration_;
  const quint64 serial = roundSerial_;
  const TapRound* round = &*round_;
  const auto gone = [&] { return !alive || roundSerial_ != serial || stale(generation, round); };
  co_await pauseMain();
  if (gone()) co_return Expected<void, QString>();
  const Expected<QUrl, QString> uri = co_await deps_.audio.uriOf(round_->track());
  if (gone()) co_return Expected<void, QString>();
  if (!uri) co_return Unexpected{uri.error()};
  const PlayerResult started = co_await deps_.audio.clip->play(*uri, round_->start(), TapRound::clipMs);
  if (gone()) co_return Expected<void, QString>();
  if (!started) co_return Unexpected{started.error().message};
  if (!counted_) {
    counted_ = true;
    save(stats_.started(*round_));
    tell();
  }
  co_return Expected<void, QString>();
}

qint64 TapBeatController::clipPositionMs() const { return deps_.audio.clip ? deps_.audio.clip->positionMs() : 0; }

qint64 TapBeatController::songNow() const {
  const int latency = deps_.audio.outputLatency ? deps_.audio.outputLatency().value_or(0) : 0;
  return clipPositionMs() - latency - calibrationMs().value_or(0);
}

void TapBeatController::tick() {
  if (!round_ || round_->finished() || !counted_) return;
  const bool playing = deps_.audio.clip->playing();
  if (playing) clipHasPlayed_ = true;
  const int missed = round_->advance(songNow());
  if (clipPositionMs() >= round_->start() + TapRound::clipMs - kEndSlackMs || (clipHasPlayed_ && !playing)) {
    round_->finish();
    save(stats_.finished(*round_));
    stopClip();
    tell();
  } else if (missed > 0) {
    tell();
  }
}

std::optional<TapJudgement> TapBeatController::tap() {
  if (!round_ || round_->finished() || !deps_.audio.clip->playing()) return std::nullopt;
  const std::optional<TapJudgement> judged = round_->tap(songNow());
  if (judged) tell();
  return judged;
}

void TapBeatController::leave() {
  stopClip();
  finishLeft();
  tell();
}

void TapBeatController::finishLeft() {
  if (!round_ || round_->finished()) return;
  round_->finish();
  if (counted_) save(stats_.finished(*round_));
}

QCoro::Task<> TapBeatController::pauseMain() {
  if (!deps_.audio.isMainPlaying || !deps_.audio.isMainPlaying()) co_return;
  const QPointer<TapBeatController> alive(this);
  co_await deps_.audio.pauseMainPlayer();
  if (!alive) co_return;
  mainPaused_ = true;
  tell();
}

QCoro::Task<> TapBeatController::resumeMain() {
  if (!mainPaused_) co_return;
  mainPaused_ = false;
  stopClip();
  const QPointer<TapBeatController> alive(this);
  co_await deps_.audio.resumeMainPlayer();
  if (alive) tell();
}

void TapBeatController::stopClip() {
  ++clipGeneration_;
  if (!disposed_ && deps_.audio.clip) deps_.audio.clip->stop();
}

void TapBeatController::save(const TapBeatStats& stats) {
  stats_ = stats;
  deps_.settings->setTapBeatGame(stats.toText());
}

void TapBeatController::dispose() {
  if (disposed_) return;
  finishLeft();
  disposed_ = true;
  ++clipGeneration_;
  if (deps_.audio.clip) {
    disconnect(deps_.audio.clip.get(), nullptr, this, nullptr);
    deps_.audio.clip->dispose();
  }
}

QCoro::Task<Expected<void, QString>> TapBeatController::startCalibration() {
  const QPointer<TapBeatController> alive(this);
  const quint64 generation = ++clipGeneration_;
  calibrationTaps_.clear();
  calibrating_ = true;
  tell();
  co_await pauseMain();
  const auto gone = [&] { return !alive || disposed_ || clipGeneration_ != generation; };
  if (gone()) co_return Expected<void, QString>();
  const Expected<QUrl, QString> track = co_await deps_.audio.clickTrack();
  if (gone()) co_return Expected<void, QString>();
  if (!track) co_return Unexpected{track.error()};
  const PlayerResult started = co_await deps_.audio.clip->play(*track, 0, clickTrackMs);
  if (gone()) co_return Expected<void, QString>();
  if (!started) co_return Unexpected{started.error().message};
  co_return Expected<void, QString>();
}

void TapBeatController::calibrationTap() {
  if (!calibrating_ || !deps_.audio.clip->playing()) return;
  calibrationTaps_.append(clipPositionMs());
  tell();
}

bool TapBeatController::calibrationEnded() const { return calibrating_ && clipPositionMs() >= kCalibrationEndMs; }

qint64 TapBeatController::calibrationPositionMs() const { return clipPositionMs(); }

std::optional<int> TapBeatController::finishCalibration() {
  if (!calibrating_) return std::nullopt;
  calibrating_ = false;
  stopClip();
  const std::optional<int> offset = calibrationOffsetMs(calibrationClickTimes(), calibrationTaps_);
  if (offset) deps_.settings->setTapBeatOffsetMs(offset);
  tell();
  return offset;
}

void TapBeatController::cancelCalibration() {
  if (!calibrating_) return;
  calibrating_ = false;
  stopClip();
  tell();
}

void TapBeatController::resetCalibration() {
  deps_.settings->setTapBeatOffsetMs(std::nullopt);
  tell();
}

std::optional<int> TapBeatController::calibrationMs() const { return deps_.settings->tapBeatOffsetMs(); }

}  // namespace pylo
