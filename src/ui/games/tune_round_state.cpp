#include "ui/games/tune_round_state.h"

#include <QPointer>

#include "domain/games/tune_rules.h"
#include "l10n/messages.h"
#include "ui/games/tune_words.h"

namespace pylo {

TuneRoundState::TuneRoundState(TuneGameController& game, std::function<void(const QString&)> failed,
                               std::function<void()> close, QObject* parent)
    : QObject(parent), game_(game), failed_(std::move(failed)), close_(std::move(close)) {
  connect(&game_, &TuneGameController::changed, this, &TuneRoundState::gameChanged);
  connect(&game_.clip(), &TuneClip::playingChanged, this, &TuneRoundState::clipPlayingChanged);
}

QString TuneRoundState::title() const {
  const bool daily = game_.round() && game_.round()->daily;
  return daily ? L::of().gmTodaysSong() : L::of().gmNameThatTune();
}

QVariantList TuneRoundState::tries() const { return game_.round() ? tuneTryCodes(game_.round()->tries) : QVariantList(); }

QString TuneRoundState::triesLabel() const { return tuneTriesLabel(game_.round() ? game_.round()->tries : QList<TuneTry>()); }

int TuneRoundState::step() const { return game_.round() ? game_.round()->step() : 0; }

QString TuneRoundState::playLabel() const { return L::of().gmPlaySeconds(game_.round() ? game_.round()->heard() : 1); }

void TuneRoundState::setGuessText(const QString& text) {
  if (text == guessText_) return;
  guessText_ = text;
  wrong_ = false;
  refreshRows();
  emit changed();
}

void TuneRoundState::setEasyMode(bool on) {
  if (on == easyMode_) return;
  easyMode_ = on;
  wrong_ = false;
  refreshRows();
  emit changed();
}

void TuneRoundState::refreshRows() { rows_ = easyMode_ ? game_.choices() : game_.search(guessText_); }

QVariantList TuneRoundState::rows() const {
  QVariantList shown;
  for (const TrackPtr& track : rows_)
    shown.append(QVariantMap{{QStringLiteral("title"), track->title}, {QStringLiteral("artist"), track->artist}});
  return shown;
}

bool TuneRoundState::noMatch() const { return !easyMode_ && !guessText_.trimmed().isEmpty() && rows_.isEmpty(); }

QString TuneRoundState::skipLabel() const {
  const std::optional<int> adds = game_.round() ? game_.round()->skipAdds() : std::nullopt;
  return adds ? L::of().gmSkipAdds(*adds) : L::of().gmGiveUp();
}

bool TuneRoundState::over() const { return game_.round() && game_.round()->over(); }

bool TuneRoundState::won() const { return game_.round() && game_.round()->won(); }

QString TuneRoundState::headline() const {
  if (!game_.round()) return {};
  const std::optional<int> seconds = game_.round()->secondsNeeded();
  return seconds ? L::of().gmGotIt(*seconds) : L::of().gmMissed();
}

QString TuneRoundState::songTitle() const { return game_.round() ? game_.round()->song.title : QString(); }

QString TuneRoundState::songArtist() const { return game_.round() ? game_.round()->song.artist : QString(); }

QString TuneRoundState::coverPath() const {
  return game_.round() ? game_.round()->song.artPath.value_or(QString()) : QString();
}

QVariantMap TuneRoundState::shareCard() const {
  const std::optional<TuneRound>& round = game_.round();
  if (!round || !round->daily || !round->over()) return {};
  return scoreCardFacts(tuneScoreCard(tuneDayOf(round->day).date(), round->tries, game_.streak()));
}

QString TuneRoundState::streakText() const {
  if (!game_.round() || !game_.round()->daily) return {};
  return L::of().gmStreak(game_.streak());
}

void TuneRoundState::gameChanged() {
  if (over() && !hookPlayed_) {
    hookPlayed_ = true;
    QCoro::Task<> revealing = game_.playHook();
  }
  if (easyMode_) refreshRows();
  emit changed();
}

QCoro::Task<> TuneRoundState::playing() {
  const QPointer<TuneRoundState> alive(this);
  const Expected<void, QString> played = co_await game_.playClip();
  if (alive && !played && failed_) failed_(played.error());
}

void TuneRoundState::play() { QCoro::Task<> started = playing(); }

void TuneRoundState::pick(int row) {
  if (row < 0 || row >= rows_.size()) return;
  const TrackPtr track = rows_[row];
  const bool right = game_.guess(track);
  guessText_.clear();
  wrong_ = !right;
  refreshRows();
  emit changed();
  if (!right && !over()) play();
}

void TuneRoundState::skip() {
  game_.skip();
  wrong_ = false;
  emit changed();
  if (!over()) play();
}

void TuneRoundState::hearAgain() { QCoro::Task<> revealing = game_.playHook(); }

void TuneRoundState::resume() { QCoro::Task<> resuming = game_.resumeMain(); }

void TuneRoundState::close() {
  if (close_) close_();
}

}  // namespace pylo
