#include <gtest/gtest.h>

#include "ui/library/playlists_tab_state.h"
#include "ui/playlists/smart_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class PlaylistsTabRowsTest : public test::SmartFixture {
 protected:
  void SetUp() override {
    SmartFixture::SetUp();
    tab = std::make_unique<PlaylistsTabState>(library, favorites, playlists, *smart,
                                              [this](const QString& id) { return library.byId().value(id); });
  }

  QList<QVariantMap> rowsOf(const QString& kind) {
    QList<QVariantMap> out;
    for (const QVariant& row : tab->rows())
      if (row.toMap().value(u"kind"_s) == kind) out.append(row.toMap());
    return out;
  }

  std::unique_ptr<PlaylistsTabState> tab;
};

TEST_F(PlaylistsTabRowsTest, SmartRowsComeFirstThenTheNewLinkThenPlaylistsThenFolders) {
  playlists.create(u"Top"_s);
  const Playlist filed = playlists.create(u"Inside"_s);
  playlists.setFolder(filed.id, u"Box"_s);
  QStringList kinds;
  for (const QVariant& row : tab->rows()) kinds.append(row.toMap().value(u"kind"_s).toString());
  EXPECT_EQ(kinds, (QStringList{u"smart"_s, u"smart"_s, u"smart"_s, u"smart"_s, u"newSmart"_s, u"playlist"_s,
                                u"folder"_s, u"playlist"_s}));
  EXPECT_EQ(rowsOf(u"playlist"_s).at(0).value(u"indent"_s).toInt(), 0);
  EXPECT_EQ(rowsOf(u"playlist"_s).at(1).value(u"indent"_s).toInt(), 16) << "16 px further in a folder";
  EXPECT_EQ(rowsOf(u"folder"_s).at(0).value(u"countText"_s).toString(), u"1 playlist"_s);
  tab->toggleFolder(u"Box"_s);
  EXPECT_EQ(rowsOf(u"playlist"_s).size(), 1);
  EXPECT_TRUE(rowsOf(u"folder"_s).at(0).value(u"collapsed"_s).toBool());
}

TEST_F(PlaylistsTabRowsTest, TheCountIsOfSongsThatResolveAndTheCoverOfTheFirstEntry) {
  const QString missing = u"missing:0123456789abcdef0123456789abcdef"_s;
  playlists.createWithTracks(u"Gone"_s, {missing}, {{missing, MissingSong{u"T"_s, u"A"_s}}});
  playlists.createWithTracks(u"Mixed"_s, {missing, idOf(u"A"_s), idOf(u"B"_s)},
                             {{missing, MissingSong{u"T"_s, u"A"_s}}});
  playlists.createWithTracks(u"Songs"_s, {idOf(u"B"_s)});
  const QList<QVariantMap> rows = rowsOf(u"playlist"_s);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows.at(0).value(u"line"_s).toString(), u"0 tracks"_s) << "placeholders only, not Empty";
  EXPECT_EQ(rows.at(1).value(u"line"_s).toString(), u"2 tracks"_s);
  EXPECT_FALSE(rows.at(1).value(u"hasTrack"_s).toBool()) << "the first entry is a placeholder";
  EXPECT_TRUE(rows.at(2).value(u"hasTrack"_s).toBool());
  playlists.create(u"Nothing"_s);
  EXPECT_EQ(rowsOf(u"playlist"_s).at(3).value(u"line"_s).toString(), u"Empty"_s);
}

TEST_F(PlaylistsTabRowsTest, ASmartRowSumsUpItsRulesAndANewOneGetsTheNextId) {
  SmartPlaylist three = withRules({{SmartField::liked, SmartOp::is_, u"true"_s},
                                   {SmartField::year, SmartOp::atLeast, u"2000"_s},
                                   {SmartField::title, SmartOp::contains, u"a"_s}});
  const QList<QVariantMap> rows = rowsOf(u"smart"_s);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows.last().value(u"id"_s).toLongLong(), three.id);
  EXPECT_EQ(rows.last().value(u"summary"_s).toString(), u"liked and year is at least 2000 and 1 more"_s);
  EXPECT_EQ(tab->createSmart(), three.id + 1);
  EXPECT_EQ(rowsOf(u"smart"_s).size(), 6);
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class PlaylistsTabMenusTest : public test::SmartFixture {};

TEST_F(PlaylistsTabMenusTest, RenameDeleteAndTheFolderMenuReachThePlaylists) {
  PlaylistsTabState tab(library, favorites, playlists, *smart, [](const QString&) { return TrackPtr(); });
  QList<qint64> forgotten;
  tab.forgetPlaylistPages = [&](qint64 id) { forgotten.append(id); };
  const Playlist one = playlists.create(u"One"_s);
  const Playlist two = playlists.create(u"Two"_s);
  playlists.setFolder(two.id, u"Box"_s);
  tab.renamePlaylist(one.id, u"  First "_s);
  EXPECT_EQ(playlists.byId(one.id)->name, u"First"_s);
  EXPECT_EQ(tab.deleteTitle(u"First"_s), u"Delete \u201CFirst\u201D?"_s);
  tab.deletePlaylist(one.id);
  EXPECT_FALSE(playlists.byId(one.id));
  EXPECT_EQ(forgotten, QList<qint64>{one.id});
  tab.renameFolder(u"Box"_s, u"Crate"_s);
  EXPECT_EQ(playlists.folders(), QStringList{u"Crate"_s});
  EXPECT_EQ(tab.removeTitle(u"Crate"_s), u"Remove \u201CCrate\u201D?"_s);
  tab.removeFolder(u"Crate"_s);
  EXPECT_TRUE(playlists.folders().isEmpty());
  EXPECT_EQ(playlists.byId(two.id)->name, u"Two"_s) << "the playlists of a removed folder stay";
}

}  // namespace
}  // namespace pylo
