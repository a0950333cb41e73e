#include "core/text/word_joiners.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(WordJoiners, RemovesEveryJoiner) {
  EXPECT_EQ(withoutWordJoiners(u"\u2060\uC0AC\u2060\uB791\u2060"_qs), u"\uC0AC\uB791"_qs);
  EXPECT_EQ(withoutWordJoiners(u"plain"_qs), u"plain"_qs);
}

struct JoinCase {
  const char16_t* text;
  const char16_t* joined;
};

class JoinKoreanTable : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinKoreanTable, JoinsLettersOfKoreanWords) {
  EXPECT_EQ(joinKoreanWords(QString::fromUtf16(GetParam().text)), QString::fromUtf16(GetParam().joined));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinKoreanTable,
                         ::testing::Values(
                             // A two-syllable word after a Latin word and a space: one joiner, none by the space.
                             JoinCase{u"Pylo \uC74C\uC545", u"Pylo \uC74C\u2060\uC545"},
                             JoinCase{u"no hangul here 123", u"no hangul here 123"},
                             // Digits and Latin letters next to syllables are joined both ways.
                             JoinCase{u"3\uACE1", u"3\u2060\uACE1"}, JoinCase{u"\uACE1s", u"\uACE1\u2060s"},
                             // Punctuation gets no joiner on either side.
                             JoinCase{u"\uC0AC\uB791, \uB178\uB798!", u"\uC0AC\u2060\uB791, \uB178\u2060\uB798!"},
                             // Conjoining jamo: a leading consonant starts a syllable, vowel and final continue it.
                             JoinCase{u"\u1100\u1161\u11A8\u1100\u1161", u"\u1100\u1161\u11A8\u2060\u1100\u1161"},
                             // A letter beyond the BMP is a whole code point.
                             JoinCase{u"\U00010400\uAC00", u"\U00010400\u2060\uAC00"},
                             // Already joined texts stay as they are.
                             JoinCase{u"\uC74C\u2060\uC545", u"\uC74C\u2060\uC545"}));

}  // namespace
}  // namespace pylo
