#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "state/nav/nav_controller.h"
#include "domain/library/missing_song.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/app_services.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/menus/context_menu_host.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QString missingId = u"missing:"_s + QString(32, u'c');

// The playlist page in a real (offscreen) window below the app's scope, over a real container
// that loaded three tagged songs.
class PlaylistScreenTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const char* title : {"Alpha", "Bravo", "Charlie"}) {
      const QStringList args{u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                             u"sine=frequency=440:duration=0.3"_s, u"-metadata"_s,
                             u"title="_s + QString::fromLatin1(title), u"-metadata"_s, u"artist=Band"_s, u"-y"_s,
                             music->filePath(QString::fromLatin1(title) + u".flac"_s)};
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, args), 0);
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override { boot(music->path(), 3); }

  QString idOf(const QString& title) {
    for (const TrackPtr& track : services->library().tracks())
      if (track->title == title) return track->id;
    return {};
  }

  void showPage(qint64 id) {
    show(QByteArray("    PlaylistScreen { objectName: 'page'; anchors.fill: parent\n"
                    "      nav: QtObject { property var calls: []\n"
                    "        function pop() { calls = calls.concat(['pop']) }\n"
                    "        function goLibrary() { calls = calls.concat(['library']) } }\n"
                    "      entry: QtObject { property var playlistId: ") +
         QByteArray::number(id) + " } }\n    SheetHost { anchors.fill: parent }\n"
         "    ContextMenuHost { objectName: 'host'; anchors.fill: parent; actions: files\n"
         "      TrackActionsView { id: files } }");
  }

  QString text(const QString& name) { return item(name) ? item(name)->property("text").toString() : QString(); }

  static inline QTemporaryDir* music = nullptr;
};

TEST_F(PlaylistScreenTest, ShowsSongsPlaceholdersAndTheMissingBannerAndPlaysFromARow) {
  MissingSong gone;
  gone.title = u"Lost Song"_s;
  gone.artist = u"Nobody"_s;
  const qint64 id = services->playlists()
                        .createWithTracks(u"Road trip"_s, {idOf(u"Alpha"_s), missingId, idOf(u"Bravo"_s)},
                                          {{missingId, gone}})
                        .id;
  showPage(id);
  ASSERT_NE(waitForItem(u"playlistTrack2"_s), nullptr);
  EXPECT_EQ(text(u"playlistTitle"_s), u"Road trip"_s);
  EXPECT_TRUE(text(u"playlistCountLine"_s).startsWith(u"2 tracks \u00B7 "_s));
  EXPECT_EQ(item(u"playlistTrack0"_s)->property("title").toString(), u"Alpha"_s);
  QQuickItem* placeholder = item(u"playlistPlaceholder1"_s);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->property("spoken").toString(), u"Lost Song, Nobody, Not on this device"_s);
  EXPECT_TRUE(item(u"playlistMissingBanner"_s)->isVisible());
  EXPECT_EQ(text(u"playlistMissingCount"_s), u"1 song not on this device"_s);
  EXPECT_FALSE(item(u"playlistNoneHere"_s)->isVisible());
  EXPECT_TRUE(item(u"playlistPlay"_s)->isVisible());
  // The add button opens the song picker for this playlist.
  ASSERT_TRUE(item(u"playlistAddSongs"_s)->isVisible());
  QMetaObject::invokeMethod(item(u"playlistAddSongs"_s), "tapped");
  EXPECT_EQ(services->nav().screen(), AppScreen::picker);
  EXPECT_EQ(services->nav().current()->args().pickerPlaylistId, std::optional<qint64>(id));
  services->nav().pop();

  QMetaObject::invokeMethod(test::findItem(item(u"playlistTrack2"_s), u"trackRow"_s), "tapped", Q_ARG(int, 0));
  PlayerController& player = services->player();
  ASSERT_TRUE(test::spinUntil([&] { return player.queue().size() == 2 && player.currentIndex() == 1; }));
  EXPECT_EQ(player.queue().at(1)->title, u"Bravo"_s);
}

