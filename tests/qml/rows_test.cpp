#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/track_memory.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

// The song rows and the never-play sheet in a real (offscreen) window below the app's scope,
// over a real service container that remembers two songs.
class RowsScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
    // Songs opened from outside the library: the container remembers those.
    for (int i = 0; i < 2; ++i) {
      Track track;
      const QString path = folder.filePath(QStringLiteral("%1.wav").arg(i));
      track.ref = QUrl::fromLocalFile(path).toString();
      track.id = songId(i);
      track.sourceId = QStringLiteral("external");
      ASSERT_TRUE(test::makeTone(path, test::ToneSpec{.seconds = 0.5}));
      track.title = QStringLiteral("Song %1").arg(i);
      track.artist = QStringLiteral("Artist");
      track.durationMs = 120000;
      services->stores().trackMemory->remember(makeTrack(track));
    }
  }
  void TearDown() override {
    window.reset();
    installSharedWords(lookupL(u"en"));
  }

  void show(const char* page, const QByteArray& properties, int width) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; width: ") +
                          QByteArray::number(width) +
                          "; height: 800; visible: true\n"
                          "  AppScope { anchors.fill: parent; app: w.app\n    " +
                          page + " { objectName: 'page'; width: parent.width; " + properties + " } } }",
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
  QStringList queueTitles() {
    QStringList out;
    for (const TrackPtr& track : services->player().queue()) out.append(track->title);
    return out;
  }

  QString songId(int i) const { return QStringLiteral("external:") + folder.filePath(QStringLiteral("%1.wav").arg(i)); }
  QByteArray songRow(int i, const char* more) const {
    return "trackId: '" + songId(i).toUtf8() + "'; title: 'Song " + QByteArray::number(i) + "'; " + more;
  }

  QTemporaryDir folder;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

constexpr const char* queueing = "artist: 'Artist'; album: 'Album'; queueSwipe: true";

TEST_F(RowsScreenTest, TheQueueSwipeIsANamedReaderActionThatAddsTheSongThenSaysSo) {
  show("TrackRow", songRow(1, queueing), 480);
  QQuickItem* action = waitFor("swipeAction0");
  ASSERT_NE(action, nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(action);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "Add to queue");
  EXPECT_EQ(reader->role(), QAccessible::Button);
  ASSERT_NE(reader->actionInterface(), nullptr);
  QStringList queueAtToast;
  QObject::connect(&screens.toasts, &ToastQueue::toastChanged, [&] {
    if (screens.toasts.shown()) queueAtToast = queueTitles();
  });
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(test::spinUntil([&] { return screens.toasts.shown(); }));
  EXPECT_EQ(screens.toasts.message(), "Added 1 song to the queue");
  EXPECT_EQ(queueAtToast, QStringList{"Song 1"}) << "the toast comes once the queue holds the song";
}

TEST_F(RowsScreenTest, DraggingTheRowTowardItsStartUncoversTheQueueButton) {
  show("TrackRow", songRow(1, queueing), 480);
  QQuickItem* swipe = waitFor("trackRowSwipe");
  ASSERT_NE(swipe, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return swipe->property("slides").toBool(); }));
  const int y = int(swipe->height() / 2);
  QPoint at(400, y);
  QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
  for (int step = 0; step < 12; ++step) {
    at -= QPoint(10, 0);
    QTest::mouseMove(window.get(), at);
  }
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
  const double pane = swipe->width() * 0.22;
  ASSERT_TRUE(test::spinUntil([&] { return swipe->property("reveal").toDouble() == pane; }))
      << "a drag past half the pane leaves it open";
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(int(swipe->width() - pane / 2), y));
  ASSERT_TRUE(test::spinUntil([&] { return screens.toasts.shown(); }));
  EXPECT_EQ(queueTitles(), QStringList{"Song 1"});
  EXPECT_TRUE(test::spinUntil([&] { return swipe->property("reveal").toDouble() == 0; })) << "the pane closes";
}

