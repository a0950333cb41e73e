#include "state/listening/milestones_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 kHour = 3600000;

class MilestonesControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    milestones.facts = [this] { return facts; };
    milestones.announce = [this](MilestoneKind kind, const QString& title) {
      announced.append(milestoneName(kind) + u':' + title);
    };
  }
  QStringList seen() const { return prefs.getStringList(MilestonesController::kSeenKey).value_or(QStringList{u"-"_s}); }

  Preferences prefs;
  MilestonesController milestones{prefs};
  MilestoneFacts facts;
  QStringList announced;
};

TEST_F(MilestonesControllerTest, WithoutFactsEveryMilestoneStandsAtZero) {
  MilestonesController bare(prefs);
  const QList<Milestone> all = bare.all();
  ASSERT_EQ(all.size(), kMilestoneKinds);
  for (const Milestone& milestone : all) EXPECT_EQ(milestone.value, 0.0);
  EXPECT_TRUE(bare.unlocked().isEmpty());
}

TEST_F(MilestonesControllerTest, ACheckBeforeThePrimingDoesNothing) {
  facts.totalMs = 2 * kHour;
  QSignalSpy told(&milestones, &MilestonesController::changed);
  milestones.check();
  EXPECT_FALSE(prefs.contains(MilestonesController::kSeenKey));
  EXPECT_TRUE(announced.isEmpty());
  EXPECT_EQ(told.count(), 0);
}

TEST_F(MilestonesControllerTest, TheFirstRunRemembersWhatWasReachedSilentlyAndLaterAnnouncesOnlyWhatIsNew) {
  facts.totalMs = 200 * kHour;
  facts.plays = 120;
  QSignalSpy told(&milestones, &MilestonesController::changed);
  milestones.primeIfFirstRun();
  const QStringList primed{u"firstHour"_s, u"tenHours"_s, u"hundredHours"_s, u"hundredSpins"_s};
  EXPECT_EQ(seen(), primed);
  milestones.check();
  EXPECT_TRUE(announced.isEmpty());
  EXPECT_EQ(told.count(), 0) << "a check with nothing new tells nobody";

  facts.totalMs = 500 * kHour;
  milestones.titleOf = [](MilestoneKind kind) { return u"T%1"_s.arg(int(kind)); };
  milestones.check();
  EXPECT_EQ(announced, QStringList{u"fiveHundredHours:T3"_s});
  EXPECT_EQ(seen(), primed + QStringList{u"fiveHundredHours"_s});
  EXPECT_EQ(told.count(), 1);
  milestones.check();
  EXPECT_EQ(announced.size(), 1) << "each milestone is announced once";
}

TEST_F(MilestonesControllerTest, APrimedRunIsNotPrimedAgain) {
  test::await(prefs.setStringList(MilestonesController::kSeenKey, {}));
  facts.longestStreak = 7;
  milestones.primeIfFirstRun();
  EXPECT_EQ(seen(), QStringList());
  milestones.check();
  EXPECT_EQ(announced, QStringList{u"weekStreak:On a roll"_s}) << "the English title without a lookup";
}

TEST_F(MilestonesControllerTest, NamesOfNoKindAreCarriedOverAndAFallenValueStaysAnnounced) {
  test::await(prefs.setStringList(MilestonesController::kSeenKey, {u"retired"_s, u"curator"_s}));
  facts.playlists = 2;
  facts.wholeAlbums = 1;
  milestones.check();
  EXPECT_EQ(seen(), (QStringList{u"retired"_s, u"curator"_s, u"wholeAlbum"_s}));
  EXPECT_EQ(announced, QStringList{u"wholeAlbum:Front to back"_s});
}

}  // namespace
}  // namespace pylo
