#include "ui/devices/devices_sheet_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "support/async.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/settings_rows.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

PyloDevice device(QString id, QString platform, QString title, QString artist, bool playing) {
  PyloDevice made;
  made.id = id;
  made.name = u"Name "_s + id;
  made.platform = std::move(platform);
  made.title = std::move(title);
  made.artist = std::move(artist);
  made.playing = playing;
  made.at = QDateTime::currentDateTimeUtc();
  return made;
}

// The sheet over devices of the test's making, keeping what it was asked to do.
struct Sheet {
  Sheet() {
    DevicesSheetState::Ports ports;
    ports.others = [this] { return others; };
    ports.deviceName = [] { return u"Linux"_s; };
    ports.send = [this](PyloDevice to, RemoteCommand command) -> QCoro::Task<> {
      sent << (to.id + u':' + remoteCommandName(command));
      co_return;
    };
    ports.continueHere = [this](PyloDevice from) -> QCoro::Task<bool> {
      picked << from.id;
      co_return found;
    };
    state = std::make_unique<DevicesSheetState>(std::move(ports));
    tester = std::make_unique<QAbstractItemModelTester>(state->rows(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  }

  QVariant at(int row, DeviceRowsModel::Role role) const { return state->rows()->index(row).data(role); }

  QList<PyloDevice> others;
  QStringList sent;
  QStringList picked;
  bool found = true;
  std::unique_ptr<DevicesSheetState> state;
  std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST(DevicesSheetStateTest, WithNoOtherDeviceItSaysSoAndNamesThisOne) {
  Sheet sheet;
  EXPECT_TRUE(sheet.state->empty());
  EXPECT_EQ(sheet.state->footer(),
            u"This device: Linux\nOnly your own devices. Nothing here is visible to your friends."_s);
}

TEST(DevicesSheetStateTest, EachRowShowsItsPlatformAndSong) {
  Sheet sheet;
  sheet.others = {device(u"a"_s, u"android"_s, u"Song"_s, u"Band"_s, true),
                  device(u"b"_s, u"macos"_s, u"Alone"_s, QString(), false),
                  device(u"c"_s, u"windows"_s, QString(), QString(), false),
                  device(u"d"_s, u"fridge"_s, QString(), QString(), false)};
  QSignalSpy changed(sheet.state.get(), &DevicesSheetState::changed);
  sheet.state->refresh();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(sheet.state->empty());
  const struct {
    const char* icon;
    QString line;
    bool hasTrack;
  } expected[] = {{"glyphs/phone.svg", u"Song · Band"_s, true},
                  {"glyphs/laptop.svg", u"Alone"_s, true},
                  {"glyphs/computer.svg", u"Nothing playing"_s, false},
                  {"glyphs/devices.svg", u"Nothing playing"_s, false}};
  ASSERT_EQ(sheet.state->rows()->rowCount(), 4);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(sheet.at(row, DeviceRowsModel::IconRole), QString::fromLatin1(expected[row].icon)) << row;
    EXPECT_EQ(sheet.at(row, DeviceRowsModel::SongLineRole), expected[row].line) << row;
    EXPECT_EQ(sheet.at(row, DeviceRowsModel::HasTrackRole), expected[row].hasTrack) << row;
  }
  EXPECT_EQ(sheet.at(0, DeviceRowsModel::NameRole), u"Name a"_s);
  EXPECT_EQ(DeviceRowsModel::iconOf(u"ios"_s), u"glyphs/phone.svg"_s);
  EXPECT_EQ(DeviceRowsModel::iconOf(u"linux"_s), u"glyphs/computer.svg"_s);
}

TEST(DevicesSheetStateTest, TheButtonsSendWhatTheDevicesLastBeatCallsFor) {
  Sheet sheet;
  sheet.others = {device(u"a"_s, u"linux"_s, u"Song"_s, u"Band"_s, true),
                  device(u"b"_s, u"linux"_s, u"Song"_s, u"Band"_s, false)};
  sheet.state->refresh();
  sheet.state->playOrPause(0);
  sheet.state->playOrPause(1);
  sheet.state->previous(0);
  sheet.state->next(1);
  sheet.state->next(7);
  test::settle();
  EXPECT_EQ(sheet.sent, (QStringList{u"a:pause"_s, u"b:play"_s, u"a:previous"_s, u"b:next"_s}));
}

TEST(DevicesSheetStateTest, ContinueHereClosesAfterTheToastOrStaysWhenTheSongIsMissing) {
  Sheet sheet;
  sheet.others = {device(u"a"_s, u"linux"_s, u"Song"_s, u"Band"_s, true)};
  sheet.state->refresh();
  QSignalSpy continued(sheet.state.get(), &DevicesSheetState::continued);

  sheet.state->continueHere(0);
  ASSERT_TRUE(test::spinUntil([&] { return continued.count() == 1; }));
  EXPECT_EQ(continued.at(0).at(0).toString(), u"Picked up where it left off"_s);
  EXPECT_TRUE(continued.at(0).at(1).toBool());

  sheet.found = false;
  sheet.state->continueHere(0);
  ASSERT_TRUE(test::spinUntil([&] { return continued.count() == 2; }));
  EXPECT_EQ(continued.at(1).at(0).toString(), u"That song isn’t on this device"_s);
  EXPECT_FALSE(continued.at(1).at(1).toBool());
  EXPECT_EQ(sheet.picked, (QStringList{u"a"_s, u"a"_s}));
}

class DevicesRowTest : public test::FoldersLibrary {};

// The signed-in account section's "Your devices" row, under the user's row, stands only
// while another device is listed.
TEST_F(DevicesRowTest, TheRowIsShownOnlyWhileAnotherDeviceIsListed) {
  for (const bool listed : {false, true}) {
    SettingsFacts facts;
    facts.account = true;
    facts.signedIn = true;
    facts.accountName = u"Ada"_s;
    facts.devicesListed = listed;
    const SettingsCatalogue catalogue = settingsCatalogue(L::of(), settings, facts);
    const QList<SettingsElement> rows = settingsSectionRows(catalogue, u"account"_s);
    ASSERT_GE(rows.size(), 2) << listed;
    EXPECT_EQ(rows[0].key, u"accountUser"_s);
    EXPECT_EQ(rows[1].key == u"yourDevices"_s, listed) << listed;
    if (listed) EXPECT_EQ(rows[1].title, u"Your devices"_s);
  }
}

}  // namespace
}  // namespace pylo
