#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/queue/queue_view.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"
#include "ui/sleep/sleep_view.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

// The queue and sleep pages in a real (offscreen) window below the app's scope, over a real
// service container with a restored queue of a few songs.
class QueueScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
    TrackList tracks;
    for (int i = 0; i < 3; ++i) {
      Track track;
      track.id = QStringLiteral("local:/music/%1.mp3").arg(i);
      track.sourceId = QStringLiteral("local");
      track.ref = QStringLiteral("/music/%1.mp3").arg(i);
      track.title = QStringLiteral("Song %1").arg(i);
      track.artist = QStringLiteral("Artist");
      track.durationMs = 120000;
      tracks.append(makeTrack(track));
    }
    test::await(player().restoreQueue(QueueSnapshot{tracks, 0, 0, false}));
    ASSERT_EQ(player().queue().size(), 3);
  }
  void TearDown() override {
    window.reset();
    installSharedWords(lookupL(u"en"));
  }

  PlayerController& player() { return services->player(); }

  void show(const char* page, const char* properties = "") {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; width: 1280; height: 800; visible: true\n"
                                 "  AppScope { anchors.fill: parent; app: w.app\n    ") +
                          page + " { objectName: 'page'; anchors.fill: parent; " + properties + " } } }",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  QQuickItem* waitFor(const QString& name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = item(name)) != nullptr; });
    return found;
  }
  QStringList titles() {
    QStringList out;
    for (const TrackPtr& track : player().queue()) out.append(track->title);
    return out;
  }

  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(QueueScreenTest, ShowsTheQueueAndItsCountBelowTheSongPlaying) {
  show("QueueScreen");
  QQuickItem* rows = waitFor("queueRows");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->property("count").toInt(), 3);
  EXPECT_EQ(item("queueCountLine")->property("text").toString(), "3 tracks · 6 min");
  EXPECT_EQ(item("queueNowLine")->property("text").toString(), "Song 0 · Artist");
  ASSERT_NE(waitFor("queueRow2"), nullptr);
  EXPECT_EQ(item("queueRow2")->property("title").toString(), "Song 2");
  EXPECT_TRUE(item("queueClear")->isVisible());
  EXPECT_FALSE(item("queueEmpty")->isVisible());
}

TEST_F(QueueScreenTest, SaveAsPlaylistKeepsTheQueueAsANumberedMix) {
  show("QueueScreen");
  QQuickItem* save = waitFor("queueSaveAsPlaylist");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->property("label").toString(), "Save as playlist");
  QMetaObject::invokeMethod(save, "tapped");
  const PlaylistList kept = services->playlists().playlists();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept.first().name, "Queue mix 1");
  EXPECT_EQ(kept.first().ids.size(), 3);
}

// A navigation state that notes what the page asked of it.
constexpr const char* notedNav =
    "nav: QtObject { property var calls: []\n"
    "  function closeQueue(hasEntries) { calls = calls.concat(['closeQueue ' + hasEntries]) }\n"
    "  function goLibrary(tab) { calls = calls.concat(['goLibrary']) } }";

TEST_F(QueueScreenTest, TheCloseButtonClosesTheQueueSayingWhetherItHasEntries) {
  show("QueueScreen", notedNav);
  QQuickItem* close = waitFor("queueClose");
  ASSERT_NE(close, nullptr);
  QMetaObject::invokeMethod(close, "activate");
  QObject* nav = item("page")->property("nav").value<QObject*>();
  ASSERT_NE(nav, nullptr);
  EXPECT_EQ(nav->property("calls").toStringList(), QStringList{"closeQueue true"});
}

TEST_F(QueueScreenTest, AnEmptyQueueShowsItsEmptyStateWhichLeadsToTheLibrary) {
  test::await(player().clearQueue());
  show("QueueScreen", notedNav);
  QQuickItem* empty = waitFor("queueEmpty");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return empty->isVisible(); }));
  EXPECT_FALSE(item("queueClear")->isVisible());
  EXPECT_EQ(item("queueCountLine")->property("text").toString(), "0 tracks · under a minute");
  QQuickItem* browse = findItem(empty, "emptyAction");
  ASSERT_NE(browse, nullptr);
  QMetaObject::invokeMethod(browse, "activate");
  QObject* nav = item("page")->property("nav").value<QObject*>();
  EXPECT_EQ(nav->property("calls").toStringList(), QStringList{"goLibrary"});
}

TEST_F(QueueScreenTest, TheListStandsAloneAsTheSidePanePlacesIt) {
  show("QueueList");
  QQuickItem* rows = waitFor("queueRows");
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return rows->property("count").toInt() == 3; }));
  ASSERT_NE(waitFor("queueRow0"), nullptr);
  EXPECT_TRUE(item("queueRow0")->property("current").toBool());
}

TEST_F(QueueScreenTest, RemovingARowAndUndoBringsItBack) {
  show("QueueScreen");
  ASSERT_NE(waitFor("queueRow1"), nullptr);
  auto* view = window->findChild<QueueView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->queue(), nullptr);
  QMetaObject::invokeMethod(item("queueRow1"), "leave");
  ASSERT_TRUE(test::spinUntil([&] { return player().queue().size() == 2; })) << "the row folds away, then goes";
  EXPECT_EQ(titles(), (QStringList{"Song 0", "Song 2"}));
  ASSERT_TRUE(screens.toasts.hasAction());
  screens.toasts.runAction(screens.toasts.serial());
  ASSERT_TRUE(test::spinUntil([&] { return player().queue().size() == 3; }));
  EXPECT_EQ(titles(), (QStringList{"Song 0", "Song 1", "Song 2"}));
  ASSERT_NE(waitFor("queueRow2"), nullptr);
}

