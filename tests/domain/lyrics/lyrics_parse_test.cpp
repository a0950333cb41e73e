#include "domain/lyrics/lyrics_parse.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace lyrics_text;

// "text@ms" for a timed line, "text" for an untimed one, joined with "|".
QString shown(const std::optional<LyricLines>& lines) {
  if (!lines) return u"<none>"_s;
  QStringList parts;
  for (const LyricLine& line : *lines)
    parts.append(line.startMs ? line.text + u'@' + QString::number(*line.startMs) : line.text);
  return parts.join(u'|');
}

struct TextCase {
  const char* name;
  QString input;
  QString expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class LrcRules : public testing::TestWithParam<TextCase> {};

TEST_P(LrcRules, ReadAsWritten) { EXPECT_EQ(shown(parseLrc(GetParam().input)), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Lyrics, LrcRules,
    testing::Values(
        TextCase{"fraction_one_digit", u"[01:02.5]a"_s, u"a@62500"_s},
        TextCase{"fraction_two_digits", u"[01:02.05]a"_s, u"a@62050"_s},
        TextCase{"fraction_three_digits", u"[01:02.005]a"_s, u"a@62005"_s},
        TextCase{"no_fraction", u"[01:02]a"_s, u"a@62000"_s},
        TextCase{"colon_before_fraction", u"[1:02:50]a"_s, u"a@62500"_s},
        TextCase{"seconds_past_59", u"[0:75]a"_s, u"a@75000"_s},
        TextCase{"three_digit_minutes_dropped", u"[100:00]a\n[0:01]b"_s, u"b@1000"_s},
        TextCase{"two_stamps_repeat_and_sort", u"[0:05]x\n[0:00][0:10]Hello\n[0:07]y"_s,
                 u"Hello@0|x@5000|y@7000|Hello@10000"_s},
        TextCase{"stamps_with_spaces_between", u"  [0:01] [0:02]  hi"_s, u"hi@1000|hi@2000"_s},
        TextCase{"positive_offset_not_below_zero", u"[offset:+500]\n[0:00.30]a\n[0:02]b"_s, u"a@0|b@1500"_s},
        TextCase{"negative_offset_later", u"[0:01]a\n[offset:-500]"_s, u"a@1500"_s},
        TextCase{"later_offset_tag_wins", u"[offset:100]\n[offset:200]\n[0:01]a"_s, u"a@800"_s},
        TextCase{"offset_line_dropped_with_text", u"[offset:0] words\n[0:01]a"_s, u"a@1000"_s},
        TextCase{"offset_tag_any_case", u"[OFFSET: 250 ]\n[0:01]a"_s, u"a@750"_s},
        // Offsets at the integer limits are held, so the subtraction cannot overflow.
        TextCase{"offset_at_lowest_integer", u"[offset:-9223372036854775808]\n[0:01]a"_s, u"a@4611686018427388903"_s},
        TextCase{"offset_at_highest_integer", u"[offset:9223372036854775807]\n[0:01]a"_s, u"a@0"_s},
        TextCase{"offset_past_the_integers", u"[offset:-99999999999999999999]\n[0:01]a"_s, u"a@4611686018427388903"_s},
        TextCase{"metadata_dropped", u"[ti:Song]\n[ar:Someone]\n[0:01]a"_s, u"a@1000"_s},
        TextCase{"untimed_kept_before_timed", u"[0:03]b\nplain\n[0:00]a"_s, u"plain|a@0|b@3000"_s},
        TextCase{"bracket_heading_dropped", u"[Chorus]\n[0:01]a"_s, u"a@1000"_s},
        TextCase{"word_stamps_removed", u"[0:01]<0:01.10> one <0:01.50> two"_s, u"one two@1000"_s},
        TextCase{"inner_stamp_removed", u"[0:01]one [0:02] two"_s, u"one two@1000"_s},
        TextCase{"single_space_kept", u"[0:01]a\tb"_s, u"a\tb@1000"_s},
        TextCase{"pause_marker_no_line", u"[0:01]a\n[0:05]\n[0:06]b"_s, u"a@1000|b@6000"_s},
        TextCase{"only_pause_markers", u"[0:01]\n[0:05]  "_s, u"<none>"_s},
        TextCase{"byte_order_mark_is_space", u"\uFEFF[0:01]a"_s, u"a@1000"_s},
        TextCase{"crlf_and_cr_breaks", u"[0:01]a\r\n[0:02]b\r[0:03]c"_s, u"a@1000|b@2000|c@3000"_s},
        TextCase{"arabic_indic_digits_are_no_stamp", u"[\u0660\u0661:\u0660\u0662]a"_s, u"<none>"_s},
        TextCase{"empty_text", u""_s, u"<none>"_s}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(LyricsParse, AFileNameChoosesTheReaderWhateverItsCase) {
  EXPECT_EQ(shown(parseImport(u"SONG.LRC"_s, u"[0:01]a"_s)), u"a@1000"_s);
  EXPECT_EQ(shown(parseImport(u"song.XmL"_s, u"<tt><body><p begin=\"1s\">a</p></body></tt>"_s)), u"a@1000"_s);
  EXPECT_EQ(shown(parseImport(u"song.txt"_s, u"[0:01]a"_s)), u"[0:01]a"_s);
  EXPECT_EQ(shown(parseImport(u"song"_s, u"  one \n\n two\r\n"_s)), u"one|two"_s);
  EXPECT_EQ(shown(parseImport(u"x.txt"_s, u" \n\t"_s)), u"<none>"_s);
}

TEST(LyricsParse, FreeTextIsLrcOnlyWithAStamp) {
  EXPECT_TRUE(hasLrcStamp(u"intro [01:23] x"_s));
  EXPECT_FALSE(hasLrcStamp(u"[1:2] x"_s));
  EXPECT_EQ(shown(fromRawText(u"\n[00:01.00]a\n"_s)), u"a@1000"_s);
  EXPECT_EQ(shown(fromRawText(u"[Verse]\nline"_s)), u"[Verse]|line"_s);
  EXPECT_EQ(shown(fromRawText(u"   "_s)), u"<none>"_s);
}

struct TimeCase {
  const char* name;
  QString expression;
  TtmlRates rates;
  std::optional<qint64> ms;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TtmlTimes : public testing::TestWithParam<TimeCase> {};

TEST_P(TtmlTimes, ReadAsMilliseconds) {
  EXPECT_EQ(parseTtmlTime(GetParam().expression, GetParam().rates), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(
    Lyrics, TtmlTimes,
    testing::Values(TimeCase{"seconds_unit", u"12.5s"_s, {}, 12500}, TimeCase{"plain_seconds", u" 12.5 "_s, {}, 12500},
                    TimeCase{"minutes_unit", u"1.5m"_s, {}, 90000}, TimeCase{"hours_unit", u"1h"_s, {}, 3600000},
                    TimeCase{"milliseconds_unit", u"250ms"_s, {}, 250}, TimeCase{"frames_default", u"15f"_s, {}, 500},
                    TimeCase{"ticks", u"5000t"_s, {30, 1, 10000}, 500},
                    TimeCase{"leading_point", u".5s"_s, {}, 500},
                    TimeCase{"minutes_seconds", u"01:02.5"_s, {}, 62500},
                    TimeCase{"hours_minutes_seconds", u"1:00:00"_s, {}, 3600000},
                    TimeCase{"frames_field", u"00:00:01:15"_s, {}, 1500},
                    TimeCase{"sub_frames", u"00:00:00:01.1"_s, {10, 2, 1}, 150},
                    TimeCase{"too_long", u"1000001h"_s, {}, std::nullopt},
                    TimeCase{"a_word", u"soon"_s, {}, std::nullopt},
                    TimeCase{"arabic_indic_digits", u"\u0661\u0662s"_s, {}, std::nullopt},
                    TimeCase{"empty", u""_s, {}, std::nullopt}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(LyricsParse, RatesComeFromTheRootElement) {
  const TtmlRates drop = ttmlRates(u"<tt:tt xmlns:tt=\"x\" ttp:frameRate=\"24\" ttp:frameRateMultiplier=\"1000 1001\">"_s);
  EXPECT_NEAR(drop.frameRate, 24 * 1000.0 / 1001.0, 1e-9);
  EXPECT_NEAR(drop.tickRate, drop.frameRate, 1e-9);
  EXPECT_EQ(parseTtmlTime(u"3f"_s, drop), 125);
  const TtmlRates plain = ttmlRates(u"<tt tickRate='0' frameRate=\"-3\" subFrameRate=\"2\">"_s);
  EXPECT_EQ(plain.frameRate, 30);
  EXPECT_EQ(plain.subFrameRate, 2);
  EXPECT_EQ(plain.tickRate, 1);
  EXPECT_EQ(ttmlRates(u"<ttx frameRate=\"10\">"_s).frameRate, 30);
}

class TtmlRules : public testing::TestWithParam<TextCase> {};

TEST_P(TtmlRules, ReadAsWritten) { EXPECT_EQ(shown(parseTtml(GetParam().input)), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Lyrics, TtmlRules,
    testing::Values(
        TextCase{"timed_only_when_any_timed", u"<tt><p>intro</p><p begin=\"2s\">b</p><p begin='1s'>a</p></tt>"_s,
                 u"b@2000|a@1000"_s},
        TextCase{"all_untimed_in_order", u"<tt><p>one</p><p class=\"x\">two</p></tt>"_s, u"one|two"_s},
        TextCase{"first_timed_span", u"<p><span>x</span><span begin=\"1.2s\">y</span></p>"_s, u"xy@1200"_s},
        TextCase{"role_span_set_off", u"<p begin=\"1s\">Lead<span ttm:role=\"x-bg\">(ooh)</span>on</p>"_s,
                 u"Lead (ooh) on@1000"_s},
        TextCase{"role_only_paragraph", u"<p begin=\"1s\"><span role=\"x-bg\">ooh</span></p><p begin=\"2s\">b</p>"_s,
                 u"ooh@1000|b@2000"_s},
        TextCase{"entities_decoded", u"<p begin=\"1s\">Rock &amp; roll &#x263A; &bogus;</p>"_s,
                 u"Rock & roll \u263A &bogus;@1000"_s},
        TextCase{"line_break_is_space", u"<p begin=\"1s\">one<br/>two</p>"_s, u"one two@1000"_s},
        TextCase{"prefixed_elements", u"<tt:p begin=\"1s\">a</tt:p><tt:p begin=\"2s\">b</p></tt:p>"_s,
                 u"a@1000|b@2000"_s},
        TextCase{"self_closed_is_no_paragraph", u"<p/><p begin=\"1s\">a</p>"_s, u"a@1000"_s},
        TextCase{"unreadable_begin_untimed", u"<p begin=\"soon\">a</p><p begin=\"1s\">b</p>"_s, u"a|b@1000"_s},
        TextCase{"empty_begin_absent", u"<p begin=\" \">a</p>"_s, u"a"_s},
        TextCase{"empty_paragraph_skipped", u"<p begin=\"1s\"> <span></span> </p>"_s, u"<none>"_s},
        TextCase{"unclosed_paragraph", u"<p begin=\"1s\">a"_s, u"<none>"_s},
        TextCase{"words_join_without_space", u"<p begin=\"1s\"><span>Hel</span><span>lo</span></p>"_s,
                 u"Hello@1000"_s}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(LyricsParse, HostileTextsAreReadInBoundedWork) {
  // One huge line, thousands of unclosed paragraphs and deep span nesting come back quickly
  // and whole or as nothing; none of them stalls the reader.
  const QString huge = u"[0:01]"_s + QString(200000, u'a');
  ASSERT_TRUE(parseLrc(huge).has_value());
  EXPECT_EQ(parseLrc(huge)->front().text.size(), 200000);
  QString unclosed;
  for (int i = 0; i < 20000; ++i) unclosed += u"<p begin=\"1s\">x"_s;
  EXPECT_FALSE(parseTtml(unclosed).has_value());
  QString deep = u"<p begin=\"1s\">"_s;
  for (int i = 0; i < 20000; ++i) deep += u"<span role=\"r\">"_s;
  deep += u"core"_s;
  for (int i = 0; i < 20000; ++i) deep += u"</span>"_s;
  deep += u"</p>"_s;
  EXPECT_EQ(shown(parseTtml(deep)), u"core@1000"_s);
}

// The shapes of damaged files that once made the readers re-read their text per match.
TEST(LyricsParse, OneLineOfManyStampsGivesALinePerStamp) {
  const QString line = QString(u"[0:01]"_s).repeated(50000) + u"la"_s + QString(u" <0:02> [0:03]"_s).repeated(20000);
  const std::optional<LyricLines> lines = parseLrc(line);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 50000);
  EXPECT_EQ(lines->front().text, u"la"_s);
  EXPECT_EQ(lines->front().startMs, 1000);
}

TEST(LyricsParse, UnclosedOpeningTagsReadAsNothing) {
  EXPECT_FALSE(parseTtml(QString(u"<p "_s).repeated(50000)));
  EXPECT_FALSE(parseTtml(QString(u"<tt "_s).repeated(50000)));
  EXPECT_EQ(ttmlRates(u"<tt"_s + QString(u" frameRate=\"1"_s).repeated(50000)).frameRate, 30);
  // The first opening runs to the first '>', as in any XML reader that forgives.
  EXPECT_EQ(shown(parseTtml(QString(u"<p "_s).repeated(50000) + u"<p begin=\"1s\">a</p>"_s)), u"a@1000"_s);
  EXPECT_EQ(shown(parseTtml(QString(u"<p begin=\"x"_s).repeated(50000) + u"\">a</p>"_s)), u"a"_s);
}

TEST(LyricsParse, ManyPrefixesAreReadInOnePass) {
  QString document;
  for (int i = 0; i < 20000; ++i) document += u"<n"_s + QString::number(i) + u":p>open"_s;
  document += u"<z:p begin=\"1s\">kept</z:p>"_s;
  EXPECT_EQ(shown(parseTtml(document)), u"kept@1000"_s);
}

}  // namespace
}  // namespace pylo
