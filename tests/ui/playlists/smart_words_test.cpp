#include "ui/playlists/smart_words.h"

#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "l10n/messages.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct LineCase {
  const char* name;
  SmartRule rule;
  QString line;
};

class SmartRuleLines : public testing::TestWithParam<LineCase> {};

TEST_P(SmartRuleLines, ReadAsTheyShouldInEnglish) {
  EXPECT_EQ(smartRuleLine(lookupL(u"en"_s), GetParam().rule), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, SmartRuleLines,
    testing::Values(LineCase{"liked", {SmartField::liked, SmartOp::is_, u"true"_s}, u"liked"_s},
                    LineCase{"notLiked", {SmartField::liked, SmartOp::is_, u" FALSE"_s}, u"not liked"_s},
                    LineCase{"notNeverPlay", {SmartField::neverPlay, SmartOp::is_, u"false"_s},
                             u"not on the never-play list"_s},
                    LineCase{"addedOneDay", {SmartField::added, SmartOp::inLastDays, u"1"_s},
                             u"added in the last 24 hours"_s},
                    LineCase{"addedNotIn", {SmartField::added, SmartOp::notInLastDays, u"30"_s},
                             u"not added in the last 30 days"_s},
                    LineCase{"playedBadDaysIsZero", {SmartField::lastPlayed, SmartOp::inLastDays, u"x"_s},
                             u"played in the last 0 days"_s},
                    LineCase{"isNot", {SmartField::artist, SmartOp::isNot, u" Abba "_s}, u"artist is not Abba"_s},
                    LineCase{"contains", {SmartField::title, SmartOp::contains, u"love"_s}, u"title contains love"_s},
                    LineCase{"atLeast", {SmartField::year, SmartOp::atLeast, u"2000"_s}, u"year is at least 2000"_s},
                    LineCase{"atMost", {SmartField::plays, SmartOp::atMost, u"0"_s}, u"play count is at most 0"_s},
                    LineCase{"is", {SmartField::genre, SmartOp::is_, u"Rock"_s}, u"genre is Rock"_s}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(SmartSummary, TwoRulesAndHowManyMore) {
  const L en = lookupL(u"en"_s);
  SmartPlaylist playlist{1, u"P"_s};
  EXPECT_EQ(summarizeRules(en, playlist), u"no rules yet"_s);
  playlist.rules = {{SmartField::liked, SmartOp::is_, u"true"_s}};
  EXPECT_EQ(summarizeRules(en, playlist), u"liked"_s);
  playlist.rules.append({SmartField::year, SmartOp::atLeast, u"2000"_s});
  playlist.rules.append({SmartField::title, SmartOp::contains, u"a"_s});
  playlist.matchAll = false;
  EXPECT_EQ(summarizeRules(en, playlist), u"liked or year is at least 2000 or 1 more"_s);
  playlist.rules.append(playlist.rules);
  playlist.matchAll = true;
  EXPECT_EQ(summarizeRules(en, playlist), u"liked and year is at least 2000 and 4 more"_s);
}

TEST(SmartSummary, GermanKeepsTheCapitalsOfItsLabels) {
  const L de = lookupL(u"de"_s);
  const SmartRule rule{SmartField::year, SmartOp::atLeast, u"2000"_s};
  EXPECT_TRUE(smartRuleLine(de, rule).contains(de.libYear())) << smartRuleLine(de, rule).toStdString();
  const L fr = lookupL(u"fr"_s);
  EXPECT_TRUE(smartRuleLine(fr, rule).contains(fr.libYear().toLower()));
}

TEST(SmartLabels, EveryValueHasItsWords) {
  const L en = lookupL(u"en"_s);
  EXPECT_EQ(smartFieldLabel(en, SmartField::neverPlay), u"On the never-play list"_s);
  EXPECT_EQ(smartOpLabel(en, SmartOp::notInLastDays), u"not in the last N days"_s);
  EXPECT_EQ(smartSortLabel(en, SmartSort::duration), u"Longest"_s);
  for (SmartField field : Smart::fields()) EXPECT_FALSE(smartFieldLabel(en, field).isEmpty());
  for (SmartSort sort : Smart::sorts()) EXPECT_FALSE(smartSortLabel(en, sort).isEmpty());
}

}  // namespace
}  // namespace pylo
