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
#include "state/library/artist_marks_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "support/app_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/shell/bottom_chrome.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// Long enough for a slow machine to read a few short files.
struct TaggedSong {
  const char* file;
  const char* title;
  const char* artist;
  const char* albumArtist;
  const char* track;
};

// Two albums called "Greatest Hits": Queen's (one song by Queen & Bowie, tagged with Queen as
// its album artist) and ABBA's.
constexpr TaggedSong songs[] = {
    {"q1.flac", "Bohemian", "Queen", "", "1"},
    {"q2.flac", "Under Pressure", "Queen & Bowie", "Queen", "2"},
    {"a1.flac", "Waterloo", "ABBA", "", "1"},
};

// The album and artist screens and tabs in a real (offscreen) window below the app's scope,
// over a real service container that loaded a folder of tagged songs.
class GroupScreensTest : public test::AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const TaggedSong& song : songs) {
      QStringList args{u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=0.3"_s};
      const auto tag = [&](const char* key, const char* value) {
        if (*value) args << u"-metadata"_s << QString::fromLatin1(key) + u'=' + QString::fromUtf8(value);
      };
      tag("title", song.title);
      tag("artist", song.artist);
      tag("album", "Greatest Hits");
      tag("album_artist", song.albumArtist);
      tag("track", song.track);
      args << u"-y"_s << music->filePath(QString::fromLatin1(song.file));
      ASSERT_EQ(test::runTool(u"ffmpeg"_s, args), 0);
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override { boot(music->path(), 3); }

  PlayerController& player() { return services->player(); }

  // `page` with `properties`, beside a navigation state that notes what it was asked.
  void show(const char* page, const QByteArray& properties, int height = 800) {
    AppWindowTest::show(QByteArray("    ") + page +
                            " { objectName: 'page'; anchors.fill: parent\n"
                            "      nav: QtObject { property var calls: []\n"
                            "        function openAlbum(name, artist) {\n"
                            "          calls = calls.concat(['album ' + name + ' / ' + artist]) }\n"
                            "        function openArtist(name) { calls = calls.concat(['artist ' + name]) }\n"
                            "        function pop() { calls = calls.concat(['pop']) } }\n      " +
                            properties + " }",
                        1280, height);
  }
  static QByteArray albumEntry(const char* album, const char* artist) {
    return QByteArray("entry: QtObject { property var album: '") + album + "'; property var albumArtist: '" + artist +
           "' }";
  }
  QStringList navCalls() {
    return item(u"page"_s)->property("nav").value<QObject*>()->property("calls").toStringList();
  }
  QStringList rowTitles(const QString& prefix) {
    QStringList out;
    for (int i = 0; QQuickItem* row = item(prefix + QString::number(i)); ++i)
      out.append(row->property("title").toString());
    return out;
  }
  QStringList queueTitles() {
    QStringList out;
    for (const TrackPtr& track : player().queue()) out.append(track->title);
    return out;
  }

  static inline QTemporaryDir* music = nullptr;
};

TEST_F(GroupScreensTest, TheAlbumPageShowsTheAlbumOfItsEntrysAlbumArtistAndPlaysFromARow) {
  show("AlbumScreen", albumEntry("Greatest Hits", "Queen"));
  ASSERT_NE(waitForItem(u"albumTrack1"_s), nullptr);
  EXPECT_EQ(rowTitles(u"albumTrack"_s), (QStringList{u"Bohemian"_s, u"Under Pressure"_s}));
  EXPECT_FALSE(item(u"albumNotFound"_s)->isVisible());
  QMetaObject::invokeMethod(item(u"albumTrack1"_s), "tapped", Q_ARG(int, 0));
  ASSERT_TRUE(test::spinUntil([&] { return player().queue().size() == 2 && player().currentIndex() == 1; }));
  EXPECT_EQ(queueTitles(), (QStringList{u"Bohemian"_s, u"Under Pressure"_s}));
}

TEST_F(GroupScreensTest, PlayAndShuffleOfTheAlbumPageHandTheWholeAlbumToThePlayer) {
  show("AlbumScreen", albumEntry("Greatest Hits", "Queen"));
  QQuickItem* play = waitForItem(u"albumPlay"_s);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(item(u"albumCountLine"_s)->property("text").toString(), u"2 tracks \u00B7 0 min"_s);
  QMetaObject::invokeMethod(play, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return player().queue().size() == 2; }));
  EXPECT_EQ(player().currentIndex(), 0);
  EXPECT_EQ(queueTitles(), (QStringList{u"Bohemian"_s, u"Under Pressure"_s}));
  QMetaObject::invokeMethod(item(u"albumShuffle"_s), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return player().shuffleOn(); }));
  EXPECT_EQ(player().queue().size(), 2);
}

