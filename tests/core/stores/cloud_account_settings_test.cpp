#include "core/stores/cloud_account_settings.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/stored_json.h"
#include "support/async.h"
#include "support/preference_writes.h"
#include "support/settings_cases.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using Area = CloudAccountSettings;
using test::SettingsKeys;
using test::RemovalCase;
using test::SettingsRemoval;
namespace json = boost::json;
using namespace test::samples;
using test::writesDuring;

const test::KeyCase kKeys[] = {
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

INSTANTIATE_TEST_SUITE_P(CloudAccount, SettingsKeys, ::testing::ValuesIn(kKeys), test::keyCaseName);

const RemovalCase kRemovals[] = {
    {"autoSyncHeldZero", u"autoSyncHeld"_s, kInt, [](Preferences& p) { test::await(Area(p).setAutoSyncHeld(0)); }},
    {"autoSyncHeldNegative", u"autoSyncHeld"_s, kInt, [](Preferences& p) { test::await(Area(p).setAutoSyncHeld(-2)); }},
    {"autoSyncElsewhereZero", u"autoSyncElsewhere"_s, kInt,
     [](Preferences& p) { test::await(Area(p).setAutoSyncElsewhere(0)); }},
    {"driveCopyMarkEmpty", u"driveCopyMark"_s, kText,
     [](Preferences& p) { test::await(Area(p).setDriveCopyMark({})); }},
    {"driveCopyAccountEmpty", u"driveCopyAccount"_s, kText,
     [](Preferences& p) { test::await(Area(p).setDriveCopyAccount({})); }},
    {"standInsNone", u"playlistsStandIns"_s, kText,
     [](Preferences& p) { test::await(Area(p).setPlaylistsStandIns({})); }},
    {"leftBehindNone", u"playlistsLeftBehind"_s, kText,
     [](Preferences& p) { test::await(Area(p).setPlaylistsLeftBehind({})); }},
};

INSTANTIATE_TEST_SUITE_P(CloudAccount, SettingsRemoval, ::testing::ValuesIn(kRemovals), test::removalCaseName);

class AccountSettings : public ::testing::Test {
 protected:
  QString stored(const QString& key) const { return prefs.getString(key).value_or(u"<absent>"_s); }

  Preferences prefs;
  CloudAccountSettings settings{prefs};
};

TEST_F(AccountSettings, UnreadableValuesReadAsEmptyWithoutQuarantine) {
  for (const QString& key : {u"transferQueue"_s, u"cloudSongHomes"_s, u"cloudFixesPending"_s, u"driveLeftovers"_s,
                             u"driveCopiesAway"_s, u"driveRestoreCheck"_s}) {
    test::await(prefs.setString(key, u"{broken"_s));
  }
  EXPECT_FALSE(settings.transferQueue(u"u1"_s).has_value());
  EXPECT_TRUE(settings.cloudSongHomes(u"u1"_s).isEmpty());
  EXPECT_TRUE(settings.cloudFixesPending(u"u1"_s).isEmpty());
  EXPECT_TRUE(settings.driveLeftovers().isEmpty());
  EXPECT_TRUE(settings.driveCopiesAway().isEmpty());
  EXPECT_TRUE(settings.driveRestoreCheck().isEmpty());
  EXPECT_FALSE(prefs.contains(u"transferQueue.corrupt"_s));
  EXPECT_FALSE(prefs.contains(u"quarantineNotice"_s));
}

TEST_F(AccountSettings, TransferQueueKeepsOneRecordPerAccount) {
  test::await(settings.setTransferQueue(u"u1"_s, json::object{{"n", 1}}));
  test::await(settings.setTransferQueue(u"u2"_s, json::object{{"n", 2}}));
  EXPECT_EQ(stored(u"transferQueue"_s), uR"({"u1":{"n":1},"u2":{"n":2}})"_s);
  EXPECT_EQ(settings.transferQueue(u"u2"_s), (json::object{{"n", 2}}));

  EXPECT_EQ(writesDuring(prefs, [&] { test::await(settings.setTransferQueue(u"nobody"_s, std::nullopt)); }), 0);
  test::await(settings.setTransferQueue(u"u1"_s, std::nullopt));
  test::await(settings.setTransferQueue(u"u2"_s, std::nullopt));
  EXPECT_FALSE(prefs.contains(u"transferQueue"_s));
}

TEST_F(AccountSettings, TransferQueueOfAnotherShapeIsNone) {
  test::await(prefs.setString(u"transferQueue"_s, uR"({"u1":[1]})"_s));
  EXPECT_FALSE(settings.transferQueue(u"u1"_s).has_value());
}

TEST_F(AccountSettings, CloudSongHomesKeepTextsOnlyAndAlwaysWrite) {
  test::await(prefs.setString(u"cloudSongHomes"_s, uR"({"u1":{"a":"x","b":3},"u2":"odd"})"_s));
  EXPECT_EQ(settings.cloudSongHomes(u"u1"_s), (QMap<QString, QString>{{u"a"_s, u"x"_s}}));
  EXPECT_TRUE(settings.cloudSongHomes(u"u2"_s).isEmpty());
  test::await(settings.setCloudSongHomes(u"u1"_s, {}));
  test::await(settings.setCloudSongHomes(u"u2"_s, {}));
  EXPECT_EQ(stored(u"cloudSongHomes"_s), u"{}"_s);
}

TEST_F(AccountSettings, CloudFixesKeepObjectsAndRemoveTheKeyWhenNoAccountIsLeft) {
  test::await(prefs.setString(u"cloudFixesPending"_s, uR"({"u1":[{"f":1},2,"x"],"u2":{"f":1}})"_s));
  const QList<json::object> fixes = settings.cloudFixesPending(u"u1"_s);
  ASSERT_EQ(fixes.size(), 1);
  EXPECT_EQ(fixes.first(), (json::object{{"f", 1}}));
  EXPECT_TRUE(settings.cloudFixesPending(u"u2"_s).isEmpty());
  test::await(settings.setCloudFixesPending(u"u1"_s, {}));
  EXPECT_EQ(stored(u"cloudFixesPending"_s), uR"({"u2":{"f":1}})"_s);
  test::await(settings.setCloudFixesPending(u"u2"_s, {}));
  EXPECT_FALSE(prefs.contains(u"cloudFixesPending"_s));
}

TEST_F(AccountSettings, DriveLeftoversAddWithoutRepeatsAndDropEmptyAccounts) {
  test::await(prefs.setString(u"driveLeftovers"_s, uR"({"u1":["a","b","a",7],"u2":"odd"})"_s));
  EXPECT_EQ(settings.driveLeftovers(), (QMap<QString, QStringList>{{u"u1"_s, {u"a"_s, u"b"_s, u"a"_s}}}));

  test::await(settings.addDriveLeftover(u"u1"_s, u"b"_s));
  EXPECT_EQ(settings.driveLeftovers()[u"u1"_s], (QStringList{u"a"_s, u"b"_s}));
  test::await(settings.addDriveLeftover(u"u1"_s, u"c"_s));
  EXPECT_EQ(settings.driveLeftovers()[u"u1"_s], (QStringList{u"a"_s, u"b"_s, u"c"_s}));

  const QString beforeRepeat = stored(u"driveLeftovers"_s);
  EXPECT_EQ(writesDuring(prefs, [&] { test::await(settings.addDriveLeftover(u"u1"_s, u"c"_s)); }), 0);
  EXPECT_EQ(stored(u"driveLeftovers"_s), beforeRepeat);
  for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) test::await(settings.removeDriveLeftover(u"u1"_s, id));
  EXPECT_FALSE(settings.driveLeftovers().contains(u"u1"_s));
  EXPECT_EQ(stored(u"driveLeftovers"_s), uR"({"u2":"odd"})"_s);
}

