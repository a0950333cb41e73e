#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QFile>

#include "core/storage/file_ops.h"
#include "data/playlists/playlist_io.h"
#include "playlists_fixture.h"
#include "support/async.h"
#include "ui/playlists/playlist_menu_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::missingA;
using test::missingSong;
using test::playlistSong;

class PlaylistMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.addSongs({playlistSong(u"s1"_s, u"One"_s), playlistSong(u"s2"_s, u"Two"_s)});
  }

  std::unique_ptr<PlaylistMenuState> makeMenu(qint64 id, bool withPicker = false) {
    PlaylistMenuPorts ports;
    ports.trackFor = [this](const QString& one) { return world.trackFor(one); };
    if (withPicker) ports.openPicker = [this](qint64 playlist) { picked = playlist; };
    ports.askText = [this](QString title, QString, QString initial) -> QCoro::Task<std::optional<QString>> {
      prompts.append(title + u'|' + initial);
      co_return std::optional<QString>(typed);
    };
    ports.confirm = [this](QString title, QString body, QString) -> QCoro::Task<bool> {
      prompts.append(title + u'|' + body);
      co_return yes;
    };
    ports.saveLocation = [this](QString name) -> QCoro::Task<QString> {
      suggested = name;
      co_return QString(savePath);
    };
    ports.write = [this](QString path, QByteArray bytes) -> StorageResult<> {
      if (failWrite) return Unexpected(StorageError{StorageFailure::writeFailed, u"disk full"_s});
      return fileops::writeFileAtomically(path, bytes);
    };
    ports.failed = [this](QString message, QString, std::function<void()> retry) {
      failures.append(message);
      this->retry = std::move(retry);
    };
    ports.toast = [this](QString message) { toasts.append(message); };
    ports.closeSheets = [this] { ++closes; };
    ports.screenShown = [this] { return screenShown; };
    ports.forgetPages = [this](qint64 playlist) { forgotten = playlist; };
    auto menu = std::make_unique<PlaylistMenuState>(world.playlists, world.pins, world.selection, std::move(ports));
    menu->setPlaylistId(id);
    return menu;
  }

  test::PlaylistsWorld world;
  std::optional<qint64> picked;
  QStringList prompts;
  std::optional<QString> typed;
  bool yes = true;
  QString suggested;
  QString savePath;
  bool failWrite = false;
  QStringList failures;
  std::function<void()> retry;
  QStringList toasts;
  int closes = 0;
  bool screenShown = true;
  std::optional<qint64> forgotten;
};

TEST_F(PlaylistMenuTest, EntriesFollowThePlaylistsState) {
  const qint64 plain = world.playlists.createWithTracks(u"Plain"_s, {u"s1"_s, u"gone"_s}).id;
  const qint64 holes =
      world.playlists.createWithTracks(u"Holes"_s, {u"s1"_s, missingA}, {{missingA, missingSong(u"A"_s, {})}}).id;
  const QStringList always{u"select"_s, u"rename"_s, u"pin"_s, u"saveAsFile"_s, u"removeDuplicates"_s, u"delete"_s};
  EXPECT_EQ(makeMenu(plain)->actions(), always);
  EXPECT_EQ(makeMenu(holes)->actions(),
            (QStringList{u"select"_s, u"rename"_s, u"pin"_s, u"saveAsFile"_s, u"exportMissing"_s,
                         u"removeDuplicates"_s, u"delete"_s}));
  EXPECT_EQ(makeMenu(plain, true)->actions().at(2), u"addSongs"_s);
  // Only the library song counts.
  EXPECT_EQ(makeMenu(plain)->countText(), u"1 song"_s);
  EXPECT_EQ(makeMenu(plain)->title(), u"Plain"_s);
}

TEST_F(PlaylistMenuTest, PinningKeepsTheMenuOpenAndTurnsTheEntryOver) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  const auto menu = makeMenu(id);
  const auto pinEntry = [&] { return menu->entries().at(2).toMap(); };
  EXPECT_EQ(pinEntry().value(u"label"_s).toString(), u"Pin to Home"_s);
  menu->run(u"pin"_s);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(world.pins.isPinned(PinKind::playlist, QString::number(id)));
  EXPECT_EQ(pinEntry().value(u"label"_s).toString(), u"Unpin from Home"_s);
  EXPECT_TRUE(pinEntry().value(u"selected"_s).toBool());
  menu->run(u"pin"_s);
  EXPECT_EQ(pinEntry().value(u"label"_s).toString(), u"Pin to Home"_s);
}