TEST_F(PlaylistScreenTest, TheRowsRemoveButtonTakesTheSongOutWithAnUndoToast) {
  const qint64 id =
      services->playlists().createWithTracks(u"Mix"_s, {idOf(u"Alpha"_s), idOf(u"Bravo"_s), idOf(u"Alpha"_s)}).id;
  showPage(id);
  QQuickItem* last = waitForItem(u"playlistTrack2"_s);
  ASSERT_NE(last, nullptr);
  QQuickItem* remove = test::findItem(last, u"playlistRemoveRow"_s);
  ASSERT_NE(remove, nullptr);
  QMetaObject::invokeMethod(remove, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return services->playlists().byId(id)->ids.size() == 2; }));
  EXPECT_EQ(services->playlists().byId(id)->ids, (QStringList{idOf(u"Alpha"_s), idOf(u"Bravo"_s)}));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->message(), u"Removed \u201CAlpha\u201D"_s);
  toasts->runAction(toasts->serial());
  EXPECT_EQ(services->playlists().byId(id)->ids.size(), 3);
}

TEST_F(PlaylistScreenTest, TheContextMenusRemovalTakesOutThatOneEntry) {
  const qint64 id =
      services->playlists().createWithTracks(u"Mix"_s, {idOf(u"Alpha"_s), idOf(u"Bravo"_s), idOf(u"Alpha"_s)}).id;
  showPage(id);
  QQuickItem* last = waitForItem(u"playlistTrack2"_s);
  ASSERT_NE(last, nullptr);
  auto* host = qobject_cast<ContextMenuHost*>(item(u"host"_s));
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return host->services() != nullptr; }));
  QMetaObject::invokeMethod(test::findItem(last, u"trackRow"_s), "contextRequested", Q_ARG(qreal, 10), Q_ARG(qreal, 10));
  QObject* menu = nullptr;
  ASSERT_TRUE(test::spinUntil([&] { return (menu = host->findChild<QObject*>(u"contextMenu"_s)) != nullptr; }));
  ASSERT_TRUE(test::spinUntil([&] { return menu->property("opened").toBool(); }));
  QQuickItem* remove = nullptr;
  for (int i = 0; i < menu->property("count").toInt() && !remove; ++i) {
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
    if (entry && entry->property("text").toString() == u"Remove from playlist"_s) remove = entry;
  }
  ASSERT_NE(remove, nullptr);
  QMetaObject::invokeMethod(remove, "triggered");
  ASSERT_TRUE(test::spinUntil([&] { return services->playlists().byId(id)->ids.size() == 2; }));
  EXPECT_EQ(services->playlists().byId(id)->ids, (QStringList{idOf(u"Alpha"_s), idOf(u"Bravo"_s)}));
}

TEST_F(PlaylistScreenTest, TheMoreButtonOpensTheMenuWhosePinEntryTurnsOverInPlace) {
  const qint64 id = services->playlists().createWithTracks(u"Mix"_s, {idOf(u"Alpha"_s)}).id;
  showPage(id);
  QQuickItem* more = waitFor(u"playlistMore"_s);
  ASSERT_NE(more, nullptr);
  QMetaObject::invokeMethod(more, "activate");
  QQuickItem* pin = waitFor(u"playlistMenu_pin"_s);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(text(u"playlistMenuTitle"_s), u"Mix"_s);
  EXPECT_EQ(text(u"playlistMenuCount"_s), u"1 song"_s);
  EXPECT_EQ(item(u"playlistMenu_exportMissing"_s), nullptr);
  EXPECT_EQ(pin->property("label").toString(), u"Pin to Home"_s);
  QMetaObject::invokeMethod(pin, "activate");
  EXPECT_TRUE(services->stores().pins->isPinned(PinKind::playlist, QString::number(id)));
  ASSERT_TRUE(test::spinUntil([&] {
    QQuickItem* now = item(u"playlistMenu_pin"_s);
    return now && now->property("label").toString() == u"Unpin from Home"_s;
  }));
}

TEST_F(PlaylistScreenTest, AnUnknownPlaylistShowsOnlyTheNotFoundPanel) {
  showPage(999);
  QQuickItem* missing = waitFor(u"playlistNotFound"_s);
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(item(u"playlistDetail"_s)->isVisible());
}

TEST_F(PlaylistScreenTest, TheLikedSongsWithoutLikesLeadToTheLibrary) {
  showPage(-1);
  QQuickItem* empty = waitFor(u"playlistEmpty"_s);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(text(u"playlistTitle"_s), u"Liked songs"_s);
  EXPECT_EQ(empty->property("actionLabel").toString(), u"Browse library"_s);
  EXPECT_NE(item(u"playlistSelect"_s), nullptr);
}

}  // namespace
}  // namespace pylo
