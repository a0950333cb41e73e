#include "state/games/tune_game_controller.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include "core/text/fuzzy_match.h"
#include "domain/games/tune_rules.h"
#include "domain/games/tune_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int searchLimit = 8;
constexpr int recentExtrasCap = 30;
constexpr qint64 hookMs = 15000;

bool inList(const TrackList& tracks, const QString& id) {
  return std::any_of(tracks.cbegin(), tracks.cend(), [&](const TrackPtr& track) { return track->id == id; });
}

}  // namespace

TuneGameController::TuneGameController(TuneAudio audio, Inputs inputs, QObject* parent)
    : QObject(parent),
      audio_(std::move(audio)),
      inputs_(std::move(inputs)),
      extraRandom_(inputs_.extraSeed.value_or(QRandomGenerator::global()->generate64())) {
  stats_ = TuneStats::fromText(inputs_.readRecord ? inputs_.readRecord() : std::nullopt);
  refreshPool();
}

TuneGameController::~TuneGameController() = default;

void TuneGameController::refreshPool() {
  pool_ = tunePool(inputs_.librarySongs ? inputs_.librarySongs() : TrackList());
  if (nextExtra_ && !inList(pool_, nextExtra_->id)) nextExtra_.reset();
}

bool TuneGameController::enoughSongs() const { return pool_.size() >= tuneLeastSongs; }

QString TuneGameController::today() const { return tuneDayKey(inputs_.clock()); }

bool TuneGameController::dailyDone() const { return stats_.dailyDoneOn(today()); }

int TuneGameController::streak() const { return stats_.streakOn(today()); }

TrackPtr TuneGameController::dailySong() const {
  if (!enoughSongs()) return nullptr;
  const QString day = today();
  if (stats_.lastDailyDay == day && stats_.lastDailySong) {
    for (const TrackPtr& track : pool_)
      if (track->id == *stats_.lastDailySong) return track;
  }
  return tuneDaily(pool_, day, inputs_.salt());
}

TrackPtr TuneGameController::dailyPlayable() const {
  const TrackPtr song = dailySong();
  if (!song || playable(*song)) return song;
  return tuneDailyOffline(pool_, today(), inputs_.salt(), [this](const Track& track) { return playable(track); });
}

std::optional<TuneBlock> TuneGameController::dailyBlock() const {
  if (!enoughSongs()) return TuneBlock::tooFewSongs;
  if (dailyDone()) return TuneBlock::dailyDone;
  if (!dailyPlayable()) return TuneBlock::needsInternet;
  return std::nullopt;
}

// Only the library's own files play here; cloud songs wait for their downloads.
bool TuneGameController::playable(const Track& track) const { return track.sourceId == u"local"_s; }

TrackList TuneGameController::search(const QString& text) const {
  const QString query = text.trimmed();
  if (query.isEmpty()) return {};
  TrackList found;
  QSet<QString> seen;
  for (const TrackPtr& track : inputs_.librarySongs ? inputs_.librarySongs() : TrackList()) {
    if (track->title.trimmed().isEmpty() || !fuzzyMatchAny({track->title, track->artist}, query)) continue;
    const QString key = tuneSongKey(*track);
    if (seen.contains(key)) continue;
    seen.insert(key);
    found.append(track);
    if (found.size() >= searchLimit) break;
  }
  return found;
}

TrackList TuneGameController::choices() const {
  if (!round_) return {};
  const TrackPtr song = std::make_shared<const Track>(round_->song);
  return tuneChoices(pool_, song, tuneChoiceSeed(inputs_.salt(), round_->day, round_->song));
}

TrackPtr TuneGameController::pickExtra(bool onlyPlayable) {
  QSet<QString> excluded(recentExtras_.cbegin(), recentExtras_.cend());
  if (const TrackPtr daily = dailySong()) excluded.insert(daily->id);
  if (stats_.lastDailyDay == today() && stats_.lastDailySong) excluded.insert(*stats_.lastDailySong);
  TrackList candidates;
  TrackList fresh;
  for (const TrackPtr& track : pool_) {
    if (onlyPlayable && !playable(*track)) continue;
    candidates.append(track);
    if (!excluded.contains(track->id)) fresh.append(track);
  }
  const TrackList& from = fresh.isEmpty() ? candidates : fresh;
  if (from.isEmpty()) return nullptr;
  return from[qsizetype(extraRandom_.below(quint64(from.size())))];
}

bool TuneGameController::startDaily() {
  if (dailyBlock()) return false;
  const TrackPtr song = dailyPlayable();
  if (!song) return false;
  begin(TuneRound{*song, true, today(), {}});
  return true;
}

