#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

// The result of one try or question; the order is the stored one.
enum class TuneTry { wrong, skipped, right };

QString tuneTryName(TuneTry value);
std::optional<TuneTry> tuneTryNamed(const QString& name);

inline constexpr int tuneTries = 6;
// Try n (from 1) hears step n; the last step is the longest clip.
inline constexpr int tuneClipSteps[tuneTries] = {1, 2, 4, 7, 11, 16};

// Why a round cannot start.
enum class TuneBlock { tooFewSongs, needsInternet, dailyDone };

// One round of name that tune: the answer and the tries so far.
struct TuneRound {
  Track song;
  bool daily = false;
  QString day;
  QList<TuneTry> tries;

  // An index into the clip steps.
  int step() const;
  // Seconds of the clip of the current step.
  int heard() const;
  bool won() const;
  bool over() const;
  // Seconds the next clip adds on a skip now; none on the last try.
  std::optional<int> skipAdds() const;
  // The clip length that won the round.
  std::optional<int> secondsNeeded() const;

  // Judges and records a guess; a round that is over takes none.
  bool guess(const Track& track);
  void skip();
};

// A guess is right for the same song, told by title key and lead artist.
bool tuneGuessRight(const Track& answer, const Track& guess);

// The emoji row of a round: one square per try, outlined ones for tries not used.
QString tuneSquares(const QList<TuneTry>& tries, int count = tuneTries);

}  // namespace pylo
