#include "core/stores/social_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = SocialSettings;
using test::SettingsKeys;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("privateListening", privateListening, setPrivateListening, false, true),
    GET_ONLY("sharePresence", sharePresence, false, true),
    BOTH("historyShare", historyShare, setHistoryShare, u"nobody"_s, u"everyone"_s),
    BOTH("listenAlongAsk", listenAlongAsk, setListenAlongAsk, u"friends"_s, u"nobody"_s),
    BOTH("discordOn", discordOn, setDiscordOn, false, true),
    BOTH("discordHideNames", discordHideNames, setDiscordHideNames, false, true),
    BOTH("discordAppId", discordAppId, setDiscordAppId, QString(), kText),
    BOTH("podcastWifiOnly", podcastWifiOnly, setPodcastWifiOnly, true, false),
    SET_ONLY("lastPodcastFeed", setLastPodcastFeed, kText),
};

INSTANTIATE_TEST_SUITE_P(Social, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

class SocialSettingsTest : public ::testing::Test {
 protected:
  Preferences prefs;
  SocialSettings settings{prefs};
};

TEST_F(SocialSettingsTest, HistoryShareFollowsThePresenceSwitchOnlyWhenAbsent) {
  EXPECT_EQ(settings.historyShare(), u"nobody"_s);
  test::await(prefs.setBool(u"sharePresence"_s, true));
  EXPECT_EQ(settings.historyShare(), u"friends"_s);
  test::await(prefs.setString(u"historyShare"_s, u"odd"_s));
  EXPECT_EQ(settings.historyShare(), u"odd"_s);
}

TEST_F(SocialSettingsTest, ListenAlongAskIsNobodyOnlyForThatExactText) {
  test::await(prefs.setString(u"listenAlongAsk"_s, u"Nobody"_s));
  EXPECT_EQ(settings.listenAlongAsk(), u"friends"_s);
  test::await(prefs.setString(u"listenAlongAsk"_s, u"nobody"_s));
  EXPECT_EQ(settings.listenAlongAsk(), u"nobody"_s);
}

}  // namespace
}  // namespace pylo
