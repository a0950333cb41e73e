#include "ui/playlists/smart_rules_sheet_state.h"

#include <gtest/gtest.h>

#include "ui/playlists/smart_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SmartSheetTest : public test::SmartFixture {
 protected:
  QVariantMap row(const SmartRulesSheetState& sheet, int i) { return sheet.rules().at(i).toMap(); }
};

TEST_F(SmartSheetTest, ALimitThatIsNoWholeNumberAboveZeroIsNoCapAndABlankNameKeepsTheOld) {
  SmartPlaylist mine = smart->create();
  smart->update(mine.copyWith({.name = u"Mine"_s, .cap = 20}));
  SmartRulesSheetState sheet(*smart, nav, mine.id);
  EXPECT_EQ(sheet.initialLimit(), u"20"_s);
  EXPECT_EQ(sheet.initialName(), u"Mine"_s);
  for (const QString& limit : {u""_s, u"0"_s, u" "_s}) {
    sheet.save(u"  "_s, limit);
    EXPECT_FALSE(smart->byId(mine.id)->cap) << limit.toStdString();
    EXPECT_EQ(smart->byId(mine.id)->name, u"Mine"_s);
  }
  sheet.save(u" Later "_s, u" 12 "_s);
  EXPECT_EQ(smart->byId(mine.id)->cap, 12);
  EXPECT_EQ(smart->byId(mine.id)->name, u"Later"_s);
}

TEST_F(SmartSheetTest, AnotherFieldTakesItsKindsOperatorAndKeepsTheTypedValue) {
  SmartPlaylist mine = withRules({{SmartField::plays, SmartOp::atLeast, u"3"_s},
                                  {SmartField::liked, SmartOp::is_, u"false"_s}});
  SmartRulesSheetState sheet(*smart, nav, mine.id);
  EXPECT_EQ(row(sheet, 0).value(u"opLabels"_s).toStringList(), (QStringList{u"is"_s, u"is at least"_s, u"is at most"_s}));
  EXPECT_EQ(row(sheet, 0).value(u"opIndex"_s).toInt(), 1);
  EXPECT_EQ(row(sheet, 1).value(u"kind"_s).toString(), u"flag"_s);
  EXPECT_FALSE(row(sheet, 1).value(u"yes"_s).toBool());

  sheet.setRuleField(0, int(Smart::fields().indexOf(SmartField::title)));
  EXPECT_EQ(row(sheet, 0).value(u"opIndex"_s).toInt(), 0);
  EXPECT_EQ(row(sheet, 0).value(u"opLabels"_s).toStringList().first(), u"is"_s);
  EXPECT_EQ(row(sheet, 0).value(u"value"_s).toString(), u"3"_s);
  EXPECT_EQ(row(sheet, 0).value(u"hint"_s).toString(), u"value"_s);
  EXPECT_EQ(row(sheet, 0).value(u"key"_s).toString(), u"title.is_"_s);

  sheet.setRuleField(1, int(Smart::fields().indexOf(SmartField::year)));
  EXPECT_EQ(row(sheet, 1).value(u"kind"_s).toString(), u"number"_s);
  EXPECT_EQ(row(sheet, 1).value(u"value"_s).toString(), u"false"_s);
  EXPECT_EQ(row(sheet, 1).value(u"hint"_s).toString(), u"number"_s);
  EXPECT_EQ(smart->byId(mine.id)->rules.at(0).field, SmartField::plays) << "nothing is stored before Save";
}

TEST_F(SmartSheetTest, AFlagWithoutValueReadsYesAndATapStoresNo) {
  SmartPlaylist mine = withRules({{SmartField::liked, SmartOp::is_, u""_s}});
  SmartRulesSheetState sheet(*smart, nav, mine.id);
  EXPECT_TRUE(row(sheet, 0).value(u"yes"_s).toBool());
  sheet.toggleRuleFlag(0);
  EXPECT_EQ(sheet.draft()->rules.at(0).value, u"false"_s);
  sheet.toggleRuleFlag(0);
  EXPECT_EQ(sheet.draft()->rules.at(0).value, u"true"_s);
}

TEST_F(SmartSheetTest, EditsGoToTheWorkingCopyUntilSave) {
  SmartPlaylist mine = withRules({{SmartField::title, SmartOp::is_, u"x"_s}});
  {
    SmartRulesSheetState sheet(*smart, nav, mine.id);
    sheet.setMatchAll(false);
    sheet.setSort(int(Smart::sorts().indexOf(SmartSort::year)));
    sheet.addRule();
    sheet.setRuleValue(1, u"Abba"_s);
    sheet.setRuleOp(0, 2);
    sheet.removeRule(5);
    EXPECT_EQ(smart->byId(mine.id), mine) << "a sheet dragged away stores nothing";
    sheet.save(u""_s, u""_s);
  }
  const SmartPlaylist saved = *smart->byId(mine.id);
  EXPECT_FALSE(saved.matchAll);
  EXPECT_EQ(saved.sort, SmartSort::year);
  EXPECT_EQ(saved.rules, (QList<SmartRule>{{SmartField::title, SmartOp::contains, u"x"_s},
                                           {SmartField::artist, SmartOp::is_, u"Abba"_s}}));
}

TEST_F(SmartSheetTest, DeletingClosesThePagesOfThatPlaylistOnly) {
  SmartPlaylist mine = smart->create();
  SmartPlaylist other = smart->create();
  nav.openSmartPlaylist(other.id);
  nav.openSmartPlaylist(mine.id);
  SmartRulesSheetState sheet(*smart, nav, mine.id);
  EXPECT_EQ(sheet.deleteTitle(), u"Delete \u201CSmart playlist\u201D?"_s);
  sheet.deletePlaylist();
  EXPECT_FALSE(smart->byId(mine.id));
  ASSERT_EQ(nav.current()->screen(), AppScreen::smartPlaylist);
  EXPECT_EQ(nav.current()->args().smartPlaylistId, other.id);
}

TEST_F(SmartSheetTest, RulesThatCannotBeReadStayUntilTheRulesChange) {
  test::await(prefs.setString(u"smartPlaylists"_s,
                              uR"([{"id":40,"name":"Old","rules":[{"f":"mood","o":"is_","v":"calm"}]}])"_s));
  SmartPlaylistsController stored(smartStore, {});
  SmartRulesSheetState sheet(stored, nav, 40);
  EXPECT_FALSE(sheet.readable());
  sheet.save(u"Renamed"_s, u""_s);
  EXPECT_FALSE(stored.byId(40)->readable());
  sheet.addRule();
  EXPECT_TRUE(sheet.readable());
}

}  // namespace
}  // namespace pylo
