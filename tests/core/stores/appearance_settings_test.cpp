#include "core/stores/appearance_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = AppearanceSettings;
using test::SettingsKeys;
using test::RemovalCase;
using test::SettingsRemoval;
using namespace test::samples;

const test::KeyCase kKeys[] = {
    BOTH("accent", accentName, setAccentName, u"pylo"_s, kText),
    BOTH("customAccent", customAccentValue, setCustomAccentValue, kNone, kInt),
    BOTH("themeAccentOn", themeAccentOn, setThemeAccentOn, true, false),
    BOTH("themePreset", themePresetName, setThemePresetName, u"slate"_s, kText),
    BOTH("customTheme", customThemeValue, setCustomThemeValue, kNone, kInt),
    BOTH("themeDoc", themeDocument, setThemeDocument, kNone, kText),
    BOTH("customThemes", customThemes, setCustomThemes, kEmpty, kList),
    BOTH("backdrop", backdropRaw, setBackdropRaw, kNone, kText),
    BOTH("bgImage", backgroundImagePath, setBackgroundImagePath, kNone, kText),
    BOTH("bgBaked", bakedBackdropRaw, setBakedBackdropRaw, kNone, kText),
    BOTH("transparentWindow", transparentWindow, setTransparentWindow, false, true),
    BOTH("appearance", appearance, setAppearance, kNone, kText),
    BOTH("reduceEffects", reduceEffects, setReduceEffects, false, true),
    BOTH("reduceMotion", reduceMotion, setReduceMotion, false, true),
    BOTH("haptics", haptics, setHaptics, true, false),
    BOTH("artTint", artTintOn, setArtTintOn, true, false),
    BOTH("fontShareConfirmed", fontShareConfirmed, setFontShareConfirmed, false, true),
};

INSTANTIATE_TEST_SUITE_P(Appearance, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

const RemovalCase kRemovals[] = {
    {"themeDocNone", u"themeDoc"_s, kText, [](Preferences& p) { test::await(Area(p).setThemeDocument({})); }},
    {"customThemesEmpty", u"customThemes"_s, kList, [](Preferences& p) { test::await(Area(p).setCustomThemes({})); }},
    {"bgImageNone", u"bgImage"_s, kText, [](Preferences& p) { test::await(Area(p).setBackgroundImagePath({})); }},
};

INSTANTIATE_TEST_SUITE_P(Appearance, SettingsRemoval, ::testing::ValuesIn(kRemovals), test::removalCaseName);

}  // namespace
}  // namespace pylo
