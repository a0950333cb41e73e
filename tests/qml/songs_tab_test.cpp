#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"
#include "state/wiring/app_services.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The songs tab in a real (offscreen) window below the app's scope, over a real container
// whose library read three short songs from a folder of the test's making.
class SongsTabTest : public test::ThreeSongsWindowTest {
 protected:
  // A library screen stand-in that notes the selection menus asked of it.
  void show(int width, int height = 800, bool rightToLeft = false) {
    AppWindowTest::show(QByteArray("    Item { id: screen; objectName: 'screen'; anchors.fill: parent; property var menus: []\n"
                                   "      LayoutMirroring.enabled: ") +
                            (rightToLeft ? "true" : "false") +
                            "; LayoutMirroring.childrenInherit: true\n"
                            "      function showSelectionMenu(item, x, y, trackId) { menus = menus.concat([trackId]) }\n"
                            "      SongsTab { objectName: 'page'; anchors.fill: parent; screen: screen } }\n"
                            "    SheetHost { anchors.fill: parent }",
                        width, height);
  }
  static QRectF sceneBox(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
  // The words of the heads stand at the start edge of the words of the column below them,
  // and the toolbar's count at the start edge of the list, in either direction.
  void expectHeadsOverTheirColumns(bool rightToLeft) {
    show(1280, 800, rightToLeft);
    QQuickItem* row = trackRow(2);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return findItem(row, u"trackTableAlbum"_s) != nullptr; }));
    const auto startOf = [&](const QRectF& box) { return rightToLeft ? box.right() : box.left(); };
    for (const auto& [head, cell] : {std::pair{u"songsHeadWords_title"_s, u"trackTableTitle"_s},
                                     std::pair{u"songsHeadWords_album"_s, u"trackTableAlbum"_s}}) {
      QQuickItem* words = waitFor(head);
      ASSERT_NE(words, nullptr) << head.toStdString();
      QQuickItem* below = findItem(row, cell);
      ASSERT_NE(below, nullptr) << cell.toStdString();
      EXPECT_TRUE(test::spinUntil([&] { return qAbs(startOf(sceneBox(words)) - startOf(sceneBox(below))) < 0.5; }))
          << head.toStdString() << " at " << startOf(sceneBox(words)) << ", its column at "
          << startOf(sceneBox(below));
    }
    EXPECT_EQ(item(u"songsHead_artist"_s), nullptr) << "the artist is printed under the title";
    QQuickItem* count = waitFor(u"toolbarStripLabel"_s);
    ASSERT_NE(count, nullptr);
    EXPECT_DOUBLE_EQ(startOf(sceneBox(count)), rightToLeft ? 1280 - 24 : 24);
    EXPECT_EQ(count->property("effectiveHorizontalAlignment").toInt(),
              int(rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
  }
  // The song row of a list row.
  QQuickItem* trackRow(int row) {
    QQuickItem* holder = waitFor(u"songsRow"_s + QString::number(row));
    return holder ? findItem(holder, u"trackRow"_s) : nullptr;
  }

};

TEST_F(SongsTabTest, TheDesktopListHasTheToolbarTheHeaderAndTheSongs) {
  show(1280);
  QQuickItem* list = waitFor(u"songsList"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 5; }));
  QQuickItem* label = waitFor(u"toolbarStripLabel"_s);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->property("text").toString(), "3 songs");
  QQuickItem* row = trackRow(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->property("title").toString(), library().sortedSongs().at(0)->title);
  EXPECT_TRUE(row->property("tableLayout").toBool());
  EXPECT_FALSE(row->property("queueSwipe").toBool());
}

