#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "domain/games/lyric_gap_lines.h"
#include "domain/games/seeded_random.h"

namespace pylo {

// One library song with its lyrics; its usable lines are cut once, on first use.
class LyricGapSong {
 public:
  LyricGapSong(TrackPtr track, LyricGapLyrics lyrics) : track_(std::move(track)), lyrics_(std::move(lyrics)) {}

  const Track& track() const { return *track_; }
  const TrackPtr& trackPtr() const { return track_; }
  const LyricGapLyrics& lyrics() const { return lyrics_; }
  const QList<LyricGapLine>& lines() const;

 private:
  TrackPtr track_;
  LyricGapLyrics lyrics_;
  mutable std::optional<QList<LyricGapLine>> lines_;
};

using LyricGapSongs = QList<std::shared_ptr<const LyricGapSong>>;

// A possible wrong choice: a candidate unit of some line.
struct LyricGapWord {
  QString surface;
  QString key;
  QString group;
  int length = 0;
};

// Which unit of a line is missing, and the four texts offered for it.
struct LyricGapQuestion {
  TrackPtr track;
  LyricGapLine line;
  int gap = 0;
  QStringList choices;

  // The clip starts 2 s before the line and ends with its window.
  qint64 from() const;
  qint64 length() const;
  QString before() const;
  QString after() const;
  QString answer() const { return line.segments[gap].text; }
  bool isRight(const QString& pick) const;
};

// The local songs with usable lines, one per song, sorted by id.
LyricGapSongs lyricGapPool(const LyricGapSongs& songs);
QList<LyricGapWord> lyricGapLexicon(const LyricGapSongs& songs);
QString lyricGapGroupOf(const LyricSegment& segment);
std::optional<QStringList> lyricGapDistractors(const QString& answer, const QString& group,
                                               const QList<LyricGapWord>& lexicon, SeededRandom& random,
                                               const QSet<QString>& lineKeys);
// `word` written in the letter case of `answer`.
QString lyricGapCaseLike(const QString& answer, const QString& word);
std::optional<LyricGapQuestion> lyricGapQuestion(const LyricGapSong& song, const LyricGapLine& line,
                                                 const QList<LyricGapWord>& lexicon, SeededRandom& random);
// Up to five questions, the same for the same pool, seed and songs to avoid.
QList<LyricGapQuestion> lyricGapRound(const LyricGapSongs& songs, quint64 seed, const QSet<QString>& avoid = {});
bool lyricGapRtl(const QString& text);

}  // namespace pylo