TEST_F(RowsScreenTest, AFullSwipeRunsItsActionAndARowThatStaysComesBackAtRest) {
  show("TrackRow",
       songRow(1, "property int swiped: 0\n"
                  "fullSwipe: ({ run: function() { swiped += 1 } })\n"
                  "swipeActions: [{ icon: 'glyphs/close.svg', label: 'Out', longLabel: 'Take out', destructive: true,"
                  " run: function() {} }]"),
       480);
  QQuickItem* swipe = waitFor("trackRowSwipe");
  ASSERT_NE(swipe, nullptr);
  const double rowHeight = swipe->height();
  const int y = int(rowHeight / 2);
  QPoint at(470, y);
  QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
  for (int step = 0; step < 40; ++step) {
    at -= QPoint(10, 0);
    QTest::mouseMove(window.get(), at);
  }
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
  QObject* row = item("page");
  ASSERT_TRUE(test::spinUntil([&] { return row->property("swiped").toInt() == 1; }));
  EXPECT_EQ(swipe->property("fullSwipes").toInt(), 1);
  EXPECT_EQ(swipe->property("reveal").toDouble(), 0) << "the row the caller kept rests closed";
  EXPECT_EQ(swipe->height(), rowHeight);
}

TEST_F(RowsScreenTest, ARowLoadedInsideAListClosesItsPaneWhenThatListScrolls) {
  show("ListView",
       "height: 400; model: 30\n"
       "delegate: Loader { width: ListView.view.width; sourceComponent: Component { TrackRow { " +
           songRow(1, "queueSwipe: true") + " } } }",
       480);
  QQuickItem* list = item("page");
  QQuickItem* swipe = waitFor("trackRowSwipe");
  ASSERT_NE(swipe, nullptr);
  EXPECT_EQ(swipe->property("flickable").value<QQuickItem*>(), list);
  EXPECT_EQ(swipe->width(), list->width()) << "the row takes its list's width";
  swipe->setProperty("reveal", 50);
  QMetaObject::invokeMethod(list, "movementStarted");
  EXPECT_TRUE(test::spinUntil([&] { return swipe->property("reveal").toDouble() == 0; }));
}

TEST_F(RowsScreenTest, OnTheDesktopTheRowNeitherSlidesNorOffersSwipeActions) {
  show("TrackRow", songRow(1, queueing), 1280);
  ASSERT_NE(waitFor("trackRowPress"), nullptr);
  EXPECT_EQ(item("swipeAction0"), nullptr);
  EXPECT_FALSE(item("trackRowSwipe")->property("slides").toBool());
}

TEST_F(RowsScreenTest, ASongWhoseSourceIsUnknownOffersNoQueueAction) {
  show("TrackRow", "trackId: 'nowhere:1'; title: 'Lost'; queueSwipe: true", 480);
  ASSERT_NE(waitFor("trackRowPress"), nullptr);
  EXPECT_EQ(item("swipeAction0"), nullptr);
}

TEST_F(RowsScreenTest, TheMenuButtonOpensTheContextMenuAtTheRowsEdgeOnTheDesktopAndTheOwnersMenuElsewhere) {
  for (const int width : {1280, 480}) {
    show("TrackRow", songRow(1, "hasMore: true"), width);
    QQuickItem* row = item("page");
    QSignalSpy context(row, SIGNAL(contextRequested(qreal, qreal)));
    QSignalSpy more(row, SIGNAL(moreRequested()));
    QQuickItem* button = waitFor("trackRowMore");
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "activate");
    if (width == 1280) {
      ASSERT_EQ(context.count(), 1);
      EXPECT_EQ(context.first().at(0).toReal(), row->width() - 24);
      EXPECT_EQ(context.first().at(1).toReal(), row->height());
      EXPECT_EQ(more.count(), 0);
    } else {
      EXPECT_EQ(context.count(), 0);
      EXPECT_EQ(more.count(), 1);
    }
  }
}

TEST_F(RowsScreenTest, TheTableShowsADashForASongWithoutALength) {
  show("TrackRow", songRow(1, "tableLayout: true"), 1280);
  QQuickItem* time = waitFor("trackTableTime");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->property("text").toString(), QStringLiteral("\u2013"));
}

