#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

// The library screen in a real (offscreen) window below the app's scope, with the sheets over
// it, over a real service container with an empty library.
class LibraryScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = QStringLiteral("null");
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override { window.reset(); }

  NavController& nav() { return services->nav(); }
  SelectionController& selection() { return services->selection(); }

  void show(int width = 1280, bool rightToLeft = false) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; required property QtObject nav\n"
                                 "  width: ") +
                          QByteArray::number(width) +
                          "; height: 800; visible: true\n"
                          "  AppScope { anchors.fill: parent; app: w.app\n"
                          "    LibraryScreen { objectName: 'page'; anchors.fill: parent; nav: w.nav\n"
                          "      LayoutMirroring.enabled: " +
                          (rightToLeft ? "true" : "false") +
                          "; LayoutMirroring.childrenInherit: true }\n"
                          "    SheetHost { anchors.fill: parent } } }",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{QStringLiteral("app"), QVariant::fromValue(app.get())},
         {QStringLiteral("nav"), QVariant::fromValue(static_cast<QObject*>(&nav()))}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  QQuickItem* waitFor(const QString& name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = item(name)) != nullptr; });
    return found;
  }
  bool waitGone(const QString& name) {
    return test::spinUntil([&] { return item(name) == nullptr; });
  }
  void press(const QString& name) {
    QQuickItem* control = waitFor(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(control, "activate");
  }

  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(LibraryScreenTest, ATabTappedMakesItsBodyAnewAndMovesTheUnderline) {
  show();
  ASSERT_NE(waitFor(QStringLiteral("songsTab")), nullptr);
  QQuickItem* underline = waitFor(QStringLiteral("libraryTabUnderline"));
  ASSERT_NE(underline, nullptr);
  QQuickItem* songs = item(QStringLiteral("libraryTab_songs"));
  EXPECT_TRUE(test::spinUntil([&] { return qAbs(underline->x() - (songs->x() + 24)) < 0.5; }))
      << "the first build places the underline under the chosen tab";
  EXPECT_GT(underline->width(), 0);
  const double underSongs = underline->x();
  press(QStringLiteral("libraryTab_artists"));
  EXPECT_EQ(nav().libraryTab(), LibraryTab::artists);
  ASSERT_NE(waitFor(QStringLiteral("artistsTab")), nullptr);
  EXPECT_TRUE(waitGone(QStringLiteral("songsTab"))) << "only the shown tab's body exists";
  QQuickItem* artists = item(QStringLiteral("libraryTab_artists"));
  EXPECT_TRUE(test::spinUntil([&] { return qAbs(underline->x() - (artists->x() + 24)) < 0.5; }))
      << "the underline comes to rest under the label, inside its padding";
  EXPECT_GT(underline->x(), underSongs);
  QQuickItem* body = item(QStringLiteral("libraryTabLoader"));
  EXPECT_TRUE(test::spinUntil([&] { return body->opacity() == 1; }));

  QPointer<QQuickItem> first = item(QStringLiteral("artistsTab"));
  nav().setTab(LibraryTab::songs);
  ASSERT_NE(waitFor(QStringLiteral("songsTab")), nullptr);
  nav().setTab(LibraryTab::artists);
  EXPECT_TRUE(test::spinUntil([&] {
    QQuickItem* again = item(QStringLiteral("artistsTab"));
    return again != nullptr && again != first.data();
  })) << "a tab that comes back is made anew";
}

TEST_F(LibraryScreenTest, RightToLeftTheTabsRunFromTheRightWithTheUnderlineUnderTheChosenOne) {
  show(480, true);
  QQuickItem* songs = waitFor(QStringLiteral("libraryTab_songs"));
  QQuickItem* playlists = waitFor(QStringLiteral("libraryTab_playlists"));
  QQuickItem* underline = waitFor(QStringLiteral("libraryTabUnderline"));
  ASSERT_TRUE(songs && playlists && underline);
  const QRectF songsBox = songs->mapRectToScene(QRectF(0, 0, songs->width(), songs->height()));
  EXPECT_TRUE(test::spinUntil([&] { return songsBox.right() > 480 - 24 - 1; })) << "the first tab stands at the right";
  EXPECT_LT(playlists->mapToScene(QPointF(0, 0)).x(), songsBox.left());
  EXPECT_TRUE(test::spinUntil([&] {
    return songsBox.contains(underline->mapToScene(QPointF(underline->width() / 2, 0)));
  }));
}

TEST_F(LibraryScreenTest, RightToLeftTheTitleStartsAtTheRightAndTheHeaderButtonsEndAtTheLeft) {
  show(1280, true);
  QQuickItem* title = waitFor(QStringLiteral("libraryTitle"));
  QQuickItem* shuffle = waitFor(QStringLiteral("libraryShuffle"));
  QQuickItem* more = waitFor(QStringLiteral("libraryMore"));
  ASSERT_TRUE(title && shuffle && more);
  const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
  EXPECT_TRUE(test::spinUntil([&] { return qAbs(box(title).right() - (1280 - 24)) < 0.5; })) << box(title).right();
  EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
  EXPECT_DOUBLE_EQ(box(more).left(), 11) << "the actions end at the left edge, the last one first";
  EXPECT_LT(box(more).right(), box(shuffle).left());
  EXPECT_LT(box(shuffle).right(), 1280 / 2);
}

TEST_F(LibraryScreenTest, SelectSongsFromTheMenuOpensTheBarOnTheSongsTab) {
  nav().setTab(LibraryTab::albums);
  show(480);
  ASSERT_NE(waitFor(QStringLiteral("albumsTab")), nullptr);
  press(QStringLiteral("libraryMore"));
  press(QStringLiteral("librarySelectSongs"));
  EXPECT_EQ(nav().libraryTab(), LibraryTab::songs);
  EXPECT_TRUE(selection().ownedBy(QStringLiteral("library")));
  EXPECT_TRUE(selection().ids().isEmpty());
  EXPECT_TRUE(waitGone(QStringLiteral("librarySelectSongs"))) << "the sheet closes";
  QQuickItem* slot = waitFor(QStringLiteral("librarySelectionSlot"));
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return slot->isVisible() && slot->height() > 0; }));
  EXPECT_EQ(item(QStringLiteral("selectionCount"))->property("text").toString(), QStringLiteral("0 songs selected"));
  EXPECT_FALSE(item(QStringLiteral("selectionSelectAll"))->isVisible()) << "an empty library offers no select-all";

  nav().setTab(LibraryTab::playlists);
  EXPECT_TRUE(test::spinUntil([&] { return !slot->isVisible(); })) << "the bar hides off the songs tab";
  EXPECT_TRUE(selection().active());
  nav().setTab(LibraryTab::songs);
  EXPECT_TRUE(test::spinUntil([&] { return slot->isVisible(); }));
  press(QStringLiteral("selectionDone"));
  EXPECT_FALSE(selection().active());
  EXPECT_TRUE(test::spinUntil([&] { return !slot->isVisible(); }));
}