TEST_F(AccountSettings, DriveCopiesAwayReadRecordsAndRefuseBadNumbers) {
  test::await(prefs.setString(u"driveCopiesAway"_s, uR"({"d1":{"mark":"m","at":12.9},"d2":{"at":1},"d3":5})"_s));
  EXPECT_EQ(settings.driveCopiesAway(), (QMap<QString, DriveCopyAway>{{u"d1"_s, {u"m"_s, 12, 0}}}));
  test::await(prefs.setString(u"driveCopiesAway"_s, uR"({"d1":{"mark":"m"},"d2":{"mark":"n","held":"x"}})"_s));
  EXPECT_TRUE(settings.driveCopiesAway().isEmpty());

  test::await(settings.setDriveCopiesAway({{u"d1"_s, {u"m"_s, 5, 2}}}));
  EXPECT_EQ(stored(u"driveCopiesAway"_s), uR"({"d1":{"mark":"m","at":5,"held":2}})"_s);
  test::await(settings.setDriveCopiesAway({}));
  EXPECT_FALSE(prefs.contains(u"driveCopiesAway"_s));
}

TEST_F(AccountSettings, DriveRestoreCheckSetsOneEntry) {
  test::await(settings.setDriveRestoreCheck(u"u1"_s, u"pending"_s));
  test::await(settings.setDriveRestoreCheck(u"u2"_s, u"done"_s));
  test::await(settings.setDriveRestoreCheck(u"u1"_s, u"done"_s));
  EXPECT_EQ(settings.driveRestoreCheck(), (QMap<QString, QString>{{u"u1"_s, u"done"_s}, {u"u2"_s, u"done"_s}}));
}