TEST_F(RowsScreenTest, HalfwayThroughItsFoldARowIsHalfAsTallHalfSeenAndTakesNoClicks) {
  show("LeavingRow", "rowHeight: 60; Rectangle { width: 100; height: 60 }", 480);
  QQuickItem* row = waitFor("page");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->height(), 60);
  row->setProperty("open", 0.5);
  EXPECT_EQ(row->height(), 30);
  EXPECT_EQ(row->opacity(), 0.5);
  EXPECT_FALSE(row->isEnabled());
  EXPECT_TRUE(row->clip());
  row->setProperty("open", 1);
  EXPECT_TRUE(row->isEnabled());
  EXPECT_FALSE(row->clip());
}

TEST_F(RowsScreenTest, AllowingASongTakesItsRowOffTheSheetAndTheLastLeavesTheEmptyState) {
  SongMarksController& marks = *services->stores().songMarks;
  marks.setNeverPlay(songId(0), true);
  marks.setNeverPlay(QStringLiteral("local:/gone.mp3"), true);
  show("NeverPlaySheet", "", 480);
  ASSERT_NE(waitFor("neverPlayRow1"), nullptr);
  EXPECT_EQ(item("neverPlayCount")->property("text").toString(), "2 songs");
  EXPECT_FALSE(item("neverPlayEmpty")->isVisible());
  QQuickItem* gone = item("neverPlayRow1");
  EXPECT_EQ(gone->property("title").toString(), "Song no longer in your library");
  EXPECT_EQ(gone->property("line").toString(), "local:/gone.mp3");

  QMetaObject::invokeMethod(findItem(item("neverPlayRow0"), "neverPlayAllow"), "activate");
  EXPECT_FALSE(marks.isNeverPlay(songId(0)));
  ASSERT_TRUE(test::spinUntil([&] { return item("neverPlayRow1") == nullptr; }));
  EXPECT_EQ(item("neverPlayRow0")->property("line").toString(), "local:/gone.mp3");
  EXPECT_EQ(item("neverPlayCount")->property("text").toString(), "1 song");

  QMetaObject::invokeMethod(findItem(item("neverPlayRow0"), "neverPlayAllow"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return item("neverPlayEmpty")->isVisible(); }));
  EXPECT_FALSE(item("neverPlayCount")->isVisible());
  EXPECT_TRUE(item("page")->isVisible()) << "the sheet stays open";
}

TEST_F(RowsScreenTest, ATapOnTheThirdStarSetsThreeStarsWhateverTheValue) {
  show("StarRating", "value: 6", 480);
  QQuickItem* star = waitFor("star2");
  ASSERT_NE(star, nullptr);
  QQuickItem* rating = item("page");
  QSignalSpy picked(rating, SIGNAL(picked(int)));
  const QPointF centre = star->mapToScene(QPointF(star->width() / 2, star->height() / 2));
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.first().at(0).toInt(), 6);
}

TEST_F(RowsScreenTest, TheDetailBarTakesItsBackgroundOnceThePageScrolls) {
  show("DetailScroll",
       "height: 400; eyebrow: 'Album'; title: 'Big'\n"
       "header: Component { Item { property Item titleItem: big; height: 300\n"
       "  Text { id: big; y: 200; text: 'Big'; font.pixelSize: 30 } } }\n"
       "Item { width: 10; height: 2000 }",
       480);
  QQuickItem* page = waitFor("detailScrollPage");
  ASSERT_NE(page, nullptr);
  QQuickItem* frame = item("page");
  EXPECT_FALSE(frame->property("scrolled").toBool());
  EXPECT_FALSE(frame->property("showTitle").toBool());
  page->setProperty("contentY", 1);
  EXPECT_TRUE(frame->property("scrolled").toBool());
  EXPECT_FALSE(frame->property("showTitle").toBool());
  page->setProperty("contentY", 600);
  EXPECT_TRUE(frame->property("showTitle").toBool());
  page->setProperty("contentY", 0);
  EXPECT_FALSE(frame->property("scrolled").toBool());
  EXPECT_FALSE(frame->property("showTitle").toBool());
}

}  // namespace
}  // namespace pylo
