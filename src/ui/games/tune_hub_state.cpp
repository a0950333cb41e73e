#include "ui/games/tune_hub_state.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

#include "domain/games/tune_rules.h"
#include "l10n/messages.h"
#include "ui/games/tune_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

TuneHubState::TuneHubState(TuneGameController& game, Hooks hooks, QObject* parent)
    : QObject(parent), game_(game), hooks_(std::move(hooks)) {
  connect(&game_, &TuneGameController::changed, this, &TuneHubState::changed);
}

TuneHubState::~TuneHubState() = default;

QString TuneHubState::tooFewText() const { return L::of().gmTooFew(tuneLeastSongs); }

bool TuneHubState::playedToday() const { return game_.stats().lastDailyDay == game_.today(); }

QVariantList TuneHubState::todayTries() const {
  return playedToday() ? tuneTryCodes(game_.stats().lastDailyTries) : QVariantList();
}

QString TuneHubState::todayTriesLabel() const { return tuneTriesLabel(playedToday() ? game_.stats().lastDailyTries : QList<TuneTry>()); }

QVariantMap TuneHubState::shareCard() const {
  const QList<TuneTry>& tries = game_.stats().lastDailyTries;
  if (!playedToday() || tries.isEmpty()) return {};
  return scoreCardFacts(tuneScoreCard(tuneDayOf(game_.today()).date(), tries, game_.streak()));
}

QStringList TuneHubState::statLines() const {
  const L& l = L::of();
  const TuneStats& stats = game_.stats();
  QStringList lines = {l.gmStreak(game_.streak()), l.gmBestStreak(stats.bestStreak), l.gmPlayed(stats.played)};
  if (stats.won > 0) lines.append(l.gmAverage(tuneAverageSeconds(stats.secondsWon, stats.won)));
  return lines;
}

void TuneHubState::playToday() {
  if (round_) return;
  game_.refreshPool();
  if (game_.startDaily()) openRound();
  emit changed();
}

void TuneHubState::playAnother() {
  if (round_) return;
  game_.refreshPool();
  if (game_.startExtra()) {
    openRound();
  } else if (game_.extraBlock() == TuneBlock::needsInternet && hooks_.toast) {
    hooks_.toast(L::of().gmNeedsInternetMore(), {}, {});
  }
  emit changed();
}

void TuneHubState::retry() {
  game_.refreshPool();
  emit changed();
}

void TuneHubState::openFolders() {
  if (hooks_.openFolders) hooks_.openFolders();
}

void TuneHubState::openRound() {
  const auto failed = [this](const QString& error) {
    qWarning().noquote() << u"Pylo: a game clip did not play ("_s + error + u")"_s;
    if (hooks_.toast) hooks_.toast(L::of().impPreviewFailed(), {}, {});
  };
  round_ = std::make_unique<TuneRoundState>(game_, failed, [this] { closeRound(); });
  QQmlEngine::setObjectOwnership(round_.get(), QQmlEngine::CppOwnership);
  emit roundChanged();
}

void TuneHubState::closeRound() {
  if (!round_) return;
  // The page's bindings still read the state while it goes.
  round_.release()->deleteLater();
  emit roundChanged();
  QCoro::Task<> left = leaving();
}

QCoro::Task<> TuneHubState::leaving() {
  const QPointer<TuneHubState> alive(this);
  co_await game_.leave();
  if (!alive) co_return;
  emit changed();
  TuneGameController* game = &game_;
  if (game_.mainPaused()) offerMusicBack(hooks_.toast, this, [game] { return game->resumeMain(); });
}

void TuneHubState::catalogueReplaced() {
  emit changed();
  if (round_) round_->catalogueReplaced();
}

}  // namespace pylo