TEST_F(AccountSettings, BackupChoiceIsEmptyWhenAnotherAccountChose) {
  test::await(settings.setBackupAccountEmail(u"me@example.org"_s));
  EXPECT_EQ(settings.backupChoiceFor(u"u1"_s), u"me@example.org"_s);
  test::await(settings.setBackupAccountOwner(u"u1"_s));
  EXPECT_EQ(settings.backupChoiceFor(u"u1"_s), u"me@example.org"_s);
  EXPECT_EQ(settings.backupChoiceFor(u"u2"_s), QString());
}

TEST_F(AccountSettings, NotePyloAccountWritesOnlyWhenItChanged) {
  test::await(settings.notePyloAccount(u"u1"_s));
  EXPECT_EQ(writesDuring(prefs, [&] {
              test::await(settings.notePyloAccount(u"u1"_s));
              test::await(settings.notePyloAccount(QString()));
            }),
            0);
  test::await(settings.notePyloAccount(u"u2"_s));
  EXPECT_EQ(settings.pyloAccountsSeen(), (QStringList{u"u1"_s, u"u2"_s}));
}

TEST_F(AccountSettings, AccountsHereGatherEveryTrace) {
  test::await(prefs.setStringList(u"pyloAccountsSeen"_s, {u"u3"_s}));
  test::await(prefs.setInt(u"inboxLastSeenMs.u1"_s, 5));
  test::await(prefs.setString(u"collabPlaylists.u2"_s, u"[]"_s));
  test::await(prefs.setString(u"backupAccountOwner"_s, QString()));
  const QStringList here = settings.pyloAccountsHere();
  ASSERT_EQ(here.size(), 3);
  EXPECT_EQ(here.first(), u"u3"_s);
  EXPECT_TRUE(here.contains(u"u1"_s) && here.contains(u"u2"_s));

  test::await(settings.setDriveRestoreCheck(u"u4"_s, u"done"_s));
  test::await(settings.setCloudSongHomes(u"u5"_s, {{u"a"_s, u"b"_s}}));
  test::await(settings.setTransferQueue(u"u6"_s, json::object{}));
  test::await(settings.setCloudFixesPending(u"u7"_s, {json::object{}}));
  test::await(settings.setBackupAccountOwner(u"u8"_s));
  EXPECT_EQ(settings.pyloAccountsHere().mid(0, 6),
            (QStringList{u"u3"_s, u"u4"_s, u"u5"_s, u"u6"_s, u"u7"_s, u"u8"_s}));
}

}  // namespace
}  // namespace pylo