TEST_F(SongsTabTest, AHeadClickTurnsTheSortAndTheToolbarSaysSo) {
  show(1280);
  QQuickItem* head = waitFor(u"songsHead_title"_s);
  ASSERT_NE(head, nullptr);
  QMetaObject::invokeMethod(head, "activate");
  EXPECT_TRUE(library().sortDesc());
  QQuickItem* album = waitFor(u"songsHead_album"_s);
  ASSERT_NE(album, nullptr);
  QMetaObject::invokeMethod(album, "activate");
  EXPECT_EQ(library().sortKey(), SortKey::album);
  EXPECT_FALSE(library().sortDesc());
}

TEST_F(SongsTabTest, TheHeadsStandOverTheirColumnsLeftToRight) { expectHeadsOverTheirColumns(false); }

TEST_F(SongsTabTest, TheHeadsStandOverTheirColumnsRightToLeft) { expectHeadsOverTheirColumns(true); }

TEST_F(SongsTabTest, ATapPlaysFromTheSongAndARightClickWhileSelectingAsksTheScreensMenu) {
  show(1280);
  QQuickItem* row = trackRow(3);
  ASSERT_NE(row, nullptr);
  QMetaObject::invokeMethod(row, "tapped", Q_ARG(int, int(Qt::NoModifier)));
  PlayerController& player = services->player();
  ASSERT_TRUE(test::spinUntil([&] { return player.queue().size() == 3; }));
  EXPECT_EQ(player.currentTrack()->id, library().sortedSongs().at(1)->id);

  QMetaObject::invokeMethod(row, "tapped", Q_ARG(int, int(Qt::ControlModifier)));
  EXPECT_TRUE(services->selection().ownedBy(u"library"_s));
  EXPECT_TRUE(test::spinUntil([&] { return row->property("selected").toBool(); }));
  EXPECT_TRUE(row->property("selecting").toBool());
  EXPECT_FALSE(row->property("current").toBool()) << "ticks, not the playing mark, while selecting";
  QMetaObject::invokeMethod(row, "contextRequested", Q_ARG(qreal, 10), Q_ARG(qreal, 10));
  EXPECT_EQ(item(u"screen"_s)->property("menus").toStringList(), QStringList{library().sortedSongs().at(1)->id});
}

TEST_F(SongsTabTest, WhileSelectingNoRowLiesUnderTheSelectionBar) {
  show(1280);
  QQuickItem* list = waitFor(u"songsList"_s);
  QQuickItem* page = item(u"page"_s);
  ASSERT_TRUE(list && page);
  EXPECT_DOUBLE_EQ(list->height(), page->height());
  QQuickItem* row = trackRow(3);
  ASSERT_NE(row, nullptr);
  QMetaObject::invokeMethod(row, "tapped", Q_ARG(int, int(Qt::ControlModifier)));
  ASSERT_TRUE(test::spinUntil([&] { return row->property("selecting").toBool(); }));
  // The floating bar is about 120 px over the last 14: the list ends above it.
  EXPECT_TRUE(test::spinUntil([&] { return list->height() <= page->height() - 134; })) << list->height();
  services->selection().clear();
  EXPECT_TRUE(test::spinUntil([&] { return list->height() == page->height(); })) << "the room returns after";
}

TEST_F(SongsTabTest, TheDesktopSortLinkOpensTheMenuWhoseEntriesSort) {
  show(1280);
  QQuickItem* link = waitFor(u"songsSortLink"_s);
  ASSERT_NE(link, nullptr);
  QMetaObject::invokeMethod(link, "open");
  QObject* menu = link->property("shown").value<QObject*>();
  ASSERT_NE(menu, nullptr);
  QQuickItem* byArtist = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, byArtist), Q_ARG(int, 1));
    return byArtist != nullptr && byArtist->objectName() == u"sortMenuKey1"_s;
  }));
  QMetaObject::invokeMethod(byArtist, "triggered");
  EXPECT_EQ(library().sortKey(), SortKey::artist);
  EXPECT_EQ(preferences.getString(u"sortKey"_s).value_or(QString()), "artist");
}

