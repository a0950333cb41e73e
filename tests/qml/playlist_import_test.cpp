#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/playlists/import_seams.h"
#include "ui/playlists/playlist_sheets.h"
#include "ui/shell/screen_objects.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The import sheets and the review page in a real (offscreen) window over a real container
// that loaded three tagged songs by one band.
class PlaylistImportTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const char* title : {"Alpha", "Bravo", "Charlie"}) {
      const QString name = QString::fromLatin1(title);
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                            u"sine=frequency=440:sample_rate=44100:duration=3"_s, u"-c:a"_s,
                                            u"libmp3lame"_s, u"-metadata"_s, u"title="_s + name, u"-metadata"_s,
                                            u"artist=Band"_s, u"-y"_s, music->filePath(name.toLower() + u".mp3"_s)}),
                0);
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    boot(music->path(), 3);
    saved = importSeams();
    show("    Item { id: anchor; objectName: 'anchor'; anchors.fill: parent }\n"
         "    SheetHost { anchors.fill: parent }\n");
  }
  void TearDown() override {
    importSeams() = saved;
    SheetStack& stack = screens.sheets;
    while (stack.top() != 0) stack.dismiss(stack.top());
    test::settle();
    AppWindowTest::TearDown();
  }

  PlaylistSheets* sheets() {
    return engine.singletonInstance<PlaylistSheets*>(qmlTypeId("Pylo.Ui", 1, 0, "PlaylistSheets"));
  }
  QString idOf(const QString& title) {
    for (const TrackPtr& track : services->library().tracks())
      if (track->title == title) return track->id;
    return {};
  }
  QVariantMap waitForPanel() {
    if (!test::spinUntil([&] { return screens.sheets.top() != 0; })) {
      ADD_FAILURE() << "no panel opened";
      return {};
    }
    return screens.sheets.propertiesOf(screens.sheets.top());
  }
  void press(const QString& name) {
    QQuickItem* found = waitFor(name);
    ASSERT_NE(found, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(found, "activate");
  }
  QString toast() {
    ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
    return toasts ? toasts->message() : QString();
  }

  static inline QTemporaryDir* music = nullptr;
  ImportSeams saved;
  QTemporaryDir files;
};

TEST_F(PlaylistImportTest, TheShellShowsTheReviewPageForItsScreen) {
  QQmlComponent page(&engine, ShellPages::sourceFor(AppScreen::importReview));
  EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
}

TEST_F(PlaylistImportTest, AFileBecomesAPlaylistWithItsSummary) {
  const QString path = files.filePath(u"Road trip.m3u8"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#EXTM3U\n#EXTINF:3,Band - Alpha\nalpha.mp3\n#EXTINF:3,Band - Bravo\nbravo.mp3\n"
             "#EXTINF:200,Nobody - Nowhere\nnowhere.mp3\n");
  file.close();
  importSeams().pickPlaylistFile = [path]() -> QCoro::Task<QString> { co_return QString(path); };

  sheets()->startPlaylistImport(item(u"anchor"_s));
  const QVariantMap importSheet = waitForPanel();
  ASSERT_EQ(importSheet.value(u"actions"_s).toList().size(), 2);
  screens.sheets.close(screens.sheets.top(), u"file"_s);

  QQuickItem* figures = waitFor(u"importFigures"_s, 10000);
  ASSERT_NE(figures, nullptr);
  const PlaylistList& all = services->playlists().playlists();
  ASSERT_EQ(all.size(), 1);
  const Playlist made = all.first();
  EXPECT_EQ(made.ids.size(), 3);
  EXPECT_EQ(made.ids.mid(0, 2), (QStringList{idOf(u"Alpha"_s), idOf(u"Bravo"_s)}));
  EXPECT_EQ(services->playlists().placeholdersIn(made.id).size(), 1);
  EXPECT_EQ(services->nav().screen(), AppScreen::playlist);
  EXPECT_EQ(services->nav().currentEntry()->args().playlistId, made.id);
  EXPECT_TRUE(waitFor(u"importExportMissing"_s));
  EXPECT_FALSE(item(u"importCheckMatches"_s)->isVisible());

  press(u"importDone"_s);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.top() == 0; }));
  EXPECT_EQ(services->nav().screen(), AppScreen::playlist);
  int playlistPages = 0;
  for (const NavEntryPtr& entry : services->nav().history()) playlistPages += entry->screen() == AppScreen::playlist;
  EXPECT_EQ(playlistPages, 1);
}

