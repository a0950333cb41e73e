#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "domain/games/lyric_gap_lines.h"
#include "domain/games/lyric_gap_questions.h"
#include "domain/games/lyric_gap_round.h"
#include "domain/lyrics/lyrics_parse.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

Track track(const QString& id, qint64 ms = 240000, const QString& title = {}) {
  Track t;
  t.id = id;
  t.sourceId = u"local"_s;
  t.title = title.isEmpty() ? u"Title "_s + id : title;
  t.artist = u"Singer"_s;
  t.durationMs = ms;
  return t;
}

// An LRC file as a user has it, word stamps included.
LyricGapLyrics lrc(const QString& text, qint64 offset = 0) {
  const std::optional<LyricLines> lines = lyrics_text::parseLrc(text);
  EXPECT_TRUE(lines.has_value());
  return LyricGapLyrics{lines.value_or(LyricLines()), offset};
}

QStringList unitTexts(const QList<LyricSegment>& segments) {
  QStringList texts;
  for (const LyricSegment& segment : segments)
    if (segment.kind) texts.append(segment.text + (segment.eligible ? u"*"_s : segment.filler ? u"~"_s : u""_s));
  return texts;
}

TEST(LyricGapLines, UnitsOfLinesInEveryScript) {
  const std::pair<QString, QStringList> cases[] = {
      {u"Don't wake me now"_s, {u"Don't"_s, u"wake*"_s, u"me"_s, u"now"_s}},
      {u"rock-n-roll tonight"_s, {u"rock-n-roll*"_s, u"tonight*"_s}},
      {u"rock - roll"_s, {u"rock*"_s, u"roll*"_s}},
      {u"Oh oh Ooooh lalala"_s, {u"Oh~"_s, u"oh~"_s, u"Ooooh~"_s, u"lalala~"_s}},
      {u"我的爱啊"_s, {u"我"_s, u"的"_s, u"爱*"_s, u"啊~"_s}},
      {u"夢をカタチにするー"_s, {u"夢*"_s, u"を"_s, u"カタチ*"_s, u"にする"_s, u"ー"_s}},
      {u"사랑 해요 1999"_s, {u"사랑*"_s, u"해요*"_s, u"1999"_s}},
  };
  for (const auto& [text, units] : cases) {
    const QList<LyricSegment> segments = lyricSegments(text);
    EXPECT_EQ(unitTexts(segments), units) << text.toStdString();
    QString joined;
    for (const LyricSegment& segment : segments) joined += segment.text;
    EXPECT_EQ(joined, text);
  }
  EXPECT_EQ(lyricSegments(u"rock - roll"_s).size(), 3);
}

TEST(LyricGapLines, TimedLinesGetWindowsAndChorusesCountOnce) {
  const LyricGapLyrics three = lrc(u"[00:01.00]one line here\n[00:05.00]two\n[00:09.00]three"_s);
  EXPECT_FALSE(lyricGapTimed(three));
  const LyricGapLyrics song = lrc(
      u"[00:10.00]<00:10.00>Don't <00:10.40>wake <00:10.80>me <00:11.20>now\n"
      u"[00:14.00]Shadows dancing over the water\n"
      u"plain words between\n"
      u"[00:40.00]Shadows dancing over the water\n"
      u"[00:44.00]Harbour lights are calling me home\n"
      u"[01:20.00]Every morning brings another river\n"_s,
      -11000);
  EXPECT_TRUE(lyricGapTimed(song));
  const QList<LyricGapLine> lines = lyricGapUsableLines(track(u"a"_s, 84000), song);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0].text, u"Don't wake me now"_s);
  EXPECT_EQ(lines[0].start, 0) << "an offset before the song start holds at 0";
  EXPECT_EQ(lines[0].end, 3000);
  EXPECT_EQ(lines[0].candidates, QList<int>{2});
  // Indexes count every stored line, untimed ones too.
  const auto storedAt = [&](const QString& text, qint64 ms) {
    for (int i = 0; i < song.lines.size(); ++i)
      if (song.lines[i].text == text && song.lines[i].startMs == ms) return i;
    return -1;
  };
  EXPECT_EQ(lines[1].index, storedAt(u"Shadows dancing over the water"_s, 14000));
  EXPECT_EQ(lines[1].end - lines[1].start, 12000) << "a window lasts 12 s at most";
  EXPECT_EQ(lines[2].text, u"Harbour lights are calling me home"_s) << "the chorus counts once";
  EXPECT_EQ(lines[2].index, storedAt(lines[2].text, 44000));
  EXPECT_EQ(lines[3].start, 69000);
  EXPECT_EQ(lines[3].end, 74000) << "the last line lasts 5 s";
  // The song ends within the last line's window, and a line in its last 800 ms is never asked.
  EXPECT_EQ(lyricGapUsableLines(track(u"a"_s, 71000), song).last().end, 71000);
  EXPECT_EQ(lyricGapUsableLines(track(u"a"_s, 69500), song).size(), 3);
}

