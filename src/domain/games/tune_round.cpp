#include "domain/games/tune_round.h"

#include "domain/games/tune_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString tuneTryName(TuneTry value) {
  switch (value) {
    case TuneTry::wrong: return u"wrong"_s;
    case TuneTry::skipped: return u"skipped"_s;
    case TuneTry::right: return u"right"_s;
  }
  return {};
}

std::optional<TuneTry> tuneTryNamed(const QString& name) {
  for (const TuneTry value : {TuneTry::wrong, TuneTry::skipped, TuneTry::right})
    if (tuneTryName(value) == name) return value;
  return std::nullopt;
}

int TuneRound::step() const { return std::min(int(tries.size()), tuneTries - 1); }

int TuneRound::heard() const { return tuneClipSteps[step()]; }

bool TuneRound::won() const { return !tries.isEmpty() && tries.last() == TuneTry::right; }

bool TuneRound::over() const { return won() || tries.size() >= tuneTries; }

std::optional<int> TuneRound::skipAdds() const {
  const int count = int(tries.size());
  if (count + 1 >= tuneTries) return std::nullopt;
  return tuneClipSteps[count + 1] - tuneClipSteps[count];
}

std::optional<int> TuneRound::secondsNeeded() const {
  if (!won()) return std::nullopt;
  return tuneClipSteps[tries.size() - 1];
}

bool TuneRound::guess(const Track& track) {
  if (over()) return false;
  const bool right = tuneGuessRight(song, track);
  tries.append(right ? TuneTry::right : TuneTry::wrong);
  return right;
}

void TuneRound::skip() {
  if (!over()) tries.append(TuneTry::skipped);
}

bool tuneGuessRight(const Track& answer, const Track& guess) {
  if (answer.id == guess.id) return true;
  const QString key = tuneKey(answer.title);
  if (key.isEmpty() || key != tuneKey(guess.title)) return false;
  const QString answerArtist = tuneLeadArtist(answer.artist);
  const QString guessArtist = tuneLeadArtist(guess.artist);
  if (answerArtist.isEmpty() || guessArtist.isEmpty()) return true;
  return answerArtist == guessArtist;
}

QString tuneSquares(const QList<TuneTry>& tries, int count) {
  QString squares;
  for (int i = 0; i < count; ++i) {
    if (i >= tries.size()) {
      squares += u"⬜"_s;
      continue;
    }
    switch (tries[i]) {
      case TuneTry::right: squares += u"🟩"_s; break;
      case TuneTry::skipped: squares += u"⬛"_s; break;
      case TuneTry::wrong: squares += u"🟥"_s; break;
    }
  }
  return squares;
}

}  // namespace pylo
