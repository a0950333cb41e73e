#include "ui/games/lyric_gap_states.h"

#include <QPointer>
#include <QQmlEngine>

#include "domain/games/tune_rules.h"
#include "l10n/messages.h"
#include "ui/games/tune_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString blankGap = u"_____"_s;

}  // namespace

QString lyricGapMarksLabel(const QList<TuneTry>& marks) {
  if (marks.isEmpty()) return L::of().gmSquaresNoTries();
  return L::of().lgScore(marks.count(TuneTry::right), marks.size());
}

QString lyricGapShareText(const QDate& day, const QList<TuneTry>& marks, int streak) {
  const L& l = L::of();
  return u"Pylo "_s + l.lgLyricGap() + u" · "_s + gameDateText(l.localeName(), day, "MMMd") + u" · "_s +
         tuneSquares(marks, int(marks.size())) + u" · "_s + lyricGapMarksLabel(marks) + u" · "_s + l.gmStreak(streak);
}

GameScoreCard lyricGapScoreCard(const QDate& day, const QList<TuneTry>& marks, int streak) {
  return GameScoreCard{marks, int(marks.size()), L::of().lgLyricGap(), day, streak, lyricGapMarksLabel(marks),
                       u"pylo_lyric_gap"_s, lyricGapShareText(day, marks, streak)};
}

LyricGapRoundState::LyricGapRoundState(LyricGapController& game, std::function<void()> close, QObject* parent)
    : QObject(parent), game_(game), close_(std::move(close)) {
  connect(&game_, &LyricGapController::changed, this, &LyricGapRoundState::changed);
}

const LyricGapQuestion* LyricGapRoundState::shown() const {
  if (!game_.round() || game_.round()->questions.isEmpty()) return nullptr;
  return &game_.round()->questions[game_.questionIndex()];
}

bool LyricGapRoundState::answered() const { return game_.phase() == LyricGapPhase::answered; }

QString LyricGapRoundState::title() const {
  return game_.round() && game_.round()->daily ? L::of().lgTodaysLines() : L::of().lgLyricGap();
}

QString LyricGapRoundState::phase() const {
  switch (game_.phase()) {
    case LyricGapPhase::listening: return u"listening"_s;
    case LyricGapPhase::asking: return u"asking"_s;
    case LyricGapPhase::answered: return u"answered"_s;
    case LyricGapPhase::over: return u"over"_s;
  }
  return {};
}

QVariantList LyricGapRoundState::marks() const { return game_.round() ? tuneTryCodes(game_.round()->marks()) : QVariantList(); }

int LyricGapRoundState::count() const { return game_.round() ? int(game_.round()->questions.size()) : 0; }

QString LyricGapRoundState::marksLabel() const {
  return lyricGapMarksLabel(game_.round() ? game_.round()->marks() : QList<TuneTry>());
}

QString LyricGapRoundState::lineOf() const { return L::of().lgLineOf(game_.questionIndex() + 1, count()); }

QString LyricGapRoundState::songTitle() const { return shown() ? shown()->track->title : QString(); }

QString LyricGapRoundState::songArtist() const { return shown() ? shown()->track->artist : QString(); }

QString LyricGapRoundState::coverPath() const { return shown() ? shown()->track->artPath.value_or(QString()) : QString(); }

QString LyricGapRoundState::before() const { return shown() ? shown()->before() : QString(); }

QString LyricGapRoundState::gapText() const {
  if (!shown()) return {};
  return answered() ? shown()->answer() : blankGap;
}

QString LyricGapRoundState::after() const { return shown() ? shown()->after() : QString(); }

QString LyricGapRoundState::lineLabel() const {
  const LyricGapQuestion* question = shown();
  if (!question) return {};
  if (answered()) return question->line.text;
  QStringList parts;
  for (const QString& part : {question->before().trimmed(), L::of().lgBlank(), question->after().trimmed()})
    if (!part.isEmpty()) parts.append(part);
  return parts.join(u' ');
}

bool LyricGapRoundState::rtl() const { return shown() && lyricGapRtl(shown()->line.text); }

bool LyricGapRoundState::pickedRight() const {
  const LyricGapQuestion* question = shown();
  const qsizetype index = game_.questionIndex();
  return question && answered() && index < game_.round()->picks.size() && question->isRight(game_.round()->picks[index]);
}

QString LyricGapRoundState::verdict() const {
  if (!shown()) return {};
  if (!answered()) return L::of().lgPick();
  return pickedRight() ? L::of().lgRight() : L::of().lgWas(shown()->answer());
}

QVariantList LyricGapRoundState::choices() const {
  const LyricGapQuestion* question = shown();
  QVariantList shownChoices;
  if (!question) return shownChoices;
  const qsizetype index = game_.questionIndex();
  const QString picked = answered() && index < game_.round()->picks.size() ? game_.round()->picks[index] : QString();
  for (const QString& choice : question->choices) {
    QString state = u"open"_s;
    QString label = choice;
    if (answered()) {
      if (question->isRight(choice)) {
        state = u"right"_s;
        label = L::of().lgChoiceRight(choice);
      } else if (choice == picked) {
        state = u"wrong"_s;
        label = L::of().lgChoiceWrong(choice);
      } else {
        state = u"other"_s;
      }
    }
    shownChoices.append(QVariantMap{{u"text"_s, choice}, {u"state"_s, state}, {u"label"_s, label}});
  }
  return shownChoices;
}

