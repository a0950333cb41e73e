#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The details page in a real (offscreen) window below the app's scope, over a real service
// container that loaded one tagged MP3.
class DetailsScreenTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                          u"sine=frequency=440:sample_rate=44100:duration=10"_s, u"-ac"_s, u"2"_s,
                                          u"-c:a"_s, u"libmp3lame"_s, u"-b:a"_s, u"192k"_s, u"-metadata"_s,
                                          u"title=Wind"_s, u"-metadata"_s, u"artist=Breeze"_s, u"-metadata"_s,
                                          u"album=Air"_s, u"-y"_s, music->filePath(u"wind.mp3"_s)}),
              0);
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    boot(music->path(), 1);
    song = services->library().tracks().first();
  }

  void show(const QString& trackId) {
    AppWindowTest::show("    DetailsScreen { objectName: 'page'; anchors.fill: parent\n"
                        "      nav: QtObject { property var calls: []\n"
                        "        function pop() { calls = calls.concat(['pop']) } }\n"
                        "      entry: QtObject { property var trackId: '" +
                            trackId.toUtf8() + "' } }",
                        480, 860);
  }
  QQuickItem* waitFor(const QString& name) { return waitForItem(name, loadLimitMs); }
  QString rowValue(const QString& key) {
    QQuickItem* row = item(u"detailsRow-"_s + key);
    return row ? row->property("value").toString() : u"<absent>"_s;
  }

  static inline QTemporaryDir* music = nullptr;
  TrackPtr song;
};

TEST_F(DetailsScreenTest, TheShellShowsTheDetailsPageForItsScreen) {
  QQmlComponent page(&engine, ShellPages::sourceFor(AppScreen::details));
  EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
}

TEST_F(DetailsScreenTest, ThePageShowsTheSongsRowsOnceItsFileIsRead) {
  services->stores().songMarks->setStars(song->id, 8);
  services->stores().songMarks->setNote(song->id, u"Heard on the coast"_s);
  show(song->id);
  ASSERT_NE(waitFor(u"detailsRow-dtBitrate"_s), nullptr);
  EXPECT_EQ(item(u"detailsTitle"_s)->property("text").toString(), u"Wind"_s);
  EXPECT_EQ(item(u"detailsArtist"_s)->property("text").toString(), u"Breeze"_s);
  EXPECT_EQ(rowValue(u"commonTitle"_s), u"Wind"_s);
  EXPECT_EQ(rowValue(u"libAlbum"_s), u"Air"_s);
  EXPECT_EQ(rowValue(u"poFormat"_s), u"MP3"_s);
  EXPECT_EQ(rowValue(u"dtSampleRate"_s), u"44.1 kHz"_s);
  EXPECT_EQ(rowValue(u"dtBitrate"_s), u"192 kbps"_s);
  EXPECT_EQ(rowValue(u"dtLocation"_s), music->filePath(u"wind.mp3"_s));
  EXPECT_EQ(rowValue(u"smSource"_s), u"On this device"_s);
  EXPECT_EQ(rowValue(u"smLiked"_s), u"No"_s);
  EXPECT_EQ(rowValue(u"a11yRating"_s), u"4 \u2605"_s);
  EXPECT_EQ(rowValue(u"dtReadingFile"_s), u"<absent>"_s);
  EXPECT_TRUE(item(u"detailsNote"_s)->isVisible());
  EXPECT_EQ(item(u"detailsNoteText"_s)->property("text").toString(), u"Heard on the coast"_s);

  QQuickItem* copy = item(u"detailsCopy"_s);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isVisible());
  QMetaObject::invokeMethod(copy, "activate");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), music->filePath(u"wind.mp3"_s));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->message(), u"Path copied"_s);

  QQuickItem* share = item(u"detailsShare"_s);
  ASSERT_NE(share, nullptr);
  EXPECT_TRUE(share->isVisible());
  QMetaObject::invokeMethod(share, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.top() != 0; })) << "no share sheet opened";
  EXPECT_EQ(screens.sheets.propertiesOf(screens.sheets.top()).value(u"title"_s).toString(), u"Share"_s);
  screens.sheets.close(screens.sheets.top(), QVariant());

  QMetaObject::invokeMethod(item(u"detailsBack"_s), "activate");
  EXPECT_EQ(item(u"page"_s)->property("nav").value<QObject*>()->property("calls").toStringList(),
            QStringList{u"pop"_s});
}

// The page as the shell shows it once a song's details are opened: over the tabs, without the
// bottom bar, at the reading width on the desktop.
TEST_F(DetailsScreenTest, OpenedFromTheNavigationThePageStandsOverTheTabsAtTheReadingWidth) {
  screens.motion.setPreferred(true);
  QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Pylo/shell/Main.qml"_s));
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(
      component.createWithInitialProperties({{u"app"_s, QVariant::fromValue(app.get())}})));
  ASSERT_TRUE(root) << component.errorString().toStdString();
  QQuickWindow shell;
  root->setParentItem(shell.contentItem());
  const auto resize = [&](int width, int height) {
    shell.resize(width, height);
    root->setSize(QSizeF(width, height));
  };
  const auto shows = [](QQuickItem* at) {
    for (; at; at = at->parentItem())
      if (!at->isVisible() || at->opacity() == 0) return false;
    return true;
  };
  resize(480, 860);
  shell.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));
  services->nav().openDetails(song->id);
  QQuickItem* page = nullptr;
  ASSERT_TRUE(test::spinUntil([&] { return (page = findItem(root.get(), u"detailsScreen"_s)) && shows(page); }));
  EXPECT_TRUE(test::spinUntil([&] { return !shows(findItem(root.get(), u"bottomBar"_s)); }));
  EXPECT_TRUE(test::spinUntil([&] { return findItem(page, u"detailsRow-dtBitrate"_s) != nullptr; }, loadLimitMs));
  resize(1280, 800);
  EXPECT_TRUE(test::spinUntil([&] { return page->width() == 720; })) << page->width();
  root.reset();
}

}  // namespace
}  // namespace pylo
