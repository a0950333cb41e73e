#include <QAccessible>
#include <QColor>
#include <QSet>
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
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"
#include "ui/menus/context_menu_host.h"
#include "ui/menus/track_menus.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The menus over a real container that loaded three tagged songs of one album (long enough
// that the queue does not run out while a test looks at it), in a window
// with the shell's menu host and the sheets.
class TrackMenusTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    int n = 0;
    for (const char* title : {"Wind", "Rain", "Snow"}) {
      ++n;
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, {u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                             u"sine=frequency=440:duration=60"_s, u"-metadata"_s,
                                             u"title="_s + QString::fromLatin1(title), u"-metadata"_s, u"artist=Ann"_s,
                                             u"-metadata"_s, u"album=Weather"_s, u"-metadata"_s,
                                             u"track="_s + QString::number(n), u"-y"_s,
                                             music->filePath(QString::number(n) + u".flac"_s)}),
                0);
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    boot(music->path(), 3);
    show("    ContextMenuHost { objectName: 'host'; anchors.fill: parent; actions: files\n"
         "      TrackActionsView { id: files }\n"
         "      MiniPlayer { y: 400; width: 400 } }\n"
         "    Item { objectName: 'anchor'; x: 100; y: 100; width: 300; height: 40 }\n"
         "    SheetHost { anchors.fill: parent }");
    host = qobject_cast<ContextMenuHost*>(item(u"host"_s));
    ASSERT_TRUE(host);
    ASSERT_TRUE(test::spinUntil([&] { return host->services() != nullptr; }));
  }
  QQuickItem* anchor() { return item(u"anchor"_s); }
  QString idOf(const QString& title) {
    for (const TrackPtr& track : services->library().tracks())
      if (track->title == title) return track->id;
    return {};
  }
  QStringList queueTitles() {
    QStringList out;
    for (const TrackPtr& track : services->player().queue()) out.append(track->title);
    return out;
  }
  QObject* openMenu() { return host->findChild<QObject*>(u"contextMenu"_s); }
  // The entries of the open menu, and the one labelled `label` among them.
  QStringList menuLabels(QObject* menu) {
    QStringList labels;
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
      QQuickItem* entry = nullptr;
      QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
      labels.append(entry ? entry->property("text").toString() : QString());
    }
    return labels;
  }
  void choose(QObject* menu, const QString& label) {
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
      QQuickItem* entry = nullptr;
      QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
      if (entry && entry->property("text").toString() == label) {
        QMetaObject::invokeMethod(entry, "triggered");
        return;
      }
    }
    ADD_FAILURE() << "no entry " << label.toStdString();
  }
  SheetStack& sheets() { return screens.sheets; }
  QObject* submenu(QObject* menu, const QString& label) {
    const int count = menu->property("count").toInt();
    for (int i = 0; i < count; ++i) {
      QQuickItem* entry = nullptr;
      QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
      if (entry && entry->property("text").toString() == label) return entry->property("subMenu").value<QObject*>();
    }
    return nullptr;
  }
  QStringList entriesOf(qint64 playlistId) {
    return services->playlists().byId(playlistId).value_or(Playlist{}).ids;
  }

  static inline QTemporaryDir* music = nullptr;
  ContextMenuHost* host = nullptr;
  TrackMenus menus;
};

TEST_F(TrackMenusTest, TheContextMenuOfALocalSongShowsItsEntriesAndRunsTheChosenOne) {
  test::await(services->player().playFromTracks({services->trackFor(idOf(u"Rain"_s))}, 0));
  menus.showTrackContextMenu(anchor(), idOf(u"Wind"_s), 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(test::spinUntil([&] { return menu->property("opened").toBool(); }));
  const QStringList labels = menuLabels(menu);
  EXPECT_EQ(labels.mid(0, 5),
            (QStringList{u"Play next"_s, u"Add to queue"_s, u"Add to playlist"_s, u"Like"_s, u"Share…"_s}));
  EXPECT_TRUE(labels.contains(u"Go to album"_s));
  EXPECT_TRUE(labels.contains(u"Delete…"_s));
  choose(menu, u"Play next"_s);
  ASSERT_TRUE(test::spinUntil([&] { return queueTitles() == QStringList{u"Rain"_s, u"Wind"_s}; }))
      << queueTitles().join(u',').toStdString();
  EXPECT_TRUE(test::spinUntil([&] { return host->openMenus() == 0; })) << "the menu closes after its choice";
}

// A right click, or the Menu key while the card has the focus, opens the playing song's menu.
TEST_F(TrackMenusTest, TheMiniPlayersCardOpensThePlayingSongsMenu) {
  test::await(services->player().playFromTracks({services->trackFor(idOf(u"Rain"_s))}, 0));
  QQuickItem* card = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    card = item(u"miniPlayerCard"_s);
    return card && card->height() > 0;
  }));
  QMetaObject::invokeMethod(card, "openMenuHere");
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(test::spinUntil([&] { return menu->property("opened").toBool(); }));
  choose(menu, u"Like"_s);
  EXPECT_TRUE(test::spinUntil([&] { return services->trackLiked(*services->trackFor(idOf(u"Rain"_s))); }))
      << "the entries act on the playing song";
}