TEST(LyricGapLines, LinesTooLongOrWithoutAUniqueWordAreNotUsable) {
  QString many;
  for (int i = 0; i < 25; ++i) many += u"word%1 "_s.arg(QChar(u'a' + i));
  const auto usableCount = [](const QString& line) {
    const QString text = u"[00:01.00]"_s + line + u"\n[00:04.00]alpha beta gamma delta\n[00:08.00]x y z w\n[00:12.00]q r s t"_s;
    return lyricGapUsableLines(track(u"a"_s), lrc(text)).size();
  };
  EXPECT_EQ(usableCount(u"Oh oh oh yeah"_s), 1);
  EXPECT_EQ(usableCount(u"river and the river"_s), 1);
  EXPECT_EQ(usableCount(many.trimmed()), 1);
  EXPECT_EQ(usableCount(u"silver moonlight over water"_s), 2);
}

LyricGapSongs songs(int count, int linesEach) {
  static const QStringList words = {u"river"_s,  u"harbour"_s, u"lantern"_s, u"morning"_s, u"silver"_s,
                                    u"thunder"_s, u"window"_s,  u"garden"_s,  u"shadow"_s,  u"candle"_s,
                                    u"winter"_s,  u"summer"_s,  u"meadow"_s,  u"ocean"_s,   u"falling"_s};
  LyricGapSongs made;
  int w = 0;
  for (int s = 0; s < count; ++s) {
    QString text;
    for (int l = 0; l < std::max(linesEach, 4); ++l) {
      const QString words4 = l < linesEach ? words[w++ % words.size()] + u" "_s + words[w++ % words.size()] +
                                                 u" across the "_s + words[w++ % words.size()]
                                           : u"la la la"_s;
      text += u"[00:%1.00]"_s.arg(10 + l * 5, 2, 10, QChar(u'0')) + words4 + u"\n"_s;
    }
    made.append(std::make_shared<const LyricGapSong>(std::make_shared<const Track>(track(u"s%1"_s.arg(s))),
                                                     lrc(text)));
  }
  return made;
}

TEST(LyricGapQuestions, SameSeedSameQuestionsWithChoicesInTheAnswersCase) {
  const LyricGapSongs pool = lyricGapPool(songs(6, 2));
  ASSERT_EQ(pool.size(), 6);
  const QList<LyricGapQuestion> first = lyricGapRound(pool, 12345);
  const QList<LyricGapQuestion> again = lyricGapRound(pool, 12345);
  ASSERT_EQ(first.size(), 5);
  for (int i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].track->id, again[i].track->id);
    EXPECT_EQ(first[i].gap, again[i].gap);
    EXPECT_EQ(first[i].choices, again[i].choices);
    EXPECT_EQ(first[i].choices.size(), 4);
    EXPECT_TRUE(first[i].choices.contains(first[i].answer()));
    QSet<QString> keys;
    for (const QString& choice : first[i].choices) keys.insert(lyricGapKey(choice));
    EXPECT_EQ(keys.size(), 4);
    EXPECT_TRUE(first[i].isRight(first[i].answer().toUpper() + u"!"_s));
    EXPECT_EQ(first[i].before() + first[i].answer() + first[i].after(), first[i].line.text);
  }
  EXPECT_EQ(lyricGapCaseLike(u"LOVE"_s, u"heart"_s), u"HEART"_s);
  EXPECT_EQ(lyricGapCaseLike(u"Love"_s, u"hEART"_s), u"Heart"_s);
  EXPECT_EQ(lyricGapCaseLike(u"love"_s, u"Heart"_s), u"heart"_s);
  EXPECT_EQ(lyricGapCaseLike(u"愛"_s, u"Heart"_s), u"Heart"_s);
}