TEST_F(GroupScreensTest, TheArtistPagesStarsSetTheRatingAndTheSameValueClearsIt) {
  show("ArtistScreen", "entry: QtObject { property var artist: 'ABBA' }");
  QQuickItem* stars = waitForItem(u"artistStars"_s);
  ASSERT_NE(stars, nullptr);
  QMetaObject::invokeMethod(stars, "picked", Q_ARG(int, 7));
  EXPECT_EQ(services->stores().artistMarks->starsFor(u"ABBA"_s), 7);
  EXPECT_EQ(stars->property("value").toInt(), 7);
  QMetaObject::invokeMethod(stars, "picked", Q_ARG(int, 7));
  EXPECT_FALSE(services->stores().artistMarks->starsFor(u"ABBA"_s).has_value());
  EXPECT_EQ(stars->property("value").toInt(), -1);
}

TEST_F(GroupScreensTest, AnAlbumPageOfTheOtherAlbumArtistShowsOnlyItsOwnSongs) {
  show("AlbumScreen", albumEntry("Greatest Hits", "ABBA"));
  ASSERT_NE(waitForItem(u"albumTrack0"_s), nullptr);
  EXPECT_EQ(rowTitles(u"albumTrack"_s), QStringList{u"Waterloo"_s});
}

TEST_F(GroupScreensTest, AnAlbumThatIsNotThereShowsOnlyTheNotFoundPanel) {
  show("AlbumScreen", albumEntry("Gone", ""));
  QQuickItem* missing = waitForItem(u"albumNotFound"_s);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return missing->isVisible(); }));
  EXPECT_FALSE(item(u"albumDetail"_s)->isVisible());
}

TEST_F(GroupScreensTest, TheArtistPageListsTheArtistsSongsAndItsAlbumsRailOpensTheAlbum) {
  show("ArtistScreen", "entry: QtObject { property var artist: 'Queen' }");
  ASSERT_NE(waitForItem(u"artistTrack0"_s), nullptr);
  EXPECT_EQ(rowTitles(u"artistTrack"_s), QStringList{u"Bohemian"_s});
  EXPECT_EQ(item(u"artistTrack0"_s)->property("subtitle").toString(), u"Greatest Hits"_s);
  QQuickItem* tile = waitForItem(u"artistAlbum0"_s);
  ASSERT_NE(tile, nullptr);
  QMetaObject::invokeMethod(tile, "activate");
  EXPECT_EQ(navCalls(), QStringList{u"album Greatest Hits / Queen"_s});
}

TEST_F(GroupScreensTest, AnArtistThatIsNotThereKeepsABackButton) {
  show("ArtistScreen", "entry: QtObject { property var artist: 'Nobody' }");
  QQuickItem* missing = waitForItem(u"artistNotFound"_s);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return missing->isVisible(); }));
  QQuickItem* back = item(u"artistNotFoundBack"_s);
  ASSERT_NE(back, nullptr);
  QMetaObject::invokeMethod(back, "activate");
  EXPECT_EQ(navCalls(), QStringList{u"pop"_s});
}

