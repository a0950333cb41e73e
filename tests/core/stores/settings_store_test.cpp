#include "core/stores/settings_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/startup/crash_reports.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::writesDuring;

std::optional<PrefValue> pref(bool v) { return v; }
std::optional<PrefValue> pref(qint64 v) { return v; }
std::optional<PrefValue> pref(double v) { return v; }
std::optional<PrefValue> pref(const QString& v) { return v; }
std::optional<PrefValue> pref(const QStringList& v) { return v; }
template <typename T>
std::optional<PrefValue> pref(const std::optional<T>& v) {
  return v ? pref(*v) : std::nullopt;
}

// One settings key: what its getter gives when the key is absent, and a value its setter
// writes. Getter-only and setter-only keys leave the other direction empty.
struct KeyCase {
  QString key;
  std::optional<PrefValue> absent;
  std::function<std::optional<PrefValue>(SettingsStore&)> get;
  std::function<QCoro::Task<>(SettingsStore&)> set;
  PrefValue sample;
};

#define BOTH(key, getter, setter, absent, sample)                                                \
  KeyCase {                                                                                      \
    u"" key ""_s, absent, [](SettingsStore& s) { return pref(s.getter()); },                      \
        [](SettingsStore& s) { return s.setter(sample); }, PrefValue(sample)                     \
  }
#define GET_ONLY(key, getter, absent, sample) \
  KeyCase { u"" key ""_s, absent, [](SettingsStore& s) { return pref(s.getter()); }, nullptr, PrefValue(sample) }
#define SET_ONLY(key, setter, sample) \
  KeyCase { u"" key ""_s, std::nullopt, nullptr, [](SettingsStore& s) { return s.setter(sample); }, PrefValue(sample) }

const std::optional<PrefValue> kNone;
const QString kText = u"text"_s;
const QStringList kList = {u"a"_s, u"b"_s};
const QStringList kEmpty;
constexpr qint64 kInt = 7;

