#include "core/stores/home_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = HomeSettings;
using test::SettingsKeys;
using test::RemovalCase;
using test::SettingsRemoval;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("statsSources", statsSources, setStatsSources, kEmpty, kList),
    BOTH("statsCardIcons", statsCardIcons, setStatsCardIcons, true, false),
    BOTH("showStreak", showStreak, setShowStreak, true, false),
    BOTH("streakReminder", streakReminder, setStreakReminder, false, true),
    BOTH("streakReminderAt", streakReminderAt, setStreakReminderAt, qint64(1200), kInt),
    BOTH("monthlyRecapNotify", monthlyRecapNotify, setMonthlyRecapNotify, false, true),
    BOTH("recapNotifiedFor", recapNotifiedFor, setRecapNotifiedFor, QString(), kText),
    BOTH("onThisDayDismissed", onThisDayDismissed, setOnThisDayDismissed, QString(), kText),
    BOTH("homeOrder", homeOrder, setHomeOrder, kEmpty, kList),
    BOTH("homeHidden", homeHidden, setHomeHidden, kEmpty, kList),
    BOTH("notifPodcasts", notifPodcasts, setNotifPodcasts, true, false),
    GET_ONLY("notifPlaylist", notifPlaylist, true, false),
    GET_ONLY("notifSyncReq", notifSyncReq, true, false),
    GET_ONLY("notifFriendReq", notifFriendReq, true, false),
    BOTH("suggestions", suggestionsOn, setSuggestionsOn, true, false),
    BOTH("toolsHistory", toolsHistoryOn, setToolsHistoryOn, false, true),
    BOTH("posterName", posterUsername, setPosterUsername, QString(), kText),
    BOTH("tuneGame", tuneGame, setTuneGame, kNone, kText),
    BOTH("tuneSalt", tuneSalt, setTuneSalt, kNone, kText),
    BOTH("lyricGapGame", lyricGapGame, setLyricGapGame, kNone, kText),
    BOTH("tapBeatGame", tapBeatGame, setTapBeatGame, kNone, kText),
    BOTH("tapBeatOffsetMs", tapBeatOffsetMs, setTapBeatOffsetMs, kNone, kInt),
};

INSTANTIATE_TEST_SUITE_P(Home, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

const RemovalCase kRemovals[] = {
    {"tapBeatOffsetNone", u"tapBeatOffsetMs"_s, kInt,
     [](Preferences& p) { test::await(Area(p).setTapBeatOffsetMs({})); }},
};

INSTANTIATE_TEST_SUITE_P(Home, SettingsRemoval, ::testing::ValuesIn(kRemovals), test::removalCaseName);

class HomeSettingsTest : public ::testing::Test {
 protected:
  Preferences prefs;
  HomeSettings settings{prefs};
};

TEST_F(HomeSettingsTest, StreakReminderIsClampedToAMinuteOfTheDay) {
  for (auto [given, stored] : {std::pair<qint64, qint64>{1500, 1439}, {-3, 0}, {600, 600}}) {
    test::await(settings.setStreakReminderAt(given));
    EXPECT_EQ(prefs.getInt(u"streakReminderAt"_s), stored) << given;
  }
}

}  // namespace
}  // namespace pylo
