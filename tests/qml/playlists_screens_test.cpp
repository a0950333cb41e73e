#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "state/library/song_marks_controller.h"
#include "state/listening/stats_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "state/wiring/app_services.h"
#include "support/app_window.h"
#include "support/audio_fixtures.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The playlists tab and the smart playlist page in a real (offscreen) window, over a real
// container that read two tagged songs and seeded its smart playlists.
class PlaylistsScreensTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const auto& [file, title] : {std::pair{"a.flac", "Alpha Love"}, std::pair{"b.flac", "Beta"}}) {
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                             u"sine=frequency=440:duration=0.3"_s, u"-metadata"_s,
                                             u"title="_s + QString::fromUtf8(title), u"-y"_s,
                                             music->filePath(QString::fromLatin1(file))}),
                0);
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override { boot(music->path(), 2); }

  void show(const char* page, const QByteArray& properties) {
    AppWindowTest::show(QByteArray("    ") + page +
                        " { objectName: 'page'; anchors.fill: parent\n"
                        "      nav: QtObject { property var calls: []\n"
                        "        function openSmartPlaylist(id) { calls = calls.concat(['smart ' + id]) }\n"
                        "        function openPlaylist(id) { calls = calls.concat(['playlist ' + id]) }\n"
                        "        function pop() { calls = calls.concat(['pop']) } }\n      " +
                        properties + " }\n    SheetHost { anchors.fill: parent }");
  }
  QStringList navCalls() {
    return item(u"page"_s)->property("nav").value<QObject*>()->property("calls").toStringList();
  }
  QString text(const QString& name) { return item(name)->property("text").toString(); }

  static inline QTemporaryDir* music = nullptr;
};

TEST_F(PlaylistsScreensTest, TheTabListsSmartPlaylistsPlaylistsAndFoldersThatCollapse) {
  PlaylistsController& playlists = services->playlists();
  const Playlist top = playlists.create(u"Road trip"_s);
  const Playlist filed = playlists.create(u"Late"_s);
  playlists.setFolder(filed.id, u"Moods"_s);
  show("PlaylistsTab", "");
  ASSERT_NE(waitFor(u"playlistsSmart3"_s), nullptr);
  EXPECT_EQ(item(u"playlistsSmart0"_s)->property("name").toString(), u"Recently added"_s);
  EXPECT_EQ(item(u"playlistsSmart2"_s)->property("line").toString(),
            u"played in the last 90 days and play count is at least 3"_s);
  ASSERT_NE(item(u"playlistsNewSmart"_s), nullptr);
  EXPECT_EQ(item(u"playlistsPlaylist5"_s)->property("name").toString(), u"Road trip"_s);
  EXPECT_EQ(item(u"playlistsPlaylist5"_s)->property("line").toString(), u"Empty"_s);
  EXPECT_EQ(item(u"playlistsPlaylist7"_s)->property("indent").toInt(), 16);
  QQuickItem* folder = item(u"playlistsFolder6"_s);
  ASSERT_NE(folder, nullptr);
  QMetaObject::invokeMethod(folder, "activate");
  EXPECT_TRUE(test::spinUntil([&] { return item(u"playlistsPlaylist7"_s) == nullptr; }))
      << "a collapsed folder shows its header alone";
  EXPECT_TRUE(playlists.isCollapsed(u"Moods"_s));

  QMetaObject::invokeMethod(item(u"playlistsSmart1"_s), "activate");
  QMetaObject::invokeMethod(item(u"playlistsPlaylist5"_s), "activate");
  QMetaObject::invokeMethod(item(u"playlistsNewSmart"_s), "activate");
  EXPECT_EQ(navCalls(), (QStringList{u"smart 2"_s, u"playlist "_s + QString::number(top.id), u"smart 5"_s}));
  EXPECT_EQ(services->smartPlaylists().playlists().size(), 5);

  QQuickItem* row = item(u"playlistsPlaylist6"_s);
  ASSERT_NE(row, nullptr) << "the new smart playlist moved the rows down by one";
  QMetaObject::invokeMethod(row, "longPressed");
  EXPECT_NE(waitFor(u"actionSheet"_s), nullptr) << "a playlist row's menu";
}