const KeyCase kKeyCases[] = {
    BOTH("accent", accentName, setAccentName, u"pylo"_s, kText),
    BOTH("customAccent", customAccentValue, setCustomAccentValue, kNone, kInt),
    BOTH("themeAccentOn", themeAccentOn, setThemeAccentOn, true, false),
    BOTH("themePreset", themePresetName, setThemePresetName, u"slate"_s, kText),
    BOTH("customTheme", customThemeValue, setCustomThemeValue, kNone, kInt),
    BOTH("themeDoc", themeDocument, setThemeDocument, kNone, kText),
    BOTH("customThemes", customThemes, setCustomThemes, kEmpty, kList),
    BOTH("backdrop", backdropRaw, setBackdropRaw, kNone, kText),
    BOTH("bgImage", backgroundImagePath, setBackgroundImagePath, kNone, kText),
    GET_ONLY("bgBaked", bakedBackdropRaw, kNone, kText),
    BOTH("transparentWindow", transparentWindow, setTransparentWindow, false, true),
    GET_ONLY("appearance", appearance, kNone, kText),
    BOTH("reduceEffects", reduceEffects, setReduceEffects, false, true),
    SET_ONLY("reduceMotion", setReduceMotion, true),
    SET_ONLY("haptics", setHaptics, false),
    BOTH("artTint", artTintOn, setArtTintOn, true, false),
    BOTH("fontShareConfirmed", fontShareConfirmed, setFontShareConfirmed, false, true),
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
    BOTH("musicFolders", musicFolders, setMusicFolders, kEmpty, kList),
    BOTH("pickedMusicFolders", pickedMusicFolders, setPickedMusicFolders, kEmpty, kList),
    BOTH("excludedFolders", excludedFolders, setExcludedFolders, kEmpty, kList),
    BOTH("removedFolders", removedFolders, setRemovedFolders, kEmpty, kList),
    BOTH("hideNonMusic", hideNonMusic, setHideNonMusic, kNone, false),
    BOTH("nonMusicShown", nonMusicShown, setNonMusicShown, kEmpty, kList),
    BOTH("nonMusicShownAlone", nonMusicShownAlone, setNonMusicShownAlone, kEmpty, kList),
    GET_ONLY("lastScanAt", lastScanAt, kNone, kInt),
    BOTH("folderAsAlbum", folderAsAlbum, setFolderAsAlbum, false, true),
    BOTH("sortKey", sortKey, setSortKey, u"title"_s, kText),
    BOTH("sortDesc", sortDesc, setSortDesc, false, true),
    BOTH("albumSortKey", albumSortKey, setAlbumSortKey, u"name"_s, kText),
    BOTH("albumSortDesc", albumSortDesc, setAlbumSortDesc, false, true),
    BOTH("artistSortKey", artistSortKey, setArtistSortKey, u"name"_s, kText),
    BOTH("artistSortDesc", artistSortDesc, setArtistSortDesc, false, true),
    BOTH("savedFilters", savedFilters, setSavedFilters, kEmpty, kList),
    BOTH("collapsedPlaylistFolders", collapsedPlaylistFolders, setCollapsedPlaylistFolders, kEmpty, kList),
    BOTH("savedQueues", savedQueueCount, setSavedQueueCount, qint64(0), kInt),
    BOTH("radioSavesPlaylist", radioSavesPlaylistId, setRadioSavesPlaylistId, kNone, kInt),
    BOTH("resume", resumeOn, setResumeOn, true, false),
    BOTH("gapless", gaplessOn, setGaplessOn, false, true),
    BOTH("crossfade", crossfadeSec, setCrossfadeSec, qint64(0), kInt),
    BOTH("trueCrossfade", trueCrossfade, setTrueCrossfade, false, true),
    BOTH("playbackSpeed", playbackSpeed, setPlaybackSpeed, 1.0, 1.5),
    GET_ONLY("preservePitch", preservePitch, true, false),
    BOTH("keepPlayingOnClose", keepPlayingOnClose, setKeepPlayingOnClose, true, false),
    BOTH("globalMediaKeys", globalMediaKeys, setGlobalMediaKeys, false, true),
    BOTH("nowPane", nowPane, setNowPane, QString(), kText),
    BOTH("karaokeTextScale", karaokeTextScale, setKaraokeTextScale, 1.0, 1.25),
    BOTH("eqOn", eqOn, setEqOn, false, true),
    BOTH("eqPreset", eqPreset, setEqPreset, u"Flat"_s, u"Rock"_s),
    BOTH("eqBassBoost", eqBassBoost, setEqBassBoost, false, true),
    BOTH("eqSurround", eqSurround, setEqSurround, false, true),
    BOTH("eqVolumeBoost", eqVolumeBoost, setEqVolumeBoost, false, true),
    BOTH("customPads", customPads, setCustomPads, kEmpty, kList),
    BOTH("savedBeats", savedBeats, setSavedBeats, kEmpty, kList),
    BOTH("lyricsAuto", lyricsAutoImport, setLyricsAutoImport, true, false),
    BOTH("lyricsOverwriteManual", lyricsOverwriteManual, setLyricsOverwriteManual, false, true),
    BOTH("lyricsRomanize", lyricsRomanize, setLyricsRomanize, false, true),
    BOTH("tagAutoFill", tagAutoFill, setTagAutoFill, false, true),
    BOTH("tagAutoFillComposer", tagAutoFillComposer, setTagAutoFillComposer, true, false),
    BOTH("statsSources", statsSources, setStatsSources, kEmpty, kList),
    BOTH("statsCardIcons", statsCardIcons, setStatsCardIcons, true, false),
    BOTH("showStreak", showStreak, setShowStreak, true, false),
    BOTH("streakReminder", streakReminder, setStreakReminder, false, true),
    BOTH("streakReminderAt", streakReminderAt, setStreakReminderAt, qint64(1200), kInt),
    BOTH("monthlyRecapNotify", monthlyRecapNotify, setMonthlyRecapNotify, false, true),
    GET_ONLY("recapNotifiedFor", recapNotifiedFor, QString(), kText),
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
    BOTH("privateListening", privateListening, setPrivateListening, false, true),
    GET_ONLY("sharePresence", sharePresence, false, true),
    BOTH("historyShare", historyShare, setHistoryShare, u"nobody"_s, u"everyone"_s),
    BOTH("listenAlongAsk", listenAlongAsk, setListenAlongAsk, u"friends"_s, u"nobody"_s),
    BOTH("discordOn", discordOn, setDiscordOn, false, true),
    BOTH("discordHideNames", discordHideNames, setDiscordHideNames, false, true),
    BOTH("discordAppId", discordAppId, setDiscordAppId, QString(), kText),
    BOTH("podcastWifiOnly", podcastWifiOnly, setPodcastWifiOnly, true, false),
    SET_ONLY("lastPodcastFeed", setLastPodcastFeed, kText),
    BOTH("tuneGame", tuneGame, setTuneGame, kNone, kText),
    BOTH("tuneSalt", tuneSalt, setTuneSalt, kNone, kText),
    BOTH("lyricGapGame", lyricGapGame, setLyricGapGame, kNone, kText),
    BOTH("tapBeatGame", tapBeatGame, setTapBeatGame, kNone, kText),
    BOTH("tapBeatOffsetMs", tapBeatOffsetMs, setTapBeatOffsetMs, kNone, kInt),
    BOTH("updateCheck", updateCheck, setUpdateCheck, true, false),
    BOTH("updateCheckedAt", updateCheckedAt, setUpdateCheckedAt, qint64(0), kInt),
    BOTH("updateDismissed", updateDismissed, setUpdateDismissed, qint64(0), kInt),
    SET_ONLY("shortcutKeys", setShortcutKeys, kText),
    BOTH("autoUpload", autoUpload, setAutoUpload, false, true),
    BOTH("autoUploadAnswered", autoUploadAnswered, setAutoUploadAnswered, false, true),
    BOTH("autoUploadKnown", knownTrackIds, setKnownTrackIds, kEmpty, kList),
    BOTH("autoSync", autoSync, setAutoSync, true, false),
    SET_ONLY("autoSyncPending", setAutoSyncPending, true),
    BOTH("autoSyncHeld", autoSyncHeld, setAutoSyncHeld, qint64(0), kInt),
    BOTH("autoSyncElsewhere", autoSyncElsewhere, setAutoSyncElsewhere, qint64(0), kInt),
    BOTH("settingsBackupAt", settingsBackupAt, setSettingsBackupAt, qint64(0), kInt),
    BOTH("driveCopyMark", driveCopyMark, setDriveCopyMark, QString(), kText),
    BOTH("driveCopyAccount", driveCopyAccount, setDriveCopyAccount, QString(), kText),
    BOTH("backupToSignInAccount", backupToSignInAccount, setBackupToSignInAccount, true, false),
    BOTH("backupAccountOwner", backupAccountOwner, setBackupAccountOwner, QString(), kText),
    BOTH("backupAccountEmail", backupAccountEmail, setBackupAccountEmail, QString(), kText),
    GET_ONLY("pyloAccountsSeen", pyloAccountsSeen, kEmpty, kList),
    SET_ONLY("playlistsStandIns", setPlaylistsStandIns, kText),
    SET_ONLY("playlistsLeftBehind", setPlaylistsLeftBehind, kText),
};

