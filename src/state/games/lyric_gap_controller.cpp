#include "state/games/lyric_gap_controller.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>

#include "domain/games/tune_rules.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 revealDelayMs = 300;
constexpr quint64 extraSeedBound = quint64(1) << 31;

}  // namespace

LyricGapController::LyricGapController(TuneAudio audio, Inputs inputs, QObject* parent)
    : QObject(parent),
      audio_(std::move(audio)),
      inputs_(std::move(inputs)),
      extraRandom_(inputs_.extraSeed.value_or(QRandomGenerator::global()->generate64())) {
  if (!inputs_.timers) inputs_.timers = &TimerSource::system();
  stats_ = LyricGapStats::fromText(inputs_.readRecord ? inputs_.readRecord() : std::nullopt);
  refreshPool();
}

LyricGapController::~LyricGapController() = default;

void LyricGapController::refreshPool() {
  LyricGapSongs songs;
  QSet<QString> live;
  for (const TrackPtr& track : inputs_.tracks ? inputs_.tracks() : TrackList()) {
    if (track->sourceId != u"local"_s || !inputs_.lyricsOf) continue;
    std::optional<LyricGapLyrics> lyrics = inputs_.lyricsOf(*track);
    if (!lyrics || !lyricGapTimed(*lyrics)) continue;
    live.insert(track->id);
    std::shared_ptr<const LyricGapSong>& cached = cache_[track->id];
    // Lines are cut again only when the lyrics, their offset or the song's record changed.
    const bool same = cached && cached->trackPtr() == track && cached->lyrics().offset == lyrics->offset &&
                      cached->lyrics().source && cached->lyrics().source == lyrics->source;
    if (!same) cached = std::make_shared<const LyricGapSong>(track, std::move(*lyrics));
    songs.append(cached);
  }
  for (auto it = cache_.begin(); it != cache_.end();) it = live.contains(it.key()) ? std::next(it) : cache_.erase(it);
  pool_ = lyricGapPool(songs);
}

int LyricGapController::questionIndex() const {
  if (!round_ || round_->questions.isEmpty()) return 0;
  int index = int(round_->picks.size());
  if (phase_ == LyricGapPhase::answered || phase_ == LyricGapPhase::over) --index;
  return std::clamp(index, 0, int(round_->questions.size()) - 1);
}

QString LyricGapController::today() const { return tuneDayKey(inputs_.clock()); }

std::optional<LyricGapBlock> LyricGapController::dailyBlock() const {
  if (!enoughSongs()) return LyricGapBlock::tooFewSongs;
  if (dailyDone()) return LyricGapBlock::dailyDone;
  return std::nullopt;
}

bool LyricGapController::startDaily() {
  if (dailyBlock()) return false;
  const QString day = today();
  QList<LyricGapQuestion> questions = lyricGapRound(pool_, lyricGapDailySeed(inputs_.salt(), day));
  if (questions.isEmpty()) return false;
  begin(LyricGapRound{std::move(questions), true, day, {}});
  return true;
}

bool LyricGapController::startExtra() {
  if (!enoughSongs()) return false;
  QList<LyricGapQuestion> questions = lyricGapRound(pool_, extraRandom_.below(extraSeedBound), avoid_);
  if (questions.isEmpty()) return false;
  for (const LyricGapQuestion& question : questions) avoid_.insert(question.track->id);
  if (avoid_.size() > pool_.size() / 2) avoid_.clear();
  begin(LyricGapRound{std::move(questions), false, today(), {}});
  return true;
}

void LyricGapController::begin(LyricGapRound round) {
  finishLeft();
  reveal_.reset();
  round_ = std::move(round);
  ++roundSerial_;
  phase_ = LyricGapPhase::listening;
  soundFailed_ = false;
  save(stats_.started(*round_));
  emit changed();
}

void LyricGapController::finishLeft() {
  if (!round_ || round_->over()) return;
  round_->abandon();
  save(stats_.finished(*round_));
}

