#include "ui/games/tap_beat_state.h"

#include <unicode/numfmt.h>

#include <QDateTime>
#include <QPointer>
#include <cmath>

#include "core/text/icu_text.h"
#include "l10n/messages.h"
#include "state/games/tap_beat_controller.h"
#include "ui/games/tune_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kFrameMs = 16;
constexpr double kPassMark = 0.5;
constexpr qint64 kFirstClickMs = 1000;
constexpr qint64 kClickEveryMs = 600;

}  // namespace

QString tapBeatPercent(const QString& localeName, double accuracy) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createPercentInstance(icu::Locale(localeName.toUtf8().constData()), status));
  if (U_FAILURE(status) || !format) return QString::number(std::lround(accuracy * 100.0)) + u'%';
  format->setMaximumFractionDigits(0);
  icu::UnicodeString out;
  format->format(accuracy, out);
  return icutext::fromIcu(out);
}

QString tapBeatShareText(const L& words, const QDate& day, double accuracy, int combo, int streak) {
  return u"Pylo "_s + words.tbTapTheBeat() + u" · "_s + gameDateText(words.localeName(), day, "MMMd") + u" · "_s +
         tapBeatSquares(accuracy) + u' ' + words.tbAccuracy(tapBeatPercent(words.localeName(), accuracy)) + u" · "_s +
         words.tbBestCombo(combo) + u" · "_s + words.gmStreak(streak);
}

TapBeatState::TapBeatState(std::unique_ptr<TapBeatController> controller, QObject* parent)
    : QObject(parent), controller_(std::move(controller)) {
  frames_.setInterval(kFrameMs);
  connect(&frames_, &QTimer::timeout, this, &TapBeatState::onFrame);
  connect(controller_.get(), &TapBeatController::changed, this, &TapBeatState::follow);
  controller_->load();
}

TapBeatState::~TapBeatState() {
  frames_.stop();
  controller_->dispose();
}

void TapBeatState::follow() {
  emit cardChanged();
  emit roundChanged();
  emit calibrationChanged();
  const std::optional<TapRound>& round = controller_->round();
  if (step_ != Running && (!round || round->finished())) frames_.stop();
}

void TapBeatState::catalogueReplaced() { follow(); }

void TapBeatState::onFrame() {
  if (step_ == Running) {
    if (controller_->calibrationEnded()) finishCalibration();
  } else {
    controller_->tick();
  }
  emit frame();
}

bool TapBeatState::loaded() const { return controller_->loaded(); }
bool TapBeatState::hasSongs() const { return controller_->hasSongs(); }
bool TapBeatState::dailyDone() const { return controller_->dailyDone(); }
bool TapBeatState::mainPaused() const { return controller_->mainPaused(); }

bool TapBeatState::todayScored() const {
  const TapBeatStats& stats = controller_->stats();
  return stats.lastDailyDay == controller_->today() && stats.lastDailyAccuracy.has_value();
}

double TapBeatState::todayAccuracy() const {
  return todayScored() ? *controller_->stats().lastDailyAccuracy / 1000.0 : 0.0;
}

QStringList TapBeatState::figures() const {
  const L& words = L::of();
  const TapBeatStats& stats = controller_->stats();
  QStringList lines{words.gmStreak(controller_->streak()), words.gmBestStreak(stats.bestStreak), words.gmPlayed(stats.played)};
  if (stats.played > 0) lines << words.tbBestAccuracy(tapBeatPercent(words.localeName(), stats.bestAccuracy / 1000.0));
  if (stats.bestCombo > 0) lines << words.tbBestCombo(stats.bestCombo);
  lines << words.tbSongsReady(controller_->pool().size());
  return lines;
}

bool TapBeatState::noneSteady() const {
  const std::optional<TapBeatProgress> last = controller_->lastAnalysis();
  return last && last->found == 0;
}

bool TapBeatState::finding() const { return controller_->analysing().has_value(); }

QString TapBeatState::findingText() const {
  const std::optional<TapBeatProgress> now = controller_->analysing();
  return now ? L::of().tbFinding(now->done, now->total) : QString();
}

double TapBeatState::findingFraction() const {
  const std::optional<TapBeatProgress> now = controller_->analysing();
  return now && now->total > 0 ? double(now->done) / now->total : 0.0;
}

bool TapBeatState::canFindMore() const { return !finding() && controller_->leftToAnalyse() > 0; }