// Each key in a fresh store of its own.
void forEachKey(const std::function<void(const KeyCase&, Preferences&, SettingsStore&)>& check) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.key.toStdString());
    Preferences prefs;
    SettingsStore settings(prefs);
    check(c, prefs, settings);
  }
}

TEST(SettingsKeys, GettersGiveTheDefaultOnAFreshInstall) {
  forEachKey([](const KeyCase& c, Preferences& prefs, SettingsStore& settings) {
    if (!c.get) return;
    EXPECT_EQ(c.get(settings), c.absent);
    EXPECT_TRUE(prefs.keys().isEmpty()) << "a read wrote something";
  });
}

TEST(SettingsKeys, GettersReadTheStoredValue) {
  forEachKey([](const KeyCase& c, Preferences& prefs, SettingsStore& settings) {
    if (!c.get) return;
    test::await(prefs.set(c.key, c.sample));
    EXPECT_EQ(c.get(settings), c.sample);
  });
}

TEST(SettingsKeys, SettersWriteExactlyTheirKey) {
  forEachKey([](const KeyCase& c, Preferences& prefs, SettingsStore& settings) {
    if (!c.set) return;
    test::await(c.set(settings));
    EXPECT_EQ(prefs.keys(), QStringList{c.key});
    EXPECT_EQ(prefs.value(c.key), c.sample);
    if (c.get) {
      EXPECT_EQ(c.get(settings), c.sample);
    }
  });
}