// Which part of the bottom chrome a page keeps clear, and whether its list carries the scroll bar.
struct ClearCase {
  const char* page;
  const char* properties;
  const char* clears;  // "player": the mini player's space, "nav": the bottom bar's, "": its own footer
  bool scrollbar;
};

class GroupPagesClear : public GroupScreensTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(GroupPagesClear, EndClearOfTheChromeAboveThem) {
  show(GetParam().page, GetParam().properties);
  QQuickItem* page = waitForItem(u"page"_s);
  ASSERT_NE(page, nullptr);
  BottomChrome chrome;
  chrome.setWindowWidth(1280);
  chrome.setDesktop(true);
  chrome.setTextScale(1);
  const QByteArray clears(GetParam().clears);
  if (!clears.isEmpty())
    EXPECT_DOUBLE_EQ(page->property("bottomSpace").toDouble(),
                     clears == "player" ? chrome.clearPlayer() : chrome.clearNav());
  if (GetParam().scrollbar) {
    QQuickItem* bar = waitForItem(u"listScrollbar"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(test::spinUntil([&] { return bar->isVisible(); }));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GroupPagesClear,
    testing::Values(ClearCase{"AlbumScreen",
                              "entry: QtObject { property var album: 'Greatest Hits';"
                              " property var albumArtist: 'Queen' }",
                              "player", false},
                    ClearCase{"ArtistScreen", "entry: QtObject { property var artist: 'Queen' }", "player", false},
                    ClearCase{"AlbumsTab", "", "nav", true}, ClearCase{"ArtistsTab", "", "nav", true},
                    ClearCase{"SongsTab", "", "", true}),
    [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.page); });

TEST_F(GroupScreensTest, AnAlbumTileOpensItsAlbumWithTheAlbumArtist) {
  show("AlbumsTab", "");
  QQuickItem* second = waitForItem(u"albumTile1"_s);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(item(u"groupToolbar"_s)->property("label").toString(), u"2 albums"_s);
  QMetaObject::invokeMethod(item(u"albumTile0"_s), "activate");
  QMetaObject::invokeMethod(second, "activate");
  EXPECT_EQ(navCalls(), (QStringList{u"album Greatest Hits / ABBA"_s, u"album Greatest Hits / Queen"_s}));
}

TEST_F(GroupScreensTest, AnAlbumsGridBuiltAgainOpensWhereItWasLeft) {
  // Low enough for the one row of tiles to scroll.
  show("AlbumsTab", "", 200);
  QQuickItem* grid = waitForItem(u"albumsGrid"_s);
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return grid->property("placed").toBool(); }));
  grid->setProperty("contentY", 30.0);
  QMetaObject::invokeMethod(grid, "movementEnded");
  show("AlbumsTab", "", 200);
  grid = waitForItem(u"albumsGrid"_s);
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(test::spinUntil([&] { return grid->property("placed").toBool(); }));
  EXPECT_EQ(grid->property("contentY").toDouble(), 30.0);
}

TEST_F(GroupScreensTest, TheHeartOfAnArtistRowLikesItAndTheLikedPartLeads) {
  show("ArtistsTab", "");
  QQuickItem* heart = waitForItem(u"artistHeart1"_s);
  ASSERT_NE(heart, nullptr);
  QMetaObject::invokeMethod(heart, "activate");  // rows: ABBA, Queen, Queen & Bowie
  EXPECT_TRUE(services->stores().artistMarks->isLiked(u"Queen"_s));
  QQuickItem* label = waitForItem(u"artistsSection0"_s);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return label->isVisible(); }));
  EXPECT_EQ(label->property("text").toString(), u"Liked artists"_s);
  QQuickItem* first = waitForItem(u"artistRow1"_s);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->property("semanticLabel").toString(), u"Queen"_s);
}

}  // namespace
}  // namespace pylo
