#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "playlists_fixture.h"
#include "support/async.h"
#include "ui/playlists/playlist_details_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::playlistSong;

class PlaylistDetailsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.addSongs({playlistSong(u"s1"_s, u"One"_s)}); }

  std::unique_ptr<PlaylistDetailsState> makeSheet(qint64 id) {
    PlaylistDetailsPorts ports;
    ports.trackFor = [this](const QString& one) { return world.trackFor(one); };
    ports.pickPicture = [this]() -> QCoro::Task<std::optional<QByteArray>> { co_return std::optional<QByteArray>(picture); };
    ports.cropSquare = [this](QByteArray bytes) -> QCoro::Task<std::optional<QByteArray>> {
      if (!cropped) co_return std::nullopt;
      co_return bytes + u"-cropped"_s.toUtf8();
    };
    ports.coversFolder = covers;
    ports.nowMs = [] { return qint64(1'700'000'000'123); };
    ports.showError = [this](QString title, QString) { errors.append(title); };
    ports.askFolder = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(folderTyped); };
    ports.closeSheets = [this] { ++closes; };
    auto sheet = std::make_unique<PlaylistDetailsState>(world.playlists, std::move(ports));
    sheet->setPlaylistId(id);
    return sheet;
  }

  test::PlaylistsWorld world;
  QTemporaryDir dir;
  QString covers = dir.filePath(u"support/covers"_s);
  std::optional<QByteArray> picture = QByteArray("png");
  bool cropped = true;
  QStringList errors;
  std::optional<QString> folderTyped;
  int closes = 0;
};

TEST_F(PlaylistDetailsTest, AChosenCoverIsStoredInTheCoversFolderUnderItsOwnName) {
  const qint64 id = world.playlists.createWithTracks(u"Mix"_s, {u"s1"_s}).id;
  const auto sheet = makeSheet(id);
  EXPECT_FALSE(sheet->hasCover());
  EXPECT_TRUE(sheet->hasFirstTrack());
  test::await(sheet->pickCover());
  const QString expected = covers + u"/p"_s + QString::number(id) + u"-1700000000123.img"_s;
  EXPECT_EQ(sheet->coverPath(), expected);
  QFile file(expected);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("png-cropped"));
  // Nothing is written to the playlist before Save.
  EXPECT_FALSE(world.playlists.byId(id)->cover);
  sheet->save();
  EXPECT_EQ(world.playlists.byId(id)->cover, expected);
  EXPECT_EQ(closes, 1);
}

TEST_F(PlaylistDetailsTest, ACancelledPickOrCropChangesNothing) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  const auto sheet = makeSheet(id);
  cropped = false;
  test::await(sheet->pickCover());
  picture.reset();
  test::await(sheet->pickCover());
  EXPECT_FALSE(sheet->hasCover());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PlaylistDetailsTest, ACoverThatCannotBeStoredShowsTheErrorAndKeepsTheSheetsCover) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  QFile blocker(dir.filePath(u"blocked"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  covers = dir.filePath(u"blocked/covers"_s);
  const auto sheet = makeSheet(id);
  test::await(sheet->pickCover());
  EXPECT_EQ(errors, QStringList{u"Couldn\u2019t save the image"_s});
  EXPECT_FALSE(sheet->hasCover());
}

TEST_F(PlaylistDetailsTest, RemovingTheCoverAndSavingClearsIt) {
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  world.playlists.setCover(id, covers + u"/p1-1.img"_s);
  const auto sheet = makeSheet(id);
  EXPECT_TRUE(sheet->hasCover());
  sheet->removeCover();
  EXPECT_FALSE(sheet->hasCover());
  sheet->save();
  EXPECT_FALSE(world.playlists.byId(id)->cover);
}

TEST_F(PlaylistDetailsTest, FoldersAreChosenFromChipsOrAskedForAndBlankOnesChangeNothing) {
  const qint64 other = world.playlists.create(u"Other"_s).id;
  world.playlists.setFolder(other, u"Gym"_s);
  const qint64 id = world.playlists.create(u"Mix"_s).id;
  const auto sheet = makeSheet(id);
  const auto kinds = [&] {
    QStringList out;
    for (const QVariant& chip : sheet->folderChips()) {
      const QVariantMap map = chip.toMap();
      out.append(map.value(u"label"_s).toString() + (map.value(u"selected"_s).toBool() ? u"*"_s : QString()));
    }
    return out;
  };
  EXPECT_EQ(kinds(), (QStringList{u"No folder*"_s, u"Gym"_s, u"+ New folder"_s}));
  folderTyped = u"   "_s;
  test::await(sheet->askNewFolder());
  EXPECT_EQ(sheet->folder(), std::nullopt);
  folderTyped = u"  Focus "_s;
  test::await(sheet->askNewFolder());
  EXPECT_EQ(sheet->folder(), u"Focus"_s);
  // A new name has no chip until a playlist is saved into it.
  EXPECT_EQ(kinds(), (QStringList{u"No folder"_s, u"Gym"_s, u"+ New folder"_s}));
  sheet->setDescription(u"  for the road\nand back  "_s);
  sheet->save();
  EXPECT_EQ(world.playlists.byId(id)->folder, u"Focus"_s);
  EXPECT_EQ(world.playlists.byId(id)->desc, u"for the road\nand back"_s);
  sheet->chooseFolder(u"Gym"_s);
  EXPECT_EQ(kinds(), (QStringList{u"No folder"_s, u"Focus"_s, u"Gym*"_s, u"+ New folder"_s}));
}

}  // namespace
}  // namespace pylo