TEST_F(PlaylistImportTest, TheReviewFillsAPlaceholderWithTheProposedSong) {
  const QString key = u"missing:0000000000000000000000000000000c"_s;
  MissingSong record;
  record.title = u"Charlie (Live)"_s;
  record.artist = u"Band"_s;
  record.candidates = {idOf(u"Charlie"_s)};
  const Playlist made = services->playlists().createWithTracks(u"Mix"_s, {idOf(u"Alpha"_s), key}, {{key, record}});
  window.reset();
  show(QByteArray("    ImportReviewScreen { objectName: 'page'; anchors.fill: parent\n"
                  "      nav: QtObject { property bool canPop: false }\n"
                  "      entry: QtObject { property var playlistId: ") +
       QByteArray::number(made.id) + " } }\n    SheetHost { anchors.fill: parent }\n");
  ASSERT_NE(waitFor(u"reviewCard"_s), nullptr);
  press(u"reviewUseThis"_s);
  ASSERT_NE(waitFor(u"importReviewEmpty"_s), nullptr);
  EXPECT_EQ(services->playlists().byId(made.id)->ids, (QStringList{idOf(u"Alpha"_s), idOf(u"Charlie"_s)}));
  EXPECT_EQ(toast(), u"1 song is in the playlist now"_s);
}

TEST_F(PlaylistImportTest, APlaceholderTakesASongPickedFromTheLibrary) {
  const QString key = u"missing:0000000000000000000000000000000d"_s;
  MissingSong record;
  record.title = u"Bravo"_s;
  record.artist = u"Band"_s;
  const Playlist made = services->playlists().createWithTracks(u"Mix"_s, {key, idOf(u"Alpha"_s)}, {{key, record}});
  sheets()->showPlaceholderSheet(item(u"anchor"_s), made.id, key);
  QQuickItem* title = waitFor(u"placeholderTitle"_s);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), u"Bravo"_s);
  EXPECT_FALSE(item(u"placeholderCheckMatches"_s)->isVisible());
  press(u"placeholderPickFromLibrary"_s);
  QQuickItem* search = waitFor(u"libraryPickerSearch"_s);
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->property("text").toString(), u"Band Bravo"_s);
  press(u"libraryPickerRow"_s);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 0; }));
  EXPECT_EQ(services->playlists().byId(made.id)->ids, (QStringList{idOf(u"Bravo"_s), idOf(u"Alpha"_s)}));
  EXPECT_EQ(toast(), u"1 song is in the playlist now"_s);
}

TEST_F(PlaylistImportTest, TheMissingSongsGoOutAsACsvFile) {
  const QString key = u"missing:0000000000000000000000000000000f"_s;
  MissingSong record;
  record.title = u"=Nowhere"_s;
  record.artist = u"Nobody"_s;
  const Playlist made = services->playlists().createWithTracks(u"Road: trip"_s, {idOf(u"Alpha"_s), key}, {{key, record}});
  QList<ShareRequest> shared;
  importSeams().missingListDir = [this] { return files.path(); };
  importSeams().shareMissingList = [&shared](ActionScope, ShareRequest request)
      -> QCoro::Task<Expected<ShareResult, Failure>> {
    shared.append(request);
    co_return ShareResult{ShareStatus::success, u"save"_s};
  };
  sheets()->exportMissingSongs(item(u"anchor"_s), made.id);
  const QVariantMap asked = waitForPanel();
  ASSERT_EQ(asked.value(u"actions"_s).toList().size(), 2);
  screens.sheets.close(screens.sheets.top(), u"csv"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !shared.isEmpty(); }));
  EXPECT_EQ(shared.first().text, u"Songs missing from \u201CRoad: trip\u201D"_s);
  ASSERT_EQ(shared.first().files.size(), 1);
  EXPECT_EQ(shared.first().files.first().mimeType, u"text/csv"_s);
  EXPECT_EQ(shared.first().files.first().path, files.filePath(u"Road_ trip.csv"_s));
  QFile written(shared.first().files.first().path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("Title,Artist,Album,ISRC,Length,Link\r\n'=Nowhere,Nobody,,,,\r\n"));
}

TEST_F(PlaylistImportTest, AnExportThatCannotBeWrittenOffersToTryAgain) {
  const Playlist made = services->playlists().createWithTracks(u"Mix"_s, {idOf(u"Alpha"_s)});
  importSeams().missingListDir = [] { return QString(); };
  sheets()->exportMissingSongs(item(u"anchor"_s), made.id);
  waitForPanel();
  screens.sheets.close(screens.sheets.top(), u"text"_s);
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  ASSERT_NE(toasts, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return toasts->message() == u"Couldn\u2019t export the playlist"_s; }))
      << toasts->message().toStdString();
  EXPECT_EQ(toasts->actionLabel(), u"Try again"_s);
}

}  // namespace
}  // namespace pylo
