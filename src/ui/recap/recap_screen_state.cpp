#include "ui/recap/recap_screen_state.h"

#include <QDateTime>
#include <QQuickItem>
#include <algorithm>
#include <chrono>

#include "l10n/messages.h"
#include "ui/recap/recap_words.h"

namespace pylo {

namespace {

// Going back early in a slide goes to the one before; later the slide starts over.
constexpr double kRestartAfter = 0.2;

}  // namespace

RecapScreenState::RecapScreenState(RecapInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  if (!inputs_.timers) inputs_.timers = &TimerSource::system();
  if (!inputs_.nowMs) inputs_.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
  if (inputs_.compute) data_ = inputs_.compute();
  word();
  startStrip(0);
}

RecapScreenState::~RecapScreenState() = default;

double RecapScreenState::progress() const {
  if (pausedAt_ >= 0) return double(pausedAt_) / kSlideMs;
  if (!timer_) return 0;
  const qint64 elapsed = inputs_.nowMs() - startedAt_;
  return std::clamp(double(elapsed) / kSlideMs, 0.0, 1.0);
}

int RecapScreenState::progressLeftMs() const {
  return running() ? int(std::max<qint64>(0, kSlideMs - std::llround(progressFrom_ * kSlideMs))) : 0;
}

QString RecapScreenState::shareLabel() const { return exporting_ ? L::of().stExporting() : L::of().commonShare(); }

QString RecapScreenState::shareText() const {
  return L::of().rcShareText(recap_words::scopeLabel(inputs_.locale ? inputs_.locale() : UiLocale{}, inputs_.scope));
}

void RecapScreenState::show(int i) {
  const int shown = std::clamp(i, 0, kSlides - 1);
  const bool moved = shown != slide_;
  slide_ = shown;
  pausedAt_ = -1;
  if (onSummary())
    stopStrip();
  else
    startStrip(0);
  if (moved) emit slideChanged();
}

void RecapScreenState::next() {
  if (!onSummary()) show(slide_ + 1);
}

void RecapScreenState::prev() {
  if (progress() > kRestartAfter)
    show(slide_);
  else
    show(slide_ - 1);
}

void RecapScreenState::pause() {
  if (!timer_) return;
  pausedAt_ = std::clamp<qint64>(inputs_.nowMs() - startedAt_, 0, kSlideMs);
  timer_.reset();
  progressFrom_ = double(pausedAt_) / kSlideMs;
  emit progressChanged();
}

void RecapScreenState::resume() {
  if (pausedAt_ < 0) return;
  const qint64 elapsed = pausedAt_;
  pausedAt_ = -1;
  startStrip(elapsed);
}

void RecapScreenState::startStrip(qint64 elapsedMs) {
  startedAt_ = inputs_.nowMs() - elapsedMs;
  progressFrom_ = double(elapsedMs) / kSlideMs;
  ++turn_;
  timer_ = inputs_.timers->start(std::chrono::milliseconds(kSlideMs - elapsedMs), [this] {
    timer_.reset();
    next();
  });
  emit progressChanged();
}

void RecapScreenState::stopStrip() {
  timer_.reset();
  progressFrom_ = 0;
  ++turn_;
  emit progressChanged();
}

void RecapScreenState::share(QQuickItem* card) {
  if (exporting_) return;
  runShare(card);
}

QCoro::Task<> RecapScreenState::runShare(QPointer<QQuickItem> card) {
  setExporting(true);
  QPointer<RecapScreenState> alive(this);
  const QString text = shareText();
  const Expected<void, Failure> done =
      inputs_.exportCard ? co_await inputs_.exportCard(card, text) : Expected<void, Failure>();
  if (!alive) co_return;
  if (!done && inputs_.failed)
    inputs_.failed(done.error(), [alive, card] {
      if (alive) alive->share(card);
    });
  setExporting(false);
}

void RecapScreenState::setExporting(bool on) {
  if (exporting_ == on) return;
  exporting_ = on;
  emit exportingChanged();
}

void RecapScreenState::catalogueReplaced() {
  word();
  emit exportingChanged();
}

void RecapScreenState::word() {
  const L& l = L::of();
  const UiLocale locale = inputs_.locale ? inputs_.locale() : UiLocale{};
  header_ = l.rcScopeRecap(recap_words::scopeLabel(locale, inputs_.scope));
  slides_ = recap_words::slides(l, locale, inputs_.scope, data_);
  summary_ = recap_words::summary(l, locale, inputs_.scope, data_);
  emit textsChanged();
}

}  // namespace pylo