// The menu is the kit's: the theme's raised panel, every label behind one 20 px icon column
// (items, submenus and the check entry alike), submenus with their icons, and the whole panel
// kept inside the window, clear of its edges.
TEST_F(TrackMenusTest, TheMenuIsDrawnInTheThemeWithOneIconColumnInsideTheWindow) {
  menus.showTrackContextMenu(anchor(), idOf(u"Wind"_s), 1100, 600);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(test::spinUntil([&] { return menu->property("opened").toBool(); }));
  auto* panel = menu->property("background").value<QQuickItem*>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->property("color").value<QColor>(), screens.colours.property("surfaceHigh").value<QColor>());
  const double left = menu->property("x").toDouble();
  const double top = menu->property("y").toDouble();
  EXPECT_GE(left, 8);
  EXPECT_LE(left + menu->property("width").toDouble(), 1280 - 8);
  EXPECT_GE(top, 8);
  EXPECT_LE(top + menu->property("height").toDouble(), 800 - 8);

  QSet<double> labelStarts;
  QStringList withIcons;
  const int count = menu->property("count").toInt();
  for (int i = 0; i < count; ++i) {
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
    auto* label = entry ? entry->findChild<QQuickItem*>(u"menuEntryLabel"_s) : nullptr;
    if (!label) continue;  // a divider
    auto* icon = entry->findChild<QQuickItem*>(u"menuEntryIcon"_s);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 20);
    labelStarts.insert(label->mapToItem(nullptr, QPointF()).x());
    if (!icon->property("asset").toString().isEmpty()) withIcons << entry->property("text").toString();
  }
  EXPECT_EQ(labelStarts.size(), 1) << "every label starts at one indent";
  for (const QString& label : {u"Play next"_s, u"Add to playlist"_s, u"Edit"_s, u"Rate"_s})
    EXPECT_TRUE(withIcons.contains(label)) << label.toStdString();
  EXPECT_FALSE(withIcons.contains(u"Never play"_s)) << "an unticked check entry keeps an empty icon slot";
}

