#include "core/stores/equalizer_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/startup/crash_reports.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/async.h"
#include "support/preference_writes.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = EqualizerSettings;
using test::SettingsKeys;
using namespace test::samples;
using test::writesDuring;

const test::KeyCase kKeys[] = {
    BOTH("eqOn", eqOn, setEqOn, false, true),
    BOTH("eqPreset", eqPreset, setEqPreset, u"Flat"_s, u"Rock"_s),
    BOTH("eqBassBoost", eqBassBoost, setEqBassBoost, false, true),
    BOTH("eqSurround", eqSurround, setEqSurround, false, true),
    BOTH("eqVolumeBoost", eqVolumeBoost, setEqVolumeBoost, false, true),
    BOTH("customPads", customPads, setCustomPads, kEmpty, kList),
    BOTH("savedBeats", savedBeats, setSavedBeats, kEmpty, kList),
};

INSTANTIATE_TEST_SUITE_P(Equalizer, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

class EqualizerSettingsTest : public ::testing::Test {
 protected:
  Preferences prefs;
  EqualizerSettings settings{prefs};
};

TEST_F(EqualizerSettingsTest, OldPresetNamesAreMigratedOnFirstRead) {
  test::await(prefs.setString(u"eqPreset"_s, u"  FLACH "_s));
  EXPECT_EQ(settings.eqPreset(), u"Flat"_s);
  EXPECT_EQ(prefs.getString(u"eqPreset"_s), u"Flat"_s);
}

TEST_F(EqualizerSettingsTest, CurrentPresetNamesAreNotRewritten) {
  test::await(prefs.setString(u"eqPreset"_s, u"Rock"_s));
  EXPECT_EQ(writesDuring(prefs, [&] { EXPECT_EQ(settings.eqPreset(), u"Rock"_s); }), 0);
}

TEST(EqPresetId, MapsOldNamesAndKeepsOthersAsGiven) {
  EXPECT_EQ(eqPresetId(QString::fromUtf8(" Düz")), u"Flat"_s);
  EXPECT_EQ(eqPresetId(QString::fromUtf8("СВОЙ")), u"Custom"_s);
  EXPECT_EQ(eqPresetId(QString::fromUtf8("Fərdi")), u"Custom"_s);
  EXPECT_EQ(eqPresetId(u" Jazz "_s), u" Jazz "_s);
}

TEST_F(EqualizerSettingsTest, BandsNeedExactlyTenEntries) {
  const std::array<int, 10> zeros{};
  for (int count : {9, 11}) {
    test::await(prefs.setStringList(u"eqBands10"_s, QStringList(count, u"3"_s)));
    EXPECT_EQ(settings.eqBands(), zeros) << count;
  }
  test::await(prefs.setStringList(u"eqBands10"_s,
                                  {u"x"_s, u"-5"_s, u"12"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
  EXPECT_EQ(settings.eqBands(), (std::array<int, 10>{0, -5, 12, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(EqualizerSettingsTest, BandsAreWrittenAsDecimalTexts) {
  test::await(settings.setEqBands({-12, -1, 0, 1, 2, 3, 4, 5, 6, 12}));
  EXPECT_EQ(prefs.getStringList(u"eqBands10"_s),
            (QStringList{u"-12"_s, u"-1"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"12"_s}));
  EXPECT_EQ(settings.eqBands(), (std::array<int, 10>{-12, -1, 0, 1, 2, 3, 4, 5, 6, 12}));
}

// Per-song equalizer map

const QString kTenBands = u"[1,2,3,4,5,6,7,8,9,10]"_s;

TEST_F(EqualizerSettingsTest, SongEqsReadEntriesAndClampGains) {
  test::await(prefs.setString(u"songEq"_s, uR"({"t1":{"b":[-20,1.4,2.5,3,4,5,6,7,8,30],"p":"Rock"},"t2":{"b":)"_s +
                                               kTenBands + u"}}"_s));
  const auto& eqs = settings.songEqs();
  ASSERT_EQ(eqs.size(), 2);
  EXPECT_EQ(eqs[u"t1"_s].bands, (std::array<int, 10>{-12, 1, 3, 3, 4, 5, 6, 7, 8, 12}));
  EXPECT_EQ(eqs[u"t1"_s].preset, u"Rock"_s);
  EXPECT_EQ(eqs[u"t2"_s].preset, u"Custom"_s);
  EXPECT_EQ(settings.songEqFor(u"t2"_s)->bands[9], 10);
  EXPECT_FALSE(settings.songEqFor(u"t3"_s).has_value());
}

TEST_F(EqualizerSettingsTest, SongEqsMigrateOldPresetNames) {
  test::await(prefs.setString(u"songEq"_s, u"{\"t1\":{\"b\":"_s + kTenBands + u",\"p\":\"flach\"}}"_s));
  EXPECT_EQ(settings.songEqs()[u"t1"_s].preset, u"Flat"_s);
  EXPECT_EQ(prefs.getString(u"songEq"_s), u"{\"t1\":{\"b\":"_s + kTenBands + u",\"p\":\"Flat\"}}"_s);
}

TEST_F(EqualizerSettingsTest, SongEqWritesKeepTheStoredOrderOfTracks) {
  const auto stored = [](const QStringList& ids) {
    QStringList entries;
    for (const QString& id : ids) entries << u"\""_s + id + u"\":{\"b\":"_s + kTenBands + u",\"p\":\"Flat\"}"_s;
    return u"{"_s + entries.join(u',') + u"}"_s;
  };
  QString old = stored({u"zz"_s, u"aa"_s, u"mm"_s});
  old.replace(u"\"Flat\""_s, u"\"flach\""_s);
  test::await(prefs.setString(u"songEq"_s, old));
  // The migration's write-back.
  settings.songEqs();
  EXPECT_EQ(prefs.getString(u"songEq"_s), stored({u"zz"_s, u"aa"_s, u"mm"_s}));
  // A changed entry stays in its place, a new one goes last, a removed one leaves no gap.
  const SongEq eq{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"Flat"_s};
  test::await(settings.setSongEq(u"aa"_s, eq));
  test::await(settings.setSongEq(u"bb"_s, eq));
  test::await(settings.setSongEq(u"mm"_s, std::nullopt));
  EXPECT_EQ(prefs.getString(u"songEq"_s), stored({u"zz"_s, u"aa"_s, u"bb"_s}));
}

TEST_F(EqualizerSettingsTest, SongEqsAreParsedOnlyWhenTheTextChanged) {
  test::await(prefs.setString(u"songEq"_s, u"{\"t1\":{\"b\":"_s + kTenBands + u"}}"_s));
  const QMap<QString, SongEq>* first = &settings.songEqs();
  EXPECT_EQ(first->size(), 1);
  EXPECT_EQ(writesDuring(prefs, [&] { EXPECT_EQ(&settings.songEqs(), first); }), 0);
  test::await(prefs.setString(u"songEq"_s, u"{}"_s));
  EXPECT_TRUE(settings.songEqs().isEmpty());
}

struct CorruptSongEq {
  const char* name;
  QString raw;
};

class SongEqQuarantine : public ::testing::TestWithParam<CorruptSongEq> {};

TEST_P(SongEqQuarantine, UnreadableMapIsSetAsideAndReadsEmpty) {
  Preferences prefs;
  EqualizerSettings settings(prefs);
  const int changesBefore = QuarantineNotice::of(prefs).changes();
  test::await(prefs.setString(u"songEq"_s, GetParam().raw));
  std::vector<CrashReport> reports;
  CrashReports::setSink([&](const CrashReport& report) { reports.push_back(report); });
  EXPECT_TRUE(settings.songEqs().isEmpty());
  CrashReports::setSink({});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].error.startsWith(u"store \"songEq\" corrupt, quarantined: FormatException: "_s))
      << reports[0].error.toStdString();
  EXPECT_FALSE(reports[0].fatal);
  EXPECT_FALSE(prefs.contains(u"songEq"_s));
  EXPECT_EQ(prefs.getString(u"songEq.corrupt"_s), GetParam().raw);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"songEq"_s});
  EXPECT_EQ(QuarantineNotice::of(prefs).changes(), changesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SongEqQuarantine,
                         ::testing::Values(CorruptSongEq{"list", u"[1,2]"_s}, CorruptSongEq{"malformed", u"{\"t1\":"_s},
                                           CorruptSongEq{"nineBands", u"{\"t1\":{\"b\":[1,2,3,4,5,6,7,8,9]}}"_s},
                                           CorruptSongEq{"textBand", u"{\"t1\":{\"b\":[1,2,3,4,5,6,7,8,9,\"x\"]}}"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EqualizerSettingsTest, QuarantineKeepsTheFirstBadCopy) {
  test::await(prefs.setString(u"songEq.corrupt"_s, u"older"_s));
  test::await(prefs.setString(u"songEq"_s, u"[]"_s));
  EXPECT_TRUE(settings.songEqs().isEmpty());
  EXPECT_EQ(prefs.getString(u"songEq.corrupt"_s), u"older"_s);
  EXPECT_FALSE(prefs.contains(u"songEq"_s));
}

TEST_F(EqualizerSettingsTest, SetSongEqWritesTheMapAndRemovesItWhenEmpty) {
  const SongEq eq{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"Custom"_s};
  test::await(settings.setSongEq(u"t1"_s, eq));
  EXPECT_EQ(prefs.getString(u"songEq"_s), u"{\"t1\":{\"b\":"_s + kTenBands + u",\"p\":\"Custom\"}}"_s);
  EXPECT_EQ(settings.songEqFor(u"t1"_s), eq);

  EXPECT_EQ(writesDuring(prefs, [&] { test::await(settings.setSongEq(u"absent"_s, std::nullopt)); }), 0);

  test::await(settings.setSongEq(u"t1"_s, std::nullopt));
  EXPECT_FALSE(prefs.contains(u"songEq"_s));
  EXPECT_TRUE(settings.songEqs().isEmpty());
}

}  // namespace
}  // namespace pylo