TEST_F(LibraryScreenTest, ARightClickOpensTheSelectionMenuWithTheRowSelected) {
  show();
  selection().enter(std::nullopt);
  QQuickItem* page = waitFor(QStringLiteral("page"));
  ASSERT_NE(page, nullptr);
  QMetaObject::invokeMethod(page, "showSelectionMenu", Q_ARG(QVariant, QVariant::fromValue(page)),
                            Q_ARG(QVariant, 40), Q_ARG(QVariant, 60), Q_ARG(QVariant, QStringLiteral("local|/a.mp3")));
  EXPECT_EQ(selection().ids(), QStringList{QStringLiteral("local|/a.mp3")}) << "the row joins before the menu opens";
  QObject* menu = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    menu = page->findChild<QObject*>(QStringLiteral("selectionMenu"));
    return menu && menu->property("opened").toBool();
  }));
  EXPECT_EQ(menu->property("x").toDouble(), 40);
  QStringList texts;
  QObject* done = nullptr;
  const int count = menu->property("count").toInt();
  for (int i = 0; i < count; ++i) {
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
    if (!entry || !entry->isVisible()) continue;
    texts.append(entry->property("text").toString());
    if (entry->objectName() == QStringLiteral("selectionMenuDone")) done = entry;
  }
  QStringList actions{QStringLiteral("Add to queue"), QStringLiteral("Add to playlist\u2026"),
                      QStringLiteral("Edit info\u2026")};
  if (processHost().moveFiles) actions.append(QStringLiteral("Move to folder\u2026"));
  actions << QStringLiteral("Delete\u2026") << QStringLiteral("Fill in missing details\u2026") << QString()
          << QStringLiteral("Done");
  EXPECT_EQ(texts, actions)
      << "nothing selectable in an empty library: no select-all entry";
  ASSERT_NE(done, nullptr);
  QMetaObject::invokeMethod(done, "triggered");
  EXPECT_FALSE(selection().active());
}

TEST_F(LibraryScreenTest, ShufflingAnEmptyLibraryTellsSo) {
  show();
  EXPECT_EQ(waitFor(QStringLiteral("librarySearch"))->property("shortcutKey").toString(), QStringLiteral("Ctrl+3"))
      << "the search button's tooltip names the search key";
  press(QStringLiteral("libraryShuffle"));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->message(), QStringLiteral("Nothing here to shuffle yet"));
  EXPECT_FALSE(services->player().hasQueue());
}

TEST_F(LibraryScreenTest, ThePlaylistsListCarriesTheScrollBar) {
  nav().setTab(LibraryTab::playlists);
  show();
  QQuickItem* bar = waitFor(QStringLiteral("listScrollbar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return bar->isVisible(); }));
}

TEST_F(LibraryScreenTest, ThePlaylistsTabListsTheLikedSongsRow) {
  nav().setTab(LibraryTab::playlists);
  show();
  QQuickItem* line = waitFor(QStringLiteral("playlistsLikedLine"));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return line->property("text").toString() == "Tap the heart on a song"; }));
}

}  // namespace
}  // namespace pylo