TEST_F(SongsTabTest, TheCompactSortLinkOpensTheSheetWhoseKeyClosesItAndWhoseDirectionDoesNot) {
  show(480);
  QQuickItem* list = waitFor(u"songsList"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 4; })) << "no table header";
  QQuickItem* row = trackRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->property("tableLayout").toBool());
  EXPECT_TRUE(row->property("queueSwipe").toBool());
  QQuickItem* link = waitFor(u"songsSortLink"_s);
  ASSERT_NE(link, nullptr);
  QMetaObject::invokeMethod(link, "open");
  QQuickItem* desc = waitFor(u"sortSheetDesc"_s);
  ASSERT_NE(desc, nullptr);
  QMetaObject::invokeMethod(desc, "activate");
  EXPECT_TRUE(library().sortDesc());
  QQuickItem* year = waitFor(u"sortSheetKey5"_s);
  ASSERT_NE(year, nullptr) << "the sheet stays open after a direction";
  EXPECT_FALSE(year->property("selected").toBool());
  QMetaObject::invokeMethod(year, "picked");
  EXPECT_EQ(library().sortKey(), SortKey::year);
  EXPECT_TRUE(library().sortDesc()) << "a key keeps the direction";
  EXPECT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 0; }));
}

TEST_F(SongsTabTest, AGroupHeaderFoldsItsSongsAway) {
  library().setSortKey(SortKey::year);
  show(1280);
  QQuickItem* list = waitFor(u"songsList"_s);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 6; }))
      << "toolbar, header, group, 3 songs";
  QQuickItem* holder = waitFor(u"songsRow2"_s);
  ASSERT_NE(holder, nullptr);
  QQuickItem* group = findItem(holder, u"songsGroup"_s);
  ASSERT_NE(group, nullptr);
  QMetaObject::invokeMethod(group, "activate");
  EXPECT_EQ(library().collapsedGroups().size(), 1);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 3; }));
}

TEST_F(SongsTabTest, TheDesktopFilterMenuOffersTagsAllFiltersAndAResetThatFollowsTheLibrary) {
  show(1280);
  QQuickItem* link = waitFor(u"songsFilterLink"_s);
  ASSERT_NE(link, nullptr);
  QMetaObject::invokeMethod(link, "open");
  QObject* menu = link->property("shown").value<QObject*>();
  ASSERT_NE(menu, nullptr);
  const auto entry = [&](int index) {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, index));
    return found;
  };
  QQuickItem* reset = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    const int count = menu->property("count").toInt();
    reset = count > 0 ? entry(count - 1) : nullptr;
    return reset != nullptr && reset->objectName() == u"songsFilterReset"_s;
  }));
  EXPECT_EQ(menu->property("count").toInt(), 4) << "tags, a divider, all filters, reset; no saved filters yet";
  EXPECT_FALSE(reset->isEnabled());
  library().cycleFilter(library().libraryView().tag, u"Rock"_s);
  EXPECT_TRUE(test::spinUntil([&] { return reset->isEnabled(); }));
  QMetaObject::invokeMethod(reset, "triggered");
  EXPECT_FALSE(library().filterActive());
  QQuickItem* all = entry(2);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->objectName(), u"songsFilterAll"_s);
  QMetaObject::invokeMethod(all, "triggered");
  EXPECT_EQ(screens.sheets.openCount(), 1) << "the full filter sheet";
  screens.sheets.dismiss(screens.sheets.top());
  EXPECT_TRUE(test::spinUntil([&] { return screens.sheets.rowCount() == 0; }));
}

TEST_F(SongsTabTest, TheListComesBackWhereItStood) {
  show(1280, 160);
  QQuickItem* list = waitFor(u"songsList"_s);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return list->property("contentHeight").toReal() > list->height() + 40; }));
  list->setProperty("contentY", 40.0);
  window.reset();
  show(1280, 160);
  list = waitFor(u"songsList"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return qFuzzyCompare(list->property("contentY").toReal(), 40.0); }))
      << list->property("contentY").toReal();
}

}  // namespace
}  // namespace pylo