// A removing setter with the value that removes: the key is gone afterwards.
struct RemovalCase {
  const char* name;
  QString key;
  PrefValue stored;
  std::function<QCoro::Task<>(SettingsStore&)> remove;
};

std::ostream& operator<<(std::ostream& out, const RemovalCase& c) { return out << c.name; }

class SettingsRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(SettingsRemoval, RemovesTheKey) {
  Preferences prefs;
  SettingsStore settings(prefs);
  const RemovalCase& c = GetParam();
  test::await(prefs.set(c.key, c.stored));
  test::await(c.remove(settings));
  EXPECT_FALSE(prefs.contains(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsRemoval,
    ::testing::Values(
        RemovalCase{"themeDocNone", u"themeDoc"_s, kText, [](SettingsStore& s) { return s.setThemeDocument({}); }},
        RemovalCase{"customThemesEmpty", u"customThemes"_s, kList, [](SettingsStore& s) { return s.setCustomThemes({}); }},
        RemovalCase{"bgImageNone", u"bgImage"_s, kText, [](SettingsStore& s) { return s.setBackgroundImagePath({}); }},
        RemovalCase{"tapBeatOffsetNone", u"tapBeatOffsetMs"_s, kInt,
                    [](SettingsStore& s) { return s.setTapBeatOffsetMs({}); }},
        RemovalCase{"shortcutKeysNone", u"shortcutKeys"_s, kText, [](SettingsStore& s) { return s.setShortcutKeys({}); }},
        RemovalCase{"autoSyncHeldZero", u"autoSyncHeld"_s, kInt, [](SettingsStore& s) { return s.setAutoSyncHeld(0); }},
        RemovalCase{"autoSyncHeldNegative", u"autoSyncHeld"_s, kInt,
                    [](SettingsStore& s) { return s.setAutoSyncHeld(-2); }},
        RemovalCase{"autoSyncElsewhereZero", u"autoSyncElsewhere"_s, kInt,
                    [](SettingsStore& s) { return s.setAutoSyncElsewhere(0); }},
        RemovalCase{"driveCopyMarkEmpty", u"driveCopyMark"_s, kText, [](SettingsStore& s) { return s.setDriveCopyMark({}); }},
        RemovalCase{"driveCopyAccountEmpty", u"driveCopyAccount"_s, kText,
                    [](SettingsStore& s) { return s.setDriveCopyAccount({}); }},
        RemovalCase{"standInsNone", u"playlistsStandIns"_s, kText,
                    [](SettingsStore& s) { return s.setPlaylistsStandIns({}); }},
        RemovalCase{"leftBehindNone", u"playlistsLeftBehind"_s, kText,
                    [](SettingsStore& s) { return s.setPlaylistsLeftBehind({}); }}),
    [](const auto& info) { return std::string(info.param.name); });

class SettingsStoreTest : public ::testing::Test {
 protected:
  Preferences prefs;
  SettingsStore settings{prefs};
};

TEST_F(SettingsStoreTest, StreakReminderIsClampedToAMinuteOfTheDay) {
  for (auto [given, stored] : {std::pair<qint64, qint64>{1500, 1439}, {-3, 0}, {600, 600}}) {
    test::await(settings.setStreakReminderAt(given));
    EXPECT_EQ(prefs.getInt(u"streakReminderAt"_s), stored) << given;
  }
}

TEST_F(SettingsStoreTest, OldPresetNamesAreMigratedOnFirstRead) {
  test::await(prefs.setString(u"eqPreset"_s, u"  FLACH "_s));
  EXPECT_EQ(settings.eqPreset(), u"Flat"_s);
  EXPECT_EQ(prefs.getString(u"eqPreset"_s), u"Flat"_s);
}

TEST_F(SettingsStoreTest, CurrentPresetNamesAreNotRewritten) {
  test::await(prefs.setString(u"eqPreset"_s, u"Rock"_s));
  EXPECT_EQ(writesDuring(prefs, [&] { EXPECT_EQ(settings.eqPreset(), u"Rock"_s); }), 0);
}

TEST(EqPresetId, MapsOldNamesAndKeepsOthersAsGiven) {
  EXPECT_EQ(eqPresetId(QString::fromUtf8(" Düz")), u"Flat"_s);
  EXPECT_EQ(eqPresetId(QString::fromUtf8("СВОЙ")), u"Custom"_s);
  EXPECT_EQ(eqPresetId(QString::fromUtf8("Fərdi")), u"Custom"_s);
  EXPECT_EQ(eqPresetId(u" Jazz "_s), u" Jazz "_s);
}

TEST_F(SettingsStoreTest, BandsNeedExactlyTenEntries) {
  const std::array<int, 10> zeros{};
  for (int count : {9, 11}) {
    test::await(prefs.setStringList(u"eqBands10"_s, QStringList(count, u"3"_s)));
    EXPECT_EQ(settings.eqBands(), zeros) << count;
  }
  test::await(prefs.setStringList(u"eqBands10"_s,
                                  {u"x"_s, u"-5"_s, u"12"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
  EXPECT_EQ(settings.eqBands(), (std::array<int, 10>{0, -5, 12, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(SettingsStoreTest, BandsAreWrittenAsDecimalTexts) {
  test::await(settings.setEqBands({-12, -1, 0, 1, 2, 3, 4, 5, 6, 12}));
  EXPECT_EQ(prefs.getStringList(u"eqBands10"_s),
            (QStringList{u"-12"_s, u"-1"_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"12"_s}));
  EXPECT_EQ(settings.eqBands(), (std::array<int, 10>{-12, -1, 0, 1, 2, 3, 4, 5, 6, 12}));
}

TEST_F(SettingsStoreTest, HistoryShareFollowsThePresenceSwitchOnlyWhenAbsent) {
  EXPECT_EQ(settings.historyShare(), u"nobody"_s);
  test::await(prefs.setBool(u"sharePresence"_s, true));
  EXPECT_EQ(settings.historyShare(), u"friends"_s);
  test::await(prefs.setString(u"historyShare"_s, u"odd"_s));
  EXPECT_EQ(settings.historyShare(), u"odd"_s);
}

TEST_F(SettingsStoreTest, ListenAlongAskIsNobodyOnlyForThatExactText) {
  test::await(prefs.setString(u"listenAlongAsk"_s, u"Nobody"_s));
  EXPECT_EQ(settings.listenAlongAsk(), u"friends"_s);
  test::await(prefs.setString(u"listenAlongAsk"_s, u"nobody"_s));
  EXPECT_EQ(settings.listenAlongAsk(), u"nobody"_s);
}

// Per-song equalizer map

const QString kTenBands = u"[1,2,3,4,5,6,7,8,9,10]"_s;

TEST_F(SettingsStoreTest, SongEqsReadEntriesAndClampGains) {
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

TEST_F(SettingsStoreTest, SongEqsMigrateOldPresetNames) {
  test::await(prefs.setString(u"songEq"_s, u"{\"t1\":{\"b\":"_s + kTenBands + u",\"p\":\"flach\"}}"_s));
  EXPECT_EQ(settings.songEqs()[u"t1"_s].preset, u"Flat"_s);
  EXPECT_EQ(prefs.getString(u"songEq"_s), u"{\"t1\":{\"b\":"_s + kTenBands + u",\"p\":\"Flat\"}}"_s);
}

TEST_F(SettingsStoreTest, SongEqWritesKeepTheStoredOrderOfTracks) {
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

TEST_F(SettingsStoreTest, SongEqsAreParsedOnlyWhenTheTextChanged) {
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
  SettingsStore settings(prefs);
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

TEST_F(SettingsStoreTest, QuarantineKeepsTheFirstBadCopy) {
  test::await(prefs.setString(u"songEq.corrupt"_s, u"older"_s));
  test::await(prefs.setString(u"songEq"_s, u"[]"_s));
  EXPECT_TRUE(settings.songEqs().isEmpty());
  EXPECT_EQ(prefs.getString(u"songEq.corrupt"_s), u"older"_s);
  EXPECT_FALSE(prefs.contains(u"songEq"_s));
}

TEST_F(SettingsStoreTest, SetSongEqWritesTheMapAndRemovesItWhenEmpty) {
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