QString LyricGapRoundState::nextLabel() const {
  return game_.round() && game_.round()->over() ? L::of().lgSeeResult() : L::of().lgNext();
}

QString LyricGapRoundState::score() const {
  return game_.round() ? L::of().lgScore(game_.round()->right(), game_.round()->questions.size()) : QString();
}

QVariantMap LyricGapRoundState::shareCard() const {
  const std::optional<LyricGapRound>& round = game_.round();
  if (!round || !round->daily || game_.phase() != LyricGapPhase::over) return {};
  return scoreCardFacts(lyricGapScoreCard(tuneDayOf(round->day).date(), round->marks(), game_.streak()));
}

bool LyricGapRoundState::won() const { return game_.round() && game_.round()->won(); }

QString LyricGapRoundState::streakText() const {
  return game_.round() && game_.round()->daily ? L::of().gmStreak(game_.streak()) : QString();
}

void LyricGapRoundState::play() { QCoro::Task<> playing = game_.playLine(); }

void LyricGapRoundState::pick(int choice) {
  const LyricGapQuestion* question = shown();
  if (!question || choice < 0 || choice >= question->choices.size()) return;
  game_.pick(question->choices[choice]);
}

void LyricGapRoundState::resume() { QCoro::Task<> resuming = game_.resumeMain(); }

void LyricGapRoundState::close() {
  if (close_) close_();
}

LyricGapCardState::LyricGapCardState(LyricGapController& game, Hooks hooks, QObject* parent)
    : QObject(parent), game_(game), hooks_(std::move(hooks)) {
  connect(&game_, &LyricGapController::changed, this, &LyricGapCardState::changed);
}

LyricGapCardState::~LyricGapCardState() = default;

QString LyricGapCardState::tooFewText() const {
  return L::of().lgTooFew(lyricGapLeastSongs) + u' ' + L::of().lgHave(game_.pool().size());
}

QString LyricGapCardState::howTo() const { return L::of().lgHowTo(L::of().setAutoLyrics(), L::of().menuFindLyrics()); }

bool LyricGapCardState::playedToday() const { return game_.stats().lastDailyDay == game_.today(); }

QVariantList LyricGapCardState::todayMarks() const {
  return playedToday() ? tuneTryCodes(game_.stats().lastDailyMarks) : QVariantList();
}

QVariantMap LyricGapCardState::shareCard() const {
  const QList<TuneTry>& marks = game_.stats().lastDailyMarks;
  if (!playedToday() || marks.isEmpty()) return {};
  return scoreCardFacts(lyricGapScoreCard(tuneDayOf(game_.today()).date(), marks, game_.streak()));
}

QString LyricGapCardState::todayMarksLabel() const {
  return lyricGapMarksLabel(playedToday() ? game_.stats().lastDailyMarks : QList<TuneTry>());
}

QStringList LyricGapCardState::statLines() const {
  const L& l = L::of();
  const LyricGapStats& stats = game_.stats();
  QStringList lines = {l.gmStreak(game_.streak()), l.gmBestStreak(stats.bestStreak), l.gmPlayed(stats.played)};
  if (const std::optional<int> percent = stats.percent()) lines.append(l.lgOverall(*percent));
  return lines;
}

void LyricGapCardState::playToday() {
  if (round_) return;
  game_.refreshPool();
  started(game_.startDaily(), true);
}

void LyricGapCardState::playAnother() {
  if (round_) return;
  game_.refreshPool();
  started(game_.startExtra(), false);
}

void LyricGapCardState::started(bool started, bool daily) {
  if (started) {
    round_ = std::make_unique<LyricGapRoundState>(game_, [this] { closeRound(); });
    QQmlEngine::setObjectOwnership(round_.get(), QQmlEngine::CppOwnership);
    emit roundChanged();
  } else if (game_.enoughSongs() && (!daily || !game_.dailyDone()) && hooks_.toast) {
    // Enough songs, but none of their lines could make a question.
    hooks_.toast(L::of().lgTooFew(lyricGapLeastSongs), {}, {});
  }
  emit changed();
}

void LyricGapCardState::openSettings() {
  if (hooks_.openSettings) hooks_.openSettings();
}

void LyricGapCardState::closeRound() {
  if (!round_) return;
  round_.release()->deleteLater();
  emit roundChanged();
  QCoro::Task<> left = leaving();
}

QCoro::Task<> LyricGapCardState::leaving() {
  const QPointer<LyricGapCardState> alive(this);
  co_await game_.leave();
  if (!alive) co_return;
  emit changed();
  LyricGapController* game = &game_;
  if (game_.mainPaused()) offerMusicBack(hooks_.toast, this, [game] { return game->resumeMain(); });
}

void LyricGapCardState::catalogueReplaced() {
  emit changed();
  if (round_) round_->catalogueReplaced();
}

}  // namespace pylo
