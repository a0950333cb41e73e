#include <QQmlComponent>
#include <QSignalSpy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "ui/nowplaying/seek_bar_state.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(PyloPlugin)

namespace pylo {
namespace {

// The mini player and the now-playing page under a real service container, with a song queued;
// `nav` is a stand-in that notes what the surfaces asked of it.
const QByteArray kSurfaces = R"(
import QtQuick
import Pylo
import Pylo.Ui

AppScope {
    id: scope
    width: 480
    height: 860
    property alias screen: screen
    property alias mini: mini
    property alias nav: nav

    QtObject {
        id: nav
        property int nowOpened: 0
        property int popped: 0
        property int queueOpened: 0
        property string screen: "home"
        property var librariesGone: []
        function openNow() { nowOpened++ }
        function pop() { popped++ }
        function openQueue() { queueOpened++ }
        // As the real navigation: the library's tab by name, empty for the one shown last.
        function goLibrary(tab) {
            if (typeof tab !== "string") throw new TypeError("goLibrary takes the library tab's name")
            librariesGone = librariesGone.concat([tab])
        }
    }
    NowPlayingScreen {
        id: screen
        anchors.fill: parent
        nav: nav
    }
    MiniPlayer {
        id: mini
        width: parent.width - 16
        nav: nav
    }
    DesktopNowPlayingBar {
        width: parent.width
        anchors.bottom: parent.bottom
        nav: nav
    }
}
)";

class NowPlayingScreens : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ASSERT_TRUE(dir.isValid());
    song = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(test::makeTone(song, test::ToneSpec{20}));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    inputs.supportFolder = dir.filePath(QStringLiteral("support"));
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    root.reset();
    installSharedWords(lookupL(u"en"));
  }

  TrackList songs(int count) {
    TrackList out;
    for (int i = 0; i < count; ++i) {
      Track track;
      track.id = QStringLiteral("local|") + song + u'#' + QString::number(i);
      track.sourceId = QStringLiteral("local");
      track.ref = song;
      track.title = QStringLiteral("Song %1").arg(i);
      track.artist = QStringLiteral("Artist %1").arg(i);
      track.album = QStringLiteral("Album");
      track.durationMs = 20000;
      out.append(makeTrack(track));
    }
    return out;
  }

  void load() {
    QQmlComponent component(&engine);
    component.setData(kSurfaces, QUrl(QStringLiteral("qrc:/test/surfaces.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    root.reset(component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // The page builds its arrangement once its measures were placed.
    ASSERT_TRUE(test::spinUntil([&] { return item("npHeader") || item("npEmpty")->isVisible(); }));
  }
  // The item of that name in the visual tree; an arrangement that was replaced is no longer there.
  QQuickItem* item(const char* name) const { return find(qobject_cast<QQuickItem*>(root.get()), QString::fromLatin1(name)); }
  static QQuickItem* find(QQuickItem* at, const QString& name) {
    if (!at) return nullptr;
    if (at->objectName() == name) return at;
    for (QQuickItem* child : at->childItems()) {
      if (QQuickItem* found = find(child, name)) return found;
    }
    return nullptr;
  }
  PlayerController& player() const { return services->player(); }

  QTemporaryDir dir;
  QString song;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QObject> root;
};

TEST_F(NowPlayingScreens, ShowTheQueuedSongAndDriveThePlayer) {
  test::await(player().playFromTracks(songs(2), 0));
  ASSERT_TRUE(test::spinUntil([&] { return player().currentTrack() != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(load());
  ASSERT_NE(item("npBody"), nullptr);
  EXPECT_TRUE(item("npBody")->isVisible());
  EXPECT_FALSE(item("npEmpty")->isVisible());
  EXPECT_EQ(item("npTitle")->property("text").toString(), QStringLiteral("Song 0"));
  EXPECT_EQ(item("npSourceLabel")->property("text").toString(), QStringLiteral("Playing from Album"));
  EXPECT_EQ(item("miniPlayerTitle")->property("text").toString(), QStringLiteral("Song 0"));
  EXPECT_GE(item("miniPlayer")->implicitHeight(), 62);

  ASSERT_TRUE(test::spinUntil([&] { return player().playing() && services->audioHandler().playingNow(); }));
  QMetaObject::invokeMethod(item("npPlayPause"), "activate");
  EXPECT_TRUE(test::spinUntil([&] { return !player().playing() && !services->audioHandler().playingNow(); }))
      << "the pause lands once its fade has run";
  QMetaObject::invokeMethod(item("npPlayPause"), "activate");
  EXPECT_TRUE(test::spinUntil([&] { return player().playing() && services->audioHandler().playingNow(); }));

  QMetaObject::invokeMethod(item("miniPlayerNext"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return player().currentIndex() == 1; }));
  EXPECT_TRUE(test::spinUntil([&] { return item("npTitle")->property("text").toString() == QStringLiteral("Song 1"); }));
  EXPECT_EQ(item("miniPlayerTitle")->property("text").toString(), QStringLiteral("Song 1"));

  QMetaObject::invokeMethod(item("npSeekBar"), "seek", Q_ARG(double, 5000));
  EXPECT_TRUE(test::spinUntil([&] { return player().position() >= 5000; }));
}

TEST_F(NowPlayingScreens, OpenTheQueueAndThePlayerThroughNav) {
  test::await(player().playFromTracks(songs(1), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  QObject* nav = root->property("nav").value<QObject*>();
  QMetaObject::invokeMethod(item("miniPlayerCard"), "activate");
  EXPECT_EQ(nav->property("nowOpened").toInt(), 1);
  QMetaObject::invokeMethod(item("npClose"), "activate");
  EXPECT_EQ(nav->property("popped").toInt(), 1);
  // A compact window has no side pane: up next opens the queue page.
  QMetaObject::invokeMethod(item("npAction_upNext"), "activate");
  EXPECT_EQ(nav->property("queueOpened").toInt(), 1);
}

TEST_F(NowPlayingScreens, ClosingThePageWhileASkipButtonIsHeldReleasesTheHold) {
  test::await(player().playFromTracks(songs(2), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  QMetaObject::invokeMethod(item("npNext"), "longPressed");
  EXPECT_TRUE(player().speedHeld());
  EXPECT_EQ(player().effectiveSpeed(), 2);
  EXPECT_EQ(player().currentIndex(), 0) << "a hold does not skip";
  root.reset();
  EXPECT_FALSE(player().speedHeld()) << "a hold never outlives its button";
}

TEST_F(NowPlayingScreens, TheActionRowHoldsTheActionsThatExist) {
  test::await(player().playFromTracks(songs(1), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  EXPECT_NE(item("npAction_like"), nullptr);
  EXPECT_NE(item("npAction_sleep"), nullptr);
  EXPECT_NE(item("npAction_upNext"), nullptr);
  QMetaObject::invokeMethod(item("npAction_like"), "activate");
  EXPECT_TRUE(services->trackLiked(*player().currentTrack()));
}

TEST_F(NowPlayingScreens, ThePageGlowsWithTheCoverWhileTintFromAlbumArtIsOn) {
  test::await(player().playFromTracks(songs(1), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  QQuickItem* glows = item("npGlows");
  ASSERT_NE(glows, nullptr);
  EXPECT_TRUE(glows->isVisible());
  EXPECT_TRUE(glows->property("on").toBool());
  services->settings().toggleArtTint();
  EXPECT_TRUE(test::spinUntil([&] { return !glows->property("on").toBool(); })) << "the setting turns the tint off";
}

TEST_F(NowPlayingScreens, WithNothingQueuedShowNothingPlaying) {
  ASSERT_NO_FATAL_FAILURE(load());
  EXPECT_TRUE(item("npEmpty")->isVisible());
  EXPECT_FALSE(item("npBody")->isVisible());
  EXPECT_EQ(item("miniPlayer")->implicitHeight(), 0) << "the mini player takes no space";
  EXPECT_EQ(item("desktopNowPlayingBar")->implicitHeight(), 0) << "nor does the desktop bar";
  QMetaObject::invokeMethod(item("emptyAction"), "activate");
  QObject* nav = root->property("nav").value<QObject*>();
  EXPECT_EQ(nav->property("librariesGone").toStringList(), QStringList{QString()}) << "Browse library goes to the library";
}

TEST_F(NowPlayingScreens, ACompactWindowStillOffersTheSongsMenu) {
  test::await(player().playFromTracks(songs(1), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  QQuickItem* more = item("npMore");
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isVisible()) << "480 px wide is compact, and the song still has its menu";
}

TEST_F(NowPlayingScreens, TheDesktopBarShowsTheSongAndOpensTheQueue) {
  test::await(player().playFromTracks(songs(2), 1));
  ASSERT_NO_FATAL_FAILURE(load());
  QQuickItem* bar = item("desktopNowPlayingBar");
  EXPECT_GE(bar->implicitHeight(), 80);
  EXPECT_EQ(item("barTitle")->property("text").toString(), QStringLiteral("Song 1"));
  EXPECT_EQ(item("barMute")->property("label").toString(), QStringLiteral("Mute")) << "the sound is on";
  QObject* nav = root->property("nav").value<QObject*>();
  QMetaObject::invokeMethod(item("barQueue"), "activate");
  EXPECT_EQ(nav->property("queueOpened").toInt(), 1);
  nav->setProperty("screen", QStringLiteral("queue"));
  EXPECT_TRUE(item("barQueue")->property("queueOnTop").toBool()) << "lit while the queue page is on top";
  QMetaObject::invokeMethod(item("barQueue"), "activate");
  EXPECT_EQ(nav->property("popped").toInt(), 1) << "and a click closes it";
  EXPECT_EQ(nav->property("queueOpened").toInt(), 1);
  nav->setProperty("screen", QStringLiteral("home"));
  QMetaObject::invokeMethod(item("barNowTile"), "activate");
  EXPECT_EQ(nav->property("nowOpened").toInt(), 1);
  QMetaObject::invokeMethod(item("barPrevious"), "activate");
  EXPECT_TRUE(test::spinUntil([&] { return item("barTitle")->property("text").toString() == QStringLiteral("Song 0"); }));
}

// A seek bar on its own, left to right and mirrored.
TEST_F(NowPlayingScreens, TheSeekBarFillsFromTheReadingStart) {
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import Pylo
Item {
    property alias ltr: ltr
    property alias rtl: rtl
    SeekBar { id: ltr; width: 200; position: 45000; length: 180000 }
    SeekBar { id: rtl; width: 200; position: 45000; length: 180000; LayoutMirroring.enabled: true }
}
)", QUrl(QStringLiteral("qrc:/test/seek.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  root.reset(component.create());
  auto* ltr = root->property("ltr").value<QQuickItem*>();
  auto* rtl = root->property("rtl").value<QQuickItem*>();
  EXPECT_DOUBLE_EQ(ltr->property("knobX").toDouble(), 50);
  EXPECT_DOUBLE_EQ(rtl->property("knobX").toDouble(), 150);
  EXPECT_EQ(ltr->property("maximumValue").toDouble(), 180000);
  QSignalSpy seeks(rtl, SIGNAL(seek(double)));
  auto* state = rtl->findChild<SeekBarState*>();
  ASSERT_NE(state, nullptr);
  state->tap(150);
  ASSERT_EQ(seeks.size(), 1);
  EXPECT_EQ(seeks.first().first().toDouble(), 45000) << "a tap right of the middle is early in a mirrored bar";
}

TEST_F(NowPlayingScreens, AWideDesktopWindowShowsTheQueueBesideThePage) {
  test::await(player().playFromTracks(songs(3), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  auto* scope = qobject_cast<QQuickItem*>(root.get());
  scope->setSize(QSizeF(1280, 800));
  ASSERT_TRUE(test::spinUntil([&] { return item("npAction_upNext") && item("npSeekBar"); }));
  EXPECT_FALSE(item("npSidePane")->isVisible());
  QMetaObject::invokeMethod(item("npAction_upNext"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return item("npSidePane")->isVisible(); })) << "up next toggles the pane";
  EXPECT_EQ(services->settingsStore()->nowPane(), QStringLiteral("queue"));
  EXPECT_TRUE(item("npPaneQueue")->isVisible());
  EXPECT_EQ(item("npSidePane")->width(), 360);
  QObject* nav = root->property("nav").value<QObject*>();
  EXPECT_EQ(nav->property("queueOpened").toInt(), 0) << "no queue page while the pane fits";
  // Its tabs switch between the lyrics and the queue.
  ASSERT_TRUE(item("npPaneLyricsTab")->isVisible()) << "a local song has lyrics";
  EXPECT_TRUE(item("npPaneQueueTab")->property("shown").toBool());
  QMetaObject::invokeMethod(item("npPaneLyricsTab"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return services->settingsStore()->nowPane() == QStringLiteral("lyrics"); }));
  EXPECT_TRUE(item("npPaneLyricsTab")->property("shown").toBool());
  QMetaObject::invokeMethod(item("npPaneLyricsTab"), "activate");
  EXPECT_EQ(services->settingsStore()->nowPane(), QStringLiteral("lyrics")) << "the shown tab stays";
  QMetaObject::invokeMethod(item("npPaneQueueTab"), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return services->settingsStore()->nowPane() == QStringLiteral("queue"); }));
  scope->setSize(QSizeF(1099, 800));
  EXPECT_TRUE(test::spinUntil([&] { return !item("npSidePane")->isVisible(); })) << "too narrow: the pane hides";
  EXPECT_EQ(services->settingsStore()->nowPane(), QStringLiteral("queue")) << "and keeps the choice";
  scope->setSize(QSizeF(1280, 800));
  ASSERT_TRUE(test::spinUntil([&] { return item("npSidePane")->isVisible(); }));
  QMetaObject::invokeMethod(item("npPaneClose"), "activate");
  EXPECT_TRUE(test::spinUntil([&] { return !item("npSidePane")->isVisible(); }));
  EXPECT_EQ(services->settingsStore()->nowPane(), QString());
}

TEST_F(NowPlayingScreens, ADesktopWindowPutsTheCoverBesideTheText) {
  test::await(player().playFromTracks(songs(1), 0));
  ASSERT_NO_FATAL_FAILURE(load());
  auto* scope = qobject_cast<QQuickItem*>(root.get());
  // Where the title stands against the cover: beside it (x) or under it (y).
  const auto titleBeside = [&] {
    QQuickItem* cover = item("npCoverMiddle");
    QQuickItem* title = item("npTitle");
    return cover && title &&
           title->mapToItem(scope, QPointF(0, 0)).x() >= cover->mapToItem(scope, QPointF(cover->width(), 0)).x();
  };
  const auto titleUnder = [&] {
    QQuickItem* cover = item("npCoverMiddle");
    QQuickItem* title = item("npTitle");
    return cover && title &&
           title->mapToItem(scope, QPointF(0, 0)).y() >= cover->mapToItem(scope, QPointF(0, cover->height())).y();
  };
  EXPECT_TRUE(titleUnder()) << "a compact window stacks the page";
  scope->setSize(QSizeF(1280, 800));
  EXPECT_TRUE(test::spinUntil(titleBeside)) << "a desktop window puts the text beside the cover";
  EXPECT_EQ(item("npCoverMiddle")->width(), 480);
  scope->setSize(QSizeF(480, 860));
  EXPECT_TRUE(test::spinUntil(titleUnder));
}

}  // namespace
}  // namespace pylo
