#include "core/text/fuzzy_match.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct MatchCase {
  const char16_t* text;
  const char16_t* query;
  bool matches;
};

class FuzzyMatchTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FuzzyMatchTable, MatchesAsTabled) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(fuzzyMatch(QString::fromUtf16(c.text), QString::fromUtf16(c.query)), c.matches)
      << QString::fromUtf16(c.text).toStdString() << " / " << QString::fromUtf16(c.query).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzyMatchTable,
    ::testing::Values(
        // Substring of the whole text, whatever the case.
        MatchCase{u"The Beatles", u"beat", true}, MatchCase{u"The Beatles", u"E BEA", true},
        // One edit for 4 to 6 letters, at the start of a word.
        MatchCase{u"The Beatles", u"beatls", true}, MatchCase{u"The Beatles", u"baetles", true},
        // Three letters allow no edit.
        MatchCase{u"The Beatles", u"btl", false}, MatchCase{u"The Beatles", u"bae", false},
        // Two edits from seven letters on.
        MatchCase{u"Stairway to Heaven", u"stariwya", true}, MatchCase{u"Stairway to Heaven", u"strwayy", false},
        // Edits only against the beginning of a word; an exact piece may sit anywhere.
        MatchCase{u"Unforgettable", u"gettable", true}, MatchCase{u"Unforgettable", u"gettablx", false},
        // Every query word must match some word of the text.
        MatchCase{u"Bohemian Rhapsody", u"rapsody bohemain", true},
        MatchCase{u"Bohemian Rhapsody", u"rapsody queen", false},
        // Spaces only: empty after trimming, matches nothing.
        MatchCase{u"abc", u"   ", false}, MatchCase{u"abc", u"", false},
        // Not a substring, but each query word is contained.
        MatchCase{u"abc", u"a-b", true},
        // Separators only: matches any text with a word, no text without one.
        MatchCase{u"abc", u"--", true}, MatchCase{u"!!", u"--", false}, MatchCase{u"", u"x", false},
        // Word joiners are invisible to matching, in text and query.
        MatchCase{u"\uC0AC\u2060\uB791", u"\uC0AC\uB791", true},
        MatchCase{u"\uC0AC\uB791 \uB178\uB798", u"\uB178\u2060\uB798", true},
        // Letters from U+00C0 on are word letters; case folds beyond ASCII.
        MatchCase{u"Mötley Crüe", u"MÖTLEY", true}, MatchCase{u"Mötley Crüe", u"crue", true}, MatchCase{u"Mötley Crüe", u"crux", false},
        MatchCase{u"Mötley Crüe", u"motley", true},  // one substitution in six letters
        // Apostrophes and hyphens split words.
        MatchCase{u"Don't Stop Me Now", u"t stop", true}, MatchCase{u"Don't Stop", u"dont", true}, MatchCase{u"Don't Stop", u"dnot", false}));

TEST(FuzzyMatch, TranspositionCountsOnce) {
  // Four letters allow one edit: a swap of neighbours is one.
  EXPECT_TRUE(fuzzyMatch(u"abcd", u"abdc"));
  EXPECT_FALSE(fuzzyMatch(u"abcd", u"badc"));
}

TEST(FuzzyMatch, LongQueryWordsAreComparedWholly) {
  const QString word(80, u'a');
  QString typo = word;
  typo[40] = u'b';
  EXPECT_TRUE(fuzzyMatch(word, typo));
  typo[10] = u'b';
  typo[70] = u'b';
  EXPECT_FALSE(fuzzyMatch(word, typo));
}

TEST(FuzzyMatch, AnyJoinsTrimmedNonEmptyFields) {
  EXPECT_TRUE(fuzzyMatchAny({u"  Abbey Road "_qs, u""_qs, u"The Beatles"_qs}, u"road the"));
  EXPECT_FALSE(fuzzyMatchAny({u"  "_qs, u""_qs}, u"--"));
  EXPECT_FALSE(fuzzyMatchAny({}, u"a"));
}

TEST(FuzzyMatch, PreparedQueryAndTextsGiveTheSameAnswers) {
  const FuzzyQuery query(u"beatls");
  EXPECT_FALSE(query.isEmpty());
  EXPECT_TRUE(query.matches(FuzzyText(u"The Beatles")));
  EXPECT_FALSE(query.matches(FuzzyText(u"Queen")));
  EXPECT_TRUE(FuzzyQuery(u" \u2060 ").isEmpty());
}

TEST(TypoBudget, GrowsWithLength) {
  const int expected[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
  for (int length = 0; length < 10; ++length) EXPECT_EQ(typoBudget(length), expected[length]) << length;
}

}  // namespace
}  // namespace pylo