void LyricGapController::save(LyricGapStats stats) {
  stats_ = std::move(stats);
  if (inputs_.saveRecord) inputs_.saveRecord(stats_.toText());
}

bool LyricGapController::stale(quint64 generation, int question) const {
  return disposed_ || generation != generation_ || !round_ || questionIndex() != question;
}

QCoro::Task<> LyricGapController::pauseMain() {
  if (!audio_.isMainPlaying || !audio_.isMainPlaying()) co_return;
  const QPointer<LyricGapController> alive(this);
  co_await audio_.pauseMainPlayer();
  if (!alive || disposed_) co_return;
  mainPaused_ = true;
  emit changed();
}

QCoro::Task<> LyricGapController::playLine() {
  if (!round_ || phase_ == LyricGapPhase::over) co_return;
  const int index = questionIndex();
  const LyricGapQuestion question = round_->questions[index];
  const quint64 generation = ++generation_;
  const quint64 serial = roundSerial_;
  reveal_.reset();
  const QPointer<LyricGapController> alive(this);
  const auto outOfDate = [&] { return !alive || serial != roundSerial_ || stale(generation, index); };
  const auto failed = [&](const QString& error) {
    if (outOfDate()) return;
    qDebug().noquote() << u"Pylo: a Lyric gap line could not play ("_s + error + u")"_s;
    soundFailed_ = true;
    revealNow();
    emit changed();
  };
  co_await pauseMain();
  if (outOfDate()) co_return;
  if (!audio_.uriOf) co_return failed(u"no way to play a song"_s);
  const Expected<QUrl, QString> uri = co_await audio_.uriOf(question.track);
  if (outOfDate()) co_return;
  if (!uri) co_return failed(uri.error());
  const PlayerResult played = co_await audio_.clip->play(*uri, question.from(), question.length());
  if (outOfDate()) co_return;
  if (!played) co_return failed(played.error().message);
  if (phase_ != LyricGapPhase::listening) co_return;
  reveal_ = inputs_.timers->start(std::chrono::milliseconds(question.length() + revealDelayMs), [this] { revealNow(); });
}

void LyricGapController::revealNow() {
  reveal_.reset();
  if (disposed_ || phase_ != LyricGapPhase::listening) return;
  phase_ = LyricGapPhase::asking;
  emit changed();
}

bool LyricGapController::pick(const QString& text) {
  if (!round_ || phase_ != LyricGapPhase::asking) return false;
  const bool right = round_->pick(text);
  phase_ = LyricGapPhase::answered;
  if (round_->over()) save(stats_.finished(*round_));
  emit changed();
  return right;
}

void LyricGapController::next() {
  if (!round_ || phase_ != LyricGapPhase::answered) return;
  QCoro::Task<> stopping = stopClip();
  soundFailed_ = false;
  if (round_->over()) {
    phase_ = LyricGapPhase::over;
    emit changed();
    return;
  }
  phase_ = LyricGapPhase::listening;
  emit changed();
  QCoro::Task<> playing = playLine();
}

QCoro::Task<> LyricGapController::stopClip() {
  ++generation_;
  reveal_.reset();
  if (!disposed_) co_await audio_.clip->stop();
}

QCoro::Task<> LyricGapController::leave() {
  finishLeft();
  if (round_) phase_ = LyricGapPhase::over;
  const QPointer<LyricGapController> alive(this);
  co_await stopClip();
  if (alive && !disposed_) emit changed();
}

QCoro::Task<> LyricGapController::resumeMain() {
  if (!mainPaused_) co_return;
  mainPaused_ = false;
  const QPointer<LyricGapController> alive(this);
  co_await stopClip();
  if (!alive) co_return;
  if (audio_.resumeMainPlayer) co_await audio_.resumeMainPlayer();
  if (alive && !disposed_) emit changed();
}

QCoro::Task<> LyricGapController::dispose() {
  if (disposed_) co_return;
  disposed_ = true;
  ++generation_;
  reveal_.reset();
  finishLeft();
  co_await audio_.clip->dispose();
}

}  // namespace pylo
