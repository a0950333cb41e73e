#include "core/path_keys.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(PathKeys, WindowsRuleJoinsSeparatorsAndCase) {
  EXPECT_EQ(keyOf(PathKeys::windows, "C:/Music/A.mp3"), keyOf(PathKeys::windows, "c:\\music\\a.MP3"));
  EXPECT_EQ(keyOf(PathKeys::windows, "C:/Music/A.mp3"), "c:\\music\\a.mp3");
}

TEST(PathKeys, ExactRuleKeepsCaseAndSeparators) {
  EXPECT_EQ(keyOf(PathKeys::exact, "/Music/A.mp3"), "/Music/A.mp3");
  EXPECT_NE(keyOf(PathKeys::exact, "/Music/A.mp3"), keyOf(PathKeys::exact, "/music/a.mp3"));
}

TEST(PathKeys, AppleRuleComposesThenLowerCases) {
  EXPECT_EQ(keyOf(PathKeys::apple, QStringLiteral("/Caf") + QChar(u'E') + QChar(0x0301)), QStringLiteral("/caf\u00e9"));
  EXPECT_EQ(appleKeyOf(QStringLiteral("Cafe\u0301")), keyOf(PathKeys::apple, QStringLiteral("CAF\u00c9")));
}

struct ComposeCase {
  const char* name;
  std::u32string input;
  std::u32string expected;
};

class ComposeNfc : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeNfc, ComposesAdjacentPairsOnly) {
  const auto& c = GetParam();
  const QString input = QString::fromUcs4(c.input.data(), qsizetype(c.input.size()));
  const QString expected = QString::fromUcs4(c.expected.data(), qsizetype(c.expected.size()));
  EXPECT_EQ(composeNfc(input), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeNfc,
    ::testing::Values(ComposeCase{"acute", U"e\u0301", U"\u00e9"},
                      ComposeCase{"hangulWithTrail", U"\u1100\u1161\u11a8", U"\uac01"},
                      ComposeCase{"hangulLeadVowel", U"\u1100\u1161", U"\uac00"},
                      ComposeCase{"overlayStays", U"=\u0338", U"=\u0338"},
                      ComposeCase{"chained", U"a\u0323\u0302", U"\u1ead"},
                      ComposeCase{"greek", U"\u03b1\u0301", U"\u03ac"},
                      ComposeCase{"cyrillic", U"\u0435\u0308", U"\u0451"},
                      ComposeCase{"noReordering", U"a\u0302\u0323", U"\u00e2\u0323"},
                      ComposeCase{"markFirst", U"\u0301e", U"\u0301e"},
                      ComposeCase{"outsideMarkRange", U"\u0915\u093c", U"\u0915\u093c"},
                      ComposeCase{"astralUntouched", U"\U0001F600\u0301", U"\U0001F600\u0301"},
                      ComposeCase{"empty", U"", U""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