TEST_F(TrackMenusTest, AnOpenMenuKeepsTheLabelsOfItsOpening) {
  const QString wind = idOf(u"Wind"_s);
  menus.showTrackContextMenu(anchor(), wind, 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  services->toggleTrackLike(*services->trackFor(wind));
  ASSERT_TRUE(services->trackLiked(*services->trackFor(wind)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(menuLabels(menu).contains(u"Like"_s)) << "liked elsewhere while the menu is open";
  choose(menu, u"Like"_s);
  EXPECT_TRUE(test::spinUntil([&] { return !services->trackLiked(*services->trackFor(wind)); }))
      << "the entry toggles the like as it is now";
}

TEST_F(TrackMenusTest, EscapeClosesTheMenuAndRunsNothing) {
  menus.showTrackContextMenu(anchor(), idOf(u"Wind"_s), 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(test::spinUntil([&] { return menu->property("opened").toBool(); }));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(test::spinUntil([&] { return host->openMenus() == 0; }));
  EXPECT_TRUE(services->player().queue().isEmpty());
}

TEST_F(TrackMenusTest, TheRateSubmenuRatesTheSong) {
  menus.showTrackContextMenu(anchor(), idOf(u"Wind"_s), 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  QObject* stars = nullptr;
  const int count = menu->property("count").toInt();
  for (int i = 0; i < count && !stars; ++i) {
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
    if (entry && entry->property("text").toString() == u"Rate"_s) stars = entry->property("subMenu").value<QObject*>();
  }
  ASSERT_TRUE(stars);
  EXPECT_EQ(menuLabels(stars), (QStringList{u"1 star"_s, u"2 stars"_s, u"3 stars"_s, u"4 stars"_s, u"5 stars"_s}));
  choose(stars, u"4 stars"_s);
  ASSERT_TRUE(test::spinUntil([&] { return services->stores().songMarks->starsFor(idOf(u"Wind"_s)) == 8; }));
}

TEST_F(TrackMenusTest, LeadingEntriesComeFirstAndRunTheCallersFunction) {
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nQtObject { property int runs: 0\n"
                    "  property var options: ({ leading: [{ label: 'Full screen', icon: '', run: function() { runs++ } }] }) }",
                    QUrl());
  std::unique_ptr<QObject> caller(component.create());
  ASSERT_TRUE(caller) << component.errorString().toStdString();
  menus.showTrackContextMenu(anchor(), idOf(u"Wind"_s), 10, 10, caller->property("options").toMap());
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menuLabels(menu).mid(0, 3), (QStringList{u"Full screen"_s, QString(), u"Play next"_s}));
  choose(menu, u"Full screen"_s);
  ASSERT_TRUE(test::spinUntil([&] { return caller->property("runs").toInt() == 1; }));
}

TEST_F(TrackMenusTest, TheAlbumGroupMenuPlaysItsSongsNextInTheirOwnOrder) {
  test::await(services->player().playFromTracks({services->trackFor(idOf(u"Snow"_s))}, 0));
  menus.showAlbumContextMenu(anchor(), u"Weather"_s, u"Ann"_s, 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menuLabels(menu), (QStringList{u"Play"_s, u"Shuffle"_s, u"Play next"_s, u"Add to queue"_s,
                                           u"Add to playlist"_s, QString(), u"Go to artist"_s, QString(),
                                           u"Pin to Home"_s}));
  choose(menu, u"Play next"_s);
  ASSERT_TRUE(test::spinUntil([&] { return queueTitles().size() == 4; }));
  EXPECT_EQ(queueTitles(), (QStringList{u"Snow"_s, u"Wind"_s, u"Rain"_s, u"Snow"_s}));
}

TEST_F(TrackMenusTest, TheSongMenuSheetAndTheEditSheetStackedOnItRunTheirRows) {
  const QString wind = idOf(u"Wind"_s);
  menus.showSongMenuSheet(anchor(), wind);
  QQuickItem* sheet = waitFor(u"songMenuSheet"_s);
  ASSERT_TRUE(sheet);
  QQuickItem* edit = waitFor(u"songSheetRow:editSong"_s);
  ASSERT_TRUE(edit);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(edit);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->role(), QAccessible::Button);
  EXPECT_EQ(reader->text(QAccessible::Name), u"Edit song"_s);
  QMetaObject::invokeMethod(edit, "picked");
  QQuickItem* never = waitFor(u"songSheetRow:neverPlay:on"_s);
  ASSERT_TRUE(never) << "the edit-song sheet is up";
  EXPECT_EQ(sheets().openCount(), 2);
  QMetaObject::invokeMethod(never, "picked");
  ASSERT_TRUE(services->stores().songMarks->isNeverPlay(wind));
  EXPECT_TRUE(waitFor(u"songSheetRow:neverPlay:off"_s)) << "the row turns into Allow in shuffle";
  EXPECT_TRUE(waitFor(u"songMenuNeverAuto"_s)) << "the sheet below shows the never-played line";
  EXPECT_EQ(sheets().openCount(), 2) << "the edit sheet stays open";
  QMetaObject::invokeMethod(item(u"songSheetRow:move"_s), "picked");
  ASSERT_TRUE(test::spinUntil([&] { return sheets().openCount() == 0; })) << "moving closes every sheet";
}

TEST_F(TrackMenusTest, TheChooserOnItsOwnOffersThePlaylistsThereAre) {
  const qint64 road = services->playlists().create(u"Road trip"_s).id;
  TrackActionsView* files = host->property("actions").value<TrackActionsView*>();
  ASSERT_TRUE(files);
  files->addToPlaylist({idOf(u"Snow"_s)});
  ASSERT_TRUE(waitFor(u"playlistChooser"_s));
  EXPECT_EQ(sheets().openCount(), 1);
  QQuickItem* row = waitFor(u"playlistChoice0"_s);
  ASSERT_TRUE(row) << "the existing playlist is offered, not only a new one";
  EXPECT_EQ(row->property("semanticLabel").toString(), u"Road trip"_s);
  QMetaObject::invokeMethod(row, "tapped");
  EXPECT_TRUE(test::spinUntil([&] { return entriesOf(road) == QStringList{idOf(u"Snow"_s)}; }));
}

TEST_F(TrackMenusTest, TheSheetsQuickActionQueuesTheSongAndClosesTheSheet) {
  menus.showSongMenuSheet(anchor(), idOf(u"Rain"_s));
  ASSERT_TRUE(waitFor(u"songMenuQuick:addToQueue"_s));
  ASSERT_TRUE(test::spinUntil([&] { return item(u"songMenuQuick"_s)->width() > 0; }));
  EXPECT_TRUE(item(u"songMenuQuick"_s)->property("oneRow").toBool()) << "short labels on a wide sheet";
  QMetaObject::invokeMethod(waitFor(u"songMenuQuick:addToQueue"_s), "tapped");
  ASSERT_TRUE(test::spinUntil([&] { return queueTitles() == QStringList{u"Rain"_s}; }));
  EXPECT_TRUE(test::spinUntil([&] { return sheets().openCount() == 0; }));
}

TEST_F(TrackMenusTest, TheAddToPlaylistSubmenuAddsToAChosenPlaylist) {
  const qint64 road = services->playlists().create(u"Road"_s).id;
  const QString wind = idOf(u"Wind"_s);
  menus.showTrackContextMenu(anchor(), wind, 10, 10);
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  QObject* add = submenu(menu, u"Add to playlist"_s);
  ASSERT_TRUE(add);
  EXPECT_EQ(menuLabels(add), (QStringList{u"Road"_s, QString(), u"New playlist…"_s}));
  choose(add, u"Road"_s);
  ASSERT_TRUE(test::spinUntil([&] { return entriesOf(road) == QStringList{wind}; }));
  EXPECT_EQ(screens.toasts.message(), u"Added to Road"_s);
}

TEST_F(TrackMenusTest, TheSubmenusNewPlaylistAsksForItsName) {
  const QString wind = idOf(u"Wind"_s);
  menus.showTrackContextMenu(anchor(), wind, 10, 10);
  ASSERT_TRUE(openMenu());
  QObject* add = submenu(openMenu(), u"Add to playlist"_s);
  ASSERT_TRUE(add);
  EXPECT_EQ(menuLabels(add), QStringList{u"New playlist…"_s}) << "no playlists yet: no divider";
  choose(add, u"New playlist…"_s);
  QQuickItem* field = waitFor(u"field"_s);
  ASSERT_TRUE(field) << "the new-playlist prompt";
  EXPECT_FALSE(item(u"publicRow"_s) && item(u"publicRow"_s)->isVisible()) << "no public switch";
  field->setProperty("text", u"Night"_s);
  QMetaObject::invokeMethod(waitFor(u"create"_s), "tapped");
  ASSERT_TRUE(test::spinUntil([&] { return services->playlists().playlists().size() == 1; }));
  EXPECT_EQ(services->playlists().playlists().last().ids, QStringList{wind});
  EXPECT_TRUE(test::spinUntil([&] { return screens.toasts.message() == u"Added to Night"_s; }));
}

TEST_F(TrackMenusTest, APlaylistPagesMenuTakesTheSongOutWithUndo) {
  const QString wind = idOf(u"Wind"_s);
  const qint64 road = services->playlists().createWithTracks(u"Road"_s, {idOf(u"Rain"_s), wind}).id;
  menus.showTrackContextMenu(anchor(), wind, 10, 10, {{u"playlistId"_s, road}});
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menuLabels(menu).first(), u"Remove from playlist"_s);
  choose(menu, u"Remove from playlist"_s);
  ASSERT_TRUE(test::spinUntil([&] { return entriesOf(road) == QStringList{idOf(u"Rain"_s)}; }));
  EXPECT_EQ(screens.toasts.message(), u"Removed \u201CWind\u201D"_s);
  screens.toasts.runAction(screens.toasts.serial());
  EXPECT_EQ(entriesOf(road), (QStringList{idOf(u"Rain"_s), wind}));
}

TEST_F(TrackMenusTest, TheSheetsPlaylistActionStacksTheChooserOnIt) {
  const qint64 road = services->playlists().create(u"Road"_s).id;
  const QString rain = idOf(u"Rain"_s);
  menus.showSongMenuSheet(anchor(), rain);
  QQuickItem* quick = waitFor(u"songMenuQuick:addToPlaylist"_s);
  ASSERT_TRUE(quick);
  const int songSheet = sheets().top();
  QMetaObject::invokeMethod(quick, "tapped");
  ASSERT_TRUE(waitFor(u"playlistChooser"_s));
  EXPECT_EQ(sheets().openCount(), 2);
  EXPECT_EQ(sheets().parentOf(sheets().top()), songSheet) << "stacked on the song's sheet";

  QQuickItem* row = waitFor(u"playlistChoice0"_s);
  ASSERT_TRUE(row);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(row);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->role(), QAccessible::Button);
  EXPECT_EQ(reader->text(QAccessible::Name), u"Road"_s);
  EXPECT_EQ(reader->text(QAccessible::Description), u"Empty"_s);
  QAccessibleInterface* rename = QAccessible::queryAccessibleInterface(waitFor(u"playlistRename0"_s));
  ASSERT_TRUE(rename);
  EXPECT_EQ(rename->text(QAccessible::Name), u"Edit"_s);
  QAccessibleInterface* fresh = QAccessible::queryAccessibleInterface(waitFor(u"playlistChoiceNew"_s));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->text(QAccessible::Name), u"New playlist"_s);

  QMetaObject::invokeMethod(row, "tapped");
  ASSERT_TRUE(test::spinUntil([&] { return entriesOf(road) == QStringList{rain}; }));
  EXPECT_EQ(screens.toasts.message(), u"Added to Road"_s);
  EXPECT_TRUE(test::spinUntil([&] { return sheets().openCount() == 1; })) << "the song's sheet stays";
}