QString TapBeatState::emptyText() const {
  if (finding() || hasSongs()) return {};
  if (controller_->leftToAnalyse() == 0) return L::of().tbNoSongs();
  if (!controller_->lastAnalysis()) return L::of().tbNoBeatsYet();
  return {};
}

QString TapBeatState::findBeatsLabel() const {
  return L::of().tbFindBeats(std::clamp(controller_->leftToAnalyse(), 1, TapBeatController::analysisBatch));
}

std::optional<TapBeatState::Score> TapBeatState::score() const {
  const std::optional<TapRound>& round = controller_->round();
  if (round && round->finished() && round->daily()) {
    return Score{QDate::fromString(round->day(), Qt::ISODate), round->accuracy(), round->bestCombo()};
  }
  if (!todayScored()) return std::nullopt;
  const TapBeatStats& stats = controller_->stats();
  return Score{QDate::fromString(*stats.lastDailyDay, Qt::ISODate), todayAccuracy(), stats.lastDailyCombo.value_or(0)};
}

QString TapBeatState::shareText() const {
  const std::optional<Score> shared = score();
  if (!shared) return {};
  return tapBeatShareText(L::of(), shared->day, shared->accuracy, shared->combo, controller_->streak());
}

double TapBeatState::scoreAccuracy() const { return score() ? score()->accuracy : 0.0; }

QString TapBeatState::scoreAccuracyText() const {
  return score() ? tapBeatPercent(L::of().localeName(), score()->accuracy) : QString();
}

QString TapBeatState::scoreComboText() const { return score() ? L::of().tbBestCombo(score()->combo) : QString(); }

QString TapBeatState::scoreStreakText() const { return score() ? L::of().gmStreak(controller_->streak()) : QString(); }

QString TapBeatState::scoreDate() const {
  return score() ? gameDateText(L::of().localeName(), score()->day, "yMMMd") : QString();
}

bool TapBeatState::roundOpen() const { return controller_->round() && !controller_->round()->finished(); }
bool TapBeatState::roundFinished() const { return controller_->round() && controller_->round()->finished(); }
bool TapBeatState::roundDaily() const { return controller_->round() && controller_->round()->daily(); }

QString TapBeatState::roundTitle() const { return roundDaily() ? L::of().gmTodaysSong() : L::of().tbTapTheBeat(); }

QString TapBeatState::statusLine() const {
  if (judged_ == 0 || !controller_->round()) return L::of().tbListen();
  return L::of().tbCombo(controller_->round()->combo());
}

QString TapBeatState::lastWord() const {
  if (!last_) return {};
  switch (last_->hit) {
    case BeatHit::perfect: return L::of().tbPerfect();
    case BeatHit::good: return L::of().tbGood();
    case BeatHit::miss: return L::of().tbMiss();
  }
  return {};
}

double TapBeatState::progress() const {
  const std::optional<TapRound>& round = controller_->round();
  if (!round) return 0.0;
  return std::clamp(double(controller_->clipPositionMs() - round->start()) / TapRound::clipMs, 0.0, 1.0);
}

double TapBeatState::beatPhase() const {
  const std::optional<TapRound>& round = controller_->round();
  if (!round || !roundOpen()) return 1.0;
  const double period = 60000.0 / round->grid().bpm;
  double phase = std::fmod(double(controller_->clipPositionMs()) - round->grid().first, period);
  if (phase < 0) phase += period;
  return phase / period;
}

double TapBeatState::roundAccuracy() const { return controller_->round() ? controller_->round()->accuracy() : 0.0; }
bool TapBeatState::roundPassed() const { return roundFinished() && roundAccuracy() >= kPassMark; }

QString TapBeatState::accuracyText() const {
  return L::of().tbAccuracy(tapBeatPercent(L::of().localeName(), roundAccuracy()));
}

QStringList TapBeatState::counts() const {
  const std::optional<TapRound>& round = controller_->round();
  if (!round) return {};
  return {QString::number(round->perfect()), L::of().tbPerfect(), QString::number(round->good()), L::of().tbGood(),
          QString::number(round->missed()), L::of().tbMiss()};
}

QString TapBeatState::bestComboText() const {
  return controller_->round() ? L::of().tbBestCombo(controller_->round()->bestCombo()) : QString();
}

QString TapBeatState::streakText() const { return roundDaily() ? L::of().gmStreak(controller_->streak()) : QString(); }

