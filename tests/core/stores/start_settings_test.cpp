#include "core/stores/start_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = StartSettings;
using test::SettingsKeys;
using test::RemovalCase;
using test::SettingsRemoval;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("language", languageCode, setLanguageCode, QString(), kText),
    BOTH("onboardingDone", onboardingDone, setOnboardingDone, false, true),
    BOTH("setupTipPending", setupTipPending, setSetupTipPending, false, true),
    BOTH("settingsSection", settingsSection, setSettingsSection, QString(), kText),
    BOTH("changelogSeen", changelogSeen, setChangelogSeen, QString(), kText),
    BOTH("closeNoticeSeen", closeNoticeSeen, setCloseNoticeSeen, false, true),
    BOTH("notificationsExplained", notificationsExplained, setNotificationsExplained, false, true),
    BOTH("keyringNoticeSeen", keyringNoticeSeen, setKeyringNoticeSeen, false, true),
    BOTH("gamesTipSeen", gamesTipSeen, setGamesTipSeen, false, true),
    GET_ONLY("crashReports", crashReports, true, false),
    BOTH("updateCheck", updateCheck, setUpdateCheck, true, false),
    BOTH("updateCheckedAt", updateCheckedAt, setUpdateCheckedAt, qint64(0), kInt),
    BOTH("updateDismissed", updateDismissed, setUpdateDismissed, qint64(0), kInt),
    BOTH("shortcutKeys", shortcutKeys, setShortcutKeys, kNone, kText),
};

INSTANTIATE_TEST_SUITE_P(Start, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

const RemovalCase kRemovals[] = {
    {"shortcutKeysNone", u"shortcutKeys"_s, kText, [](Preferences& p) { test::await(Area(p).setShortcutKeys({})); }},
};

INSTANTIATE_TEST_SUITE_P(Start, SettingsRemoval, ::testing::ValuesIn(kRemovals), test::removalCaseName);

}  // namespace
}  // namespace pylo