TEST_F(PlaylistMenuTest, SelectStartsAnEmptySelectionInThePagesScope) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  makeMenu(id)->run(u"select"_s);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(world.selection.ownedBy(u"playlist:"_s + QString::number(id)));
  EXPECT_TRUE(world.selection.ids().isEmpty());
}

TEST_F(PlaylistMenuTest, RemoveDuplicatesTellsHowManyWentOrThatNoneWere) {
  const qint64 id = world.playlists.createWithTracks(u"Mix"_s, {u"s1"_s, u"s2"_s, u"s1"_s, u"s1"_s}).id;
  makeMenu(id)->run(u"removeDuplicates"_s);
  EXPECT_EQ(world.playlists.byId(id)->ids, (QStringList{u"s1"_s, u"s2"_s}));
  makeMenu(id)->run(u"removeDuplicates"_s);
  EXPECT_EQ(toasts, (QStringList{u"Removed 2 duplicates"_s, u"No duplicates found"_s}));
}

TEST_F(PlaylistMenuTest, RenameTakesTheTrimmedTextAndIgnoresNone) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  const auto menu = makeMenu(id);
  typed = std::nullopt;
  menu->run(u"rename"_s);
  EXPECT_EQ(world.playlists.byId(id)->name, u"Mix"_s);
  typed = u"Road trip"_s;
  menu->run(u"rename"_s);
  EXPECT_EQ(prompts.last(), u"Rename playlist|Mix"_s);
  EXPECT_EQ(world.playlists.byId(id)->name, u"Road trip"_s);
  EXPECT_EQ(closes, 1);
}

TEST_F(PlaylistMenuTest, DeleteAsksAndForgetsThePagesButNotOnceTheScreenHasClosed) {
  const qint64 kept = world.playlists.create(u"Kept"_s).id;
  screenShown = false;
  makeMenu(kept)->run(u"delete"_s);
  EXPECT_TRUE(world.playlists.byId(kept));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(prompts.last(), u"Delete \u201CKept\u201D?|The playlist goes. The songs themselves stay in your library."_s);
  screenShown = true;
  yes = false;
  makeMenu(kept)->run(u"delete"_s);
  EXPECT_TRUE(world.playlists.byId(kept));
  yes = true;
  makeMenu(kept)->run(u"delete"_s);
  EXPECT_FALSE(world.playlists.byId(kept));
  EXPECT_EQ(forgotten, kept);
}

TEST_F(PlaylistMenuTest, SaveAsFileWritesOurFormatWhereTheUserChose) {
  QTemporaryDir dir;
  const qint64 id = world.playlists
                        .createWithTracks(u"Road/trip: 1"_s, {u"s1"_s, missingA, u"gone"_s},
                                          {{missingA, missingSong(u"Gone"_s, u"Someone"_s, 1000)}})
                        .id;
  savePath = dir.filePath(u"out.pylopl"_s);
  const auto menu = makeMenu(id);
  menu->run(u"saveAsFile"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !toasts.isEmpty(); }, 5000));
  EXPECT_EQ(suggested, u"Road_trip_ 1.pylopl"_s);
  EXPECT_EQ(toasts.last(), u"Saved \u201Cout.pylopl\u201D"_s);
  const StorageResult<std::optional<QByteArray>> read = fileops::readFile(savePath);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ(QString::fromUtf8(**read), PlaylistIo::exportPyloplRows(
      u"Road/trip: 1"_s,
      exportRows({u"s1"_s, missingA}, [this](const QString& one) { return world.trackFor(one); },
                 [this](const QString& one) { return world.playlists.missingFor(one); })));
  EXPECT_FALSE(QFile::exists(fileops::newSiblingOf(savePath)));
}

TEST_F(PlaylistMenuTest, ACancelledSaveWritesNothingAndAFailedOneOffersARetry) {
  const qint64 id = world.playlists.createWithTracks(u"Mix"_s, {u"s1"_s}).id;
  savePath.clear();
  makeMenu(id)->run(u"saveAsFile"_s);
  EXPECT_TRUE(toasts.isEmpty());
  EXPECT_TRUE(failures.isEmpty());
  QTemporaryDir dir;
  savePath = dir.filePath(u"mix.pylopl"_s);
  failWrite = true;
  makeMenu(id)->run(u"saveAsFile"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !failures.isEmpty(); }, 5000));
  EXPECT_EQ(failures.last(), u"Couldn\u2019t export the playlist"_s);
  failWrite = false;
  ASSERT_TRUE(retry);
  retry();
  ASSERT_TRUE(test::spinUntil([&] { return !toasts.isEmpty(); }, 5000));
  EXPECT_TRUE(QFile::exists(savePath));
}

}  // namespace
}  // namespace pylo