TEST_F(TrackMenusTest, AClickOnTheChoosersPencilRenamesWithoutChoosing) {
  const qint64 road = services->playlists().create(u"Road"_s).id;
  menus.showSongMenuSheet(anchor(), idOf(u"Snow"_s));
  QQuickItem* quick = waitFor(u"songMenuQuick:addToPlaylist"_s);
  ASSERT_TRUE(quick);
  QMetaObject::invokeMethod(quick, "tapped");
  QQuickItem* pencil = waitFor(u"playlistRename0"_s);
  ASSERT_TRUE(pencil);
  // Past the sheet's opening motion, where the pencil stays put.
  QPointF last;
  ASSERT_TRUE(test::spinUntil([&] {
    const QPointF now = pencil->mapToScene(QPointF(pencil->width() / 2, pencil->height() / 2));
    const bool still = now == last;
    last = now;
    QTest::qWait(50);
    return still;
  }));
  const int chooser = sheets().top();
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, last.toPoint());
  ASSERT_TRUE(test::spinUntil([&] { return sheets().top() != chooser; })) << "the rename prompt";
  EXPECT_TRUE(sheets().isActive(chooser)) << "the chooser stays";
  EXPECT_EQ(sheets().propertiesOf(sheets().top()).value(u"initial"_s).toString(), u"Road"_s);
  sheets().dismiss(sheets().top());
  EXPECT_TRUE(entriesOf(road).isEmpty()) << "the row's own tap did not run";
  sheets().dismiss(chooser);
  EXPECT_TRUE(test::spinUntil([&] { return sheets().openCount() == 1; })) << "the action ends with the chooser";
}