TEST_F(PlaylistsScreensTest, TheSmartPageListsWhatTheRulesFindAndItsSheetSavesTheEdits) {
  SmartPlaylistsController& smart = services->smartPlaylists();
  SmartPlaylist mine = smart.create();
  mine = mine.copyWith({.rules = QList<SmartRule>{{SmartField::title, SmartOp::contains, u"love"_s}}});
  smart.update(mine);
  show("SmartPlaylistScreen", "entry: QtObject { property var smartPlaylistId: " + QByteArray::number(mine.id) + " }");
  ASSERT_NE(waitFor(u"smartTrack0"_s), nullptr);
  EXPECT_EQ(item(u"smartTrack1"_s), nullptr);
  EXPECT_EQ(item(u"smartTrack0"_s)->property("title").toString(), u"Alpha Love"_s);
  EXPECT_TRUE(text(u"smartLine"_s).startsWith(u"1 song \u00B7 "_s));
  EXPECT_TRUE(text(u"smartLine"_s).endsWith(u" \u00B7 title contains love"_s));

  QMetaObject::invokeMethod(item(u"smartEditRules"_s), "activate");
  ASSERT_NE(waitFor(u"smartRulesSheet"_s), nullptr);
  QMetaObject::invokeMethod(waitFor(u"smartSort5"_s), "activate");
  QMetaObject::invokeMethod(item(u"smartAddRule"_s), "activate");
  ASSERT_NE(waitFor(u"smartRule1"_s), nullptr);
  QMetaObject::invokeMethod(item(u"smartMatchAny"_s), "activate");
  item(u"smartLimit"_s)->setProperty("text", u"7"_s);
  QMetaObject::invokeMethod(item(u"smartRulesSave"_s), "activate");
  const SmartPlaylist saved = *smart.byId(mine.id);
  EXPECT_EQ(saved.sort, SmartSort::title);
  EXPECT_FALSE(saved.matchAll);
  EXPECT_EQ(saved.cap, 7);
  EXPECT_EQ(saved.rules.size(), 2);
  EXPECT_EQ(saved.name, u"Smart playlist"_s);
  EXPECT_TRUE(test::spinUntil([&] { return text(u"smartLine"_s).endsWith(u"title contains love or artist is "_s); }));
}

TEST_F(PlaylistsScreensTest, TheContainersFactsReachTheRulesAtEveryEvaluation) {
  SmartPlaylistsController& smart = services->smartPlaylists();
  const SmartPlaylist liked = smart.create();
  show("SmartPlaylistScreen", "entry: QtObject { property var smartPlaylistId: " + QByteArray::number(liked.id) + " }");
  ASSERT_NE(waitFor(u"smartNothingMatches"_s), nullptr);
  const TrackPtr beta = services->library().tracks().first()->title == u"Beta"_s ? services->library().tracks().first()
                                                                                  : services->library().tracks().last();
  services->toggleTrackLike(*beta);
  ASSERT_NE(waitFor(u"smartTrack0"_s), nullptr) << "a like shows at once";
  EXPECT_EQ(item(u"smartTrack0"_s)->property("title").toString(), u"Beta"_s);
  services->stores().songMarks->setNeverPlay(beta->id, true);
  EXPECT_TRUE(test::spinUntil([&] { return item(u"smartTrack0"_s) == nullptr; })) << "never-play songs stay out";
}

TEST_F(PlaylistsScreensTest, ThePageFollowsThePlayCounts) {
  SmartPlaylistsController& smart = services->smartPlaylists();
  SmartPlaylist played = smart.create();
  played = played.copyWith({.rules = QList<SmartRule>{{SmartField::plays, SmartOp::atLeast, u"1"_s}}});
  smart.update(played);
  show("SmartPlaylistScreen",
       "entry: QtObject { property var smartPlaylistId: " + QByteArray::number(played.id) + " }");
  ASSERT_NE(waitFor(u"smartNothingMatches"_s), nullptr);
  const TrackPtr first = services->library().tracks().first();
  services->stats().noteListen(first->id);
  ASSERT_NE(waitFor(u"smartTrack0"_s), nullptr) << "a play counted shows at once";
  EXPECT_EQ(item(u"smartTrack0"_s)->property("title").toString(), first->title);
}

TEST_F(PlaylistsScreensTest, ASmartPlaylistThatIsGoneShowsNotFound) {
  show("SmartPlaylistScreen", "entry: QtObject { property var smartPlaylistId: 99 }");
  EXPECT_NE(waitFor(u"smartNotFound"_s), nullptr);
  EXPECT_FALSE(item(u"smartEditRules"_s)->isVisible());
}

TEST_F(PlaylistsScreensTest, NoMatchesShowTheEmptyStateWithItsRulesWord) {
  SmartPlaylistsController& smart = services->smartPlaylists();
  SmartPlaylist none = smart.create();
  smart.update(none.copyWith({.rules = QList<SmartRule>{}}));
  show("SmartPlaylistScreen", "entry: QtObject { property var smartPlaylistId: " + QByteArray::number(none.id) + " }");
  QQuickItem* empty = waitFor(u"smartNothingMatches"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->property("body").toString(), u"This playlist has no rules yet. Add one and it fills itself in."_s);
  EXPECT_TRUE(text(u"smartLine"_s).endsWith(u"no rules yet"_s));
}

}  // namespace
}  // namespace pylo