TEST(LyricGapQuestions, EachLineIsAskedOnceAndTheBuildStopsWhenAllMiss) {
  const QList<LyricGapQuestion> four = lyricGapRound(lyricGapPool(songs(4, 1)), 9);
  EXPECT_EQ(four.size(), 4);
  const QList<LyricGapQuestion> one = lyricGapRound(lyricGapPool(songs(1, 6)), 9);
  ASSERT_EQ(one.size(), 5);
  QSet<int> lines;
  for (const LyricGapQuestion& question : one) lines.insert(question.line.index);
  EXPECT_EQ(lines.size(), 5);
  EXPECT_TRUE(lyricGapRound({}, 9).isEmpty());
}

TEST(LyricGapQuestions, ClipWindowsAndDirection) {
  LyricGapQuestion question;
  question.line.start = 1500;
  question.line.end = 4000;
  EXPECT_EQ(question.from(), 0);
  question.line.start = 60000;
  question.line.end = 64000;
  EXPECT_EQ(question.from(), 58000);
  EXPECT_EQ(question.length(), 6000);
  EXPECT_TRUE(lyricGapRtl(u"12 سلام"_s));
  EXPECT_FALSE(lyricGapRtl(u"hello سلام"_s));
}

TEST(LyricGapRecord, ScoresStreaksAndReadsLeniently) {
  LyricGapQuestion question;
  question.line.segments = {LyricSegment{u"river"_s, LyricUnitKind::word, false, true}};
  LyricGapRound daily{QList<LyricGapQuestion>(5, question), true, u"2024-03-04"_s, {}};
  EXPECT_TRUE(daily.pick(u"River"_s));
  EXPECT_TRUE(daily.pick(u"river"_s));
  daily.abandon();
  EXPECT_FALSE(daily.pick(u"river"_s));
  EXPECT_EQ(daily.marks(), (QList<TuneTry>{TuneTry::right, TuneTry::right, TuneTry::wrong, TuneTry::wrong, TuneTry::wrong}));
  LyricGapStats stats = LyricGapStats{}.started(daily);
  EXPECT_TRUE(stats.dailyDoneOn(u"2024-03-04"_s));
  stats = stats.finished(daily);
  EXPECT_EQ(stats.asked, 5);
  EXPECT_EQ(stats.right, 2);
  EXPECT_EQ(stats.streak, 0);

  LyricGapRound three{QList<LyricGapQuestion>(3, question), true, u"2024-03-05"_s, {u"river"_s, u"x"_s, u"river"_s}};
  EXPECT_TRUE(three.won());
  stats = stats.finished(three);
  three.day = u"2024-03-06"_s;
  stats = stats.finished(three);
  EXPECT_EQ(stats.streak, 2);
  EXPECT_EQ(stats.streakOn(u"2024-03-07"_s), 2);
  EXPECT_EQ(stats.streakOn(u"2024-03-08"_s), 0);
  EXPECT_EQ(stats.percent(), 55);  // 6 right of 11, half rounded up

  const LyricGapStats read = LyricGapStats::fromJson(boost::json::parse(
      R"({"played":-1,"asked":5,"right":7,"lastDailyDay":"2024-1-5","lastDailyMarks":["right","skipped","wrong","right","right","right","wrong"]})"));
  EXPECT_EQ(read.played, 0);
  EXPECT_EQ(read.right, 5);
  EXPECT_FALSE(read.lastDailyDay);
  EXPECT_EQ(read.lastDailyMarks, (QList<TuneTry>{TuneTry::right, TuneTry::wrong, TuneTry::right, TuneTry::right}));
  EXPECT_EQ(LyricGapStats::fromText(u"not json"_s), LyricGapStats{});
  EXPECT_EQ(LyricGapStats::fromText(stats.toText()), stats);
  EXPECT_EQ(lyricGapDailySeed(u"salt"_s, u"2024-03-05"_s), lyricGapDailySeed(u"salt"_s, u"2024-03-05"_s));
  EXPECT_NE(lyricGapDailySeed(u"salt"_s, u"2024-03-05"_s), lyricGapDailySeed(u"salt"_s, u"2024-03-06"_s));
}

}  // namespace
}  // namespace pylo