QString TapBeatState::songTitle() const {
  return controller_->round() && controller_->round()->track() ? controller_->round()->track()->title : QString();
}

QString TapBeatState::coverPath() const {
  return controller_->round() && controller_->round()->track() ? controller_->round()->track()->artPath.value_or(QString())
                                                               : QString();
}

QString TapBeatState::songArtist() const {
  return controller_->round() && controller_->round()->track() ? controller_->round()->track()->artist : QString();
}

QString TapBeatState::timingLine() const {
  const std::optional<int> offset = controller_->calibrationMs();
  return offset ? L::of().tbCalibrationNow(*offset) : L::of().tbNotCalibrated();
}

QString TapBeatState::calibrationStatus() const {
  switch (step_) {
    case Ready: return L::of().tbTapWithClicks();
    case Running: return L::of().tbCalibrateTaps(controller_->calibrationTapCount());
    case Done: return L::of().tbCalibrated(finishedOffset_.value_or(0));
    case Failed: return L::of().tbCalibrateFailed();
  }
  return {};
}

bool TapBeatState::canResetTiming() const { return step_ != Running && controller_->calibrationMs().has_value(); }

QString TapBeatState::startLabel() const { return step_ == Ready ? L::of().tbStart() : L::of().commonTryAgain(); }

double TapBeatState::clickPhase() const {
  if (step_ != Running) return 1.0;
  const qint64 q = controller_->calibrationPositionMs() - kFirstClickMs;
  if (q < 0) return 1.0;
  return double(q % kClickEveryMs) / kClickEveryMs;
}

void TapBeatState::analyse() { controller_->analyse(); }

bool TapBeatState::playToday() {
  controller_->refreshPool();
  last_.reset();
  lastHit_ = -1;
  judged_ = 0;
  playError_.clear();
  return controller_->startDaily();
}

bool TapBeatState::playAnother() {
  controller_->refreshPool();
  last_.reset();
  lastHit_ = -1;
  judged_ = 0;
  playError_.clear();
  return controller_->startExtra();
}

void TapBeatState::startRound() {
  [](TapBeatState* self) -> QCoro::Task<> {
    const QPointer<TapBeatState> alive(self);
    const Expected<void, QString> played = co_await self->controller_->play();
    if (!alive) co_return;
    if (!played) {
      self->playError_ = played.error();
      emit self->failure(L::of().tbCouldNotPlay(), played.error());
      emit self->roundChanged();
      co_return;
    }
    if (self->roundOpen() && !self->frames_.isActive()) self->frames_.start();
  }(this);
}

bool TapBeatState::tap() {
  const std::optional<TapJudgement> judged = controller_->tap();
  if (!judged) return false;
  last_ = judged;
  lastHit_ = int(judged->hit);
  ++judged_;
  emit announce(lastWord());
  emit roundChanged();
  return true;
}

void TapBeatState::leaveRound() {
  frames_.stop();
  controller_->leave();
}

void TapBeatState::resumeMain() { controller_->resumeMain(); }

void TapBeatState::startCalibration() {
  step_ = Running;
  emit calibrationChanged();
  [](TapBeatState* self) -> QCoro::Task<> {
    const QPointer<TapBeatState> alive(self);
    const Expected<void, QString> started = co_await self->controller_->startCalibration();
    if (!alive) co_return;
    if (!started) {
      self->controller_->cancelCalibration();
      self->step_ = Ready;
      emit self->calibrationChanged();
      emit self->failure(L::of().tbCouldNotPlay(), started.error());
      co_return;
    }
    if (self->step_ == Running && !self->frames_.isActive()) self->frames_.start();
  }(this);
}

void TapBeatState::calibrationTap() {
  if (step_ == Running) controller_->calibrationTap();
}

void TapBeatState::finishCalibration() {
  frames_.stop();
  finishedOffset_ = controller_->finishCalibration();
  step_ = finishedOffset_ ? Done : Failed;
  emit calibrationChanged();
  emit announce(calibrationStatus());
}

void TapBeatState::resetCalibration() {
  controller_->resetCalibration();
  step_ = Ready;
  emit calibrationChanged();
}

void TapBeatState::leaveCalibration() {
  frames_.stop();
  controller_->cancelCalibration();
  step_ = Ready;
  emit calibrationChanged();
}

}  // namespace pylo