TEST_F(QueueScreenTest, InACompactWindowARowOtherThanTheCurrentOneSwipesToRemove) {
  show("QueueScreen");
  QQuickItem* row1 = waitFor("queueRow1");
  ASSERT_NE(row1, nullptr);
  EXPECT_FALSE(findItem(row1, "queueRowSwipe")->property("slides").toBool()) << "a wide window has no swipe";
  window->resize(480, 800);
  ASSERT_TRUE(test::spinUntil([&] { return findItem(row1, "queueRowSwipe")->property("slides").toBool(); }));
  EXPECT_FALSE(findItem(item("queueRow0"), "queueRowSwipe")->property("slides").toBool()) << "not the current row";
  QQuickItem* remove = findItem(row1, "swipeAction0");
  ASSERT_NE(remove, nullptr);
  QMetaObject::invokeMethod(remove, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return player().queue().size() == 2; })) << "the row folds away, then goes";
  EXPECT_EQ(titles(), (QStringList{"Song 0", "Song 2"}));
  EXPECT_TRUE(screens.toasts.hasAction()) << "with an undo";
}

TEST_F(QueueScreenTest, AltDownMovesTheFocusedRow) {
  show("QueueScreen");
  QQuickItem* row = waitFor("queueRow1");
  ASSERT_NE(row, nullptr);
  row->forceActiveFocus();
  QTest::keyClick(window.get(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(test::spinUntil([&] { return titles().at(2) == "Song 1"; }));
  EXPECT_EQ(titles(), (QStringList{"Song 0", "Song 2", "Song 1"}));
}

TEST_F(QueueScreenTest, DraggingTheHandleReordersTheQueue) {
  show("QueueScreen");
  QQuickItem* handle = nullptr;
  QQuickItem* row = waitFor("queueRow1");
  ASSERT_NE(row, nullptr);
  handle = findItem(row, "queueRowHandle");
  ASSERT_NE(handle, nullptr);
  const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
  QTest::mousePress(window.get(), Qt::LeftButton, {}, start);
  for (int step = 1; step <= 10; ++step) QTest::mouseMove(window.get(), start + QPoint(0, step * 7));
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, start + QPoint(0, 70));
  ASSERT_TRUE(test::spinUntil([&] { return titles().at(2) == "Song 1"; }));
  EXPECT_EQ(titles(), (QStringList{"Song 0", "Song 2", "Song 1"}));
}

TEST_F(QueueScreenTest, TheSleepPageStartsAndCancelsThePlayersTimer) {
  show("SleepScreen");
  auto* view = window->findChild<SleepView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->timer(), nullptr);
  EXPECT_FALSE(item("sleepMinuteCard")->isVisible());
  view->timer()->startMinutes(30);
  EXPECT_EQ(player().sleepRemainSec(), 30 * 60);
  EXPECT_TRUE(item("sleepMinuteCard")->isVisible());
  view->timer()->cancel();
  EXPECT_FALSE(player().sleepActive());
  EXPECT_FALSE(item("sleepMinuteCard")->isVisible());
}

TEST_F(QueueScreenTest, WhileAStationPlaysTheSleepPageOffersMinutesOnlyAndSaysWhy) {
  test::await(player().clearQueue());
  Track station;
  station.id = QStringLiteral("radio:night");
  station.sourceId = QStringLiteral("radio");
  station.title = QStringLiteral("Night FM");
  test::await(player().restoreQueue(QueueSnapshot{{makeTrack(station)}, 0, 0, false}));
  show("SleepScreen");
  QQuickItem* note = waitFor("sleepStationNote");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_FALSE(note->property("text").toString().isEmpty());
  EXPECT_FALSE(item("sleepSongOptions")->isVisible());
  EXPECT_FALSE(item("sleepSongStepper")->isVisible());
  EXPECT_TRUE(item("sleepMinuteOptions")->isVisible());
}

TEST_F(QueueScreenTest, TheSleepDialStartsATimerAndLeadsToTheSleepPage) {
  show("SheetHost");
  QQmlComponent opener(&engine);
  opener.setData("import QtQuick\nimport Pylo\nimport Pylo.Ui\nQtObject {\n"
                 "  id: caller\n  property var opened: []\n"
                 "  property QtObject nav: QtObject { function openUtil(screen) { caller.opened = [screen] } }\n"
                 "  property Component sheet: SleepDialSheet { nav: caller.nav }\n"
                 "  function open() { SheetStack.showPyloSheet(sheet) } }",
                 QUrl());
  std::unique_ptr<QObject> caller(opener.create());
  ASSERT_TRUE(caller) << opener.errorString().toStdString();
  QMetaObject::invokeMethod(caller.get(), "open");
  QQuickItem* centre = waitFor("sleepDialCentre");
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->property("text").toString(), "30") << "the dial opens at 30 minutes";
  EXPECT_TRUE(item("sleepSongPresets")->isVisible());
  QMetaObject::invokeMethod(item("sleepDialStart"), "activate");
  EXPECT_EQ(player().sleepRemainSec(), 30 * 60);
  EXPECT_EQ(centre->property("text").toString(), "30:00") << "the sheet stays and shows the timer";
  EXPECT_TRUE(item("sleepDialCancel")->isVisible());
  EXPECT_FALSE(item("sleepMinutePresets")->isVisible());
  QMetaObject::invokeMethod(item("sleepMoreOptions"), "activate");
  EXPECT_EQ(caller->property("opened").toStringList(), QStringList{"sleep"});
  EXPECT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 0; }));
}

}  // namespace
}  // namespace pylo