TEST_F(TrackMenusTest, TheMoreButtonOpensTheMenuUnderItOnTheDesktopAndTheSheetInANarrowWindow) {
  menus.openTrackMenu(anchor(), idOf(u"Wind"_s), {{u"hideArtist"_s, true}});
  QObject* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menuLabels(menu).contains(u"Go to artist"_s)) << "the more button never hides the artist";
  EXPECT_NEAR(menu->property("x").toReal(), 100, 1) << "under the button's bottom-left corner";
  EXPECT_EQ(sheets().openCount(), 0);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(test::spinUntil([&] { return host->openMenus() == 0; }));

  window->setWidth(600);
  ASSERT_TRUE(test::spinUntil([&] { return window->width() == 600; }));
  menus.openTrackMenu(anchor(), idOf(u"Wind"_s));
  EXPECT_TRUE(waitFor(u"songMenuSheet"_s));
  EXPECT_EQ(host->openMenus(), 0);
}

TEST_F(TrackMenusTest, NoMenuForASongThatIsNotThereOrAnEmptyGroup) {
  menus.showTrackContextMenu(anchor(), u"missing:0123456789abcdef0123456789abcdef"_s, 10, 10);
  menus.showTracksContextMenu(anchor(), {}, 10, 10, {{u"artist"_s, u"Ann"_s}});
  menus.showSongMenuSheet(anchor(), u"local:/nowhere.mp3"_s);
  EXPECT_EQ(host->openMenus(), 0);
  EXPECT_EQ(sheets().openCount(), 0);
}

}  // namespace
}  // namespace pylo