bool TuneGameController::startExtra() {
  extraBlock_.reset();
  if (!enoughSongs()) return false;
  TrackPtr song = nextExtra_ && playable(*nextExtra_) ? nextExtra_ : pickExtra(true);
  if (!song) {
    extraBlock_ = TuneBlock::needsInternet;
    emit changed();
    return false;
  }
  nextExtra_.reset();
  recentExtras_.append(song->id);
  if (recentExtras_.size() > std::min<qsizetype>(pool_.size() / 2, recentExtrasCap)) recentExtras_.removeFirst();
  begin(TuneRound{*song, false, today(), {}});
  return true;
}

void TuneGameController::begin(TuneRound round) {
  finishLeft();
  round_ = std::move(round);
  save(stats_.started(*round_));
  emit changed();
}

void TuneGameController::finishLeft() {
  if (!round_ || round_->over()) return;
  while (!round_->over()) round_->skip();
  save(stats_.finished(*round_));
}

void TuneGameController::save(TuneStats stats) {
  stats_ = std::move(stats);
  if (inputs_.saveRecord) inputs_.saveRecord(stats_.toText());
}

QCoro::Task<> TuneGameController::pauseMain() {
  if (!audio_.isMainPlaying || !audio_.isMainPlaying()) co_return;
  const QPointer<TuneGameController> alive(this);
  co_await audio_.pauseMainPlayer();
  if (!alive || disposed_) co_return;
  mainPaused_ = true;
  emit changed();
}

bool TuneGameController::stillWanted(quint64 generation, int step) const {
  return !disposed_ && generation == clipGeneration_ && round_ && !round_->over() && round_->step() == step;
}

QCoro::Task<Expected<void, QString>> TuneGameController::playClip() {
  if (!round_ || round_->over()) co_return Expected<void, QString>();
  const quint64 generation = ++clipGeneration_;
  const int step = round_->step();
  const qint64 start = tuneClipStart(round_->song);
  const qint64 length = qint64(round_->heard()) * 1000;
  co_return co_await playFrom(start, length, generation, step);
}

QCoro::Task<> TuneGameController::playHook() {
  if (!round_) co_return;
  const quint64 generation = ++clipGeneration_;
  co_await playFrom(tuneHookStart(round_->song), hookMs, generation, -1);
}

// The reveal passes step -1: it plays on a round that is over.
QCoro::Task<Expected<void, QString>> TuneGameController::playFrom(qint64 startMs, qint64 lengthMs,
                                                                  quint64 generation, int step) {
  const QPointer<TuneGameController> alive(this);
  const QString songId = round_->song.id;
  const auto wanted = [&] {
    if (!alive || disposed_ || generation != clipGeneration_ || !round_ || round_->song.id != songId) return false;
    return step < 0 || stillWanted(generation, step);
  };
  co_await pauseMain();
  if (!wanted()) co_return Expected<void, QString>();
  if (!audio_.uriOf) co_return Expected<void, QString>(Unexpected{u"no way to play a song"_s});
  const Expected<QUrl, QString> uri = co_await audio_.uriOf(std::make_shared<const Track>(round_->song));
  if (!wanted()) co_return Expected<void, QString>();
  if (!uri) co_return Expected<void, QString>(Unexpected{uri.error()});
  const PlayerResult played = co_await audio_.clip->play(*uri, startMs, lengthMs);
  if (!played && alive) co_return Expected<void, QString>(Unexpected{played.error().message});
  co_return Expected<void, QString>();
}

QCoro::Task<> TuneGameController::stopClip() {
  ++clipGeneration_;
  if (!disposed_) co_await audio_.clip->stop();
}

bool TuneGameController::guess(const TrackPtr& track) {
  if (!round_ || round_->over() || !track) return false;
  QCoro::Task<> stopping = stopClip();
  const bool right = round_->guess(*track);
  afterTry();
  return right;
}

void TuneGameController::skip() {
  if (!round_ || round_->over()) return;
  QCoro::Task<> stopping = stopClip();
  round_->skip();
  afterTry();
}

void TuneGameController::afterTry() {
  if (round_->over()) save(stats_.finished(*round_));
  emit changed();
}

QCoro::Task<> TuneGameController::resumeMain() {
  if (!mainPaused_) co_return;
  mainPaused_ = false;
  const QPointer<TuneGameController> alive(this);
  co_await stopClip();
  if (!alive) co_return;
  if (audio_.resumeMainPlayer) co_await audio_.resumeMainPlayer();
  if (alive && !disposed_) emit changed();
}

QCoro::Task<> TuneGameController::leave() {
  const QPointer<TuneGameController> alive(this);
  co_await stopClip();
  if (!alive) co_return;
  finishLeft();
  if (!disposed_) emit changed();
}

QCoro::Task<> TuneGameController::dispose() {
  if (disposed_) co_return;
  disposed_ = true;
  ++clipGeneration_;
  finishLeft();
  // The main player stays paused: only the listener resumes it.
  co_await audio_.clip->dispose();
}

}  // namespace pylo
