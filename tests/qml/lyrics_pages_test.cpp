#include <QQmlComponent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "data/lyrics/lyrics_store.h"
#include "state/wiring/lyrics_wiring.h"
#include "support/app_window.h"
#include "ui/lyrics/lyrics_editor_state.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The karaoke and lyrics editor pages in a real (offscreen) window below the app's scope, with
// a stand-in navigation that records its pops.
class LyricsPagesTest : public test::ThreeSongsWindowTest {
 protected:
  void showPage(const QByteArray& page, const QString& trackId, bool startInSync) {
    show("    " + page + " { objectName: 'page'; anchors.fill: parent\n"
         "      nav: QtObject { property var calls: []; property var current: null\n"
         "        function pop() { calls = calls.concat(['pop']) }\n"
         "        function openLyricsEditor(id, sync) { calls = calls.concat(['editor:' + id + ':' + sync]) } }\n"
         "      entry: QtObject { property var trackId: '" + trackId.toUtf8() + "'; property bool startInSync: " +
         (startInSync ? "true" : "false") + " } }");
  }
  QStringList navCalls() {
    return item(u"page"_s)->property("nav").value<QObject*>()->property("calls").toStringList();
  }
  LyricsStore& store() { return *services->lyrics().store; }
};

TEST_F(LyricsPagesTest, TheShellShowsBothPagesForTheirScreens) {
  for (AppScreen screen : {AppScreen::karaoke, AppScreen::lyricsEditor}) {
    EXPECT_TRUE(ShellPages::built(screen)) << nameOf(screen).toStdString();
    QQmlComponent page(&engine, ShellPages::sourceFor(screen));
    EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
  }
}

TEST_F(LyricsPagesTest, TheEditorOpensInTimingModeAndSaveStoresAndCloses) {
  const QString id = library().tracks().first()->id;
  ASSERT_TRUE(test::spinUntil([&] { return store().loaded(); }));
  store().setLyrics(id, {{u"First"_s, std::nullopt}, {u"Second"_s, std::nullopt}});
  showPage("LyricsEditorScreen", id, true);
  LyricsEditorState* editor = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    editor = item(u"page"_s)->property("editor").value<LyricsEditorState*>();
    return editor != nullptr;
  }));
  EXPECT_TRUE(editor->timingMode());
  ASSERT_NE(waitFor(u"lyricsEditorRows"_s), nullptr);
  editor->setText(u"Only line"_s);
  QMetaObject::invokeMethod(item(u"lyricsEditorSave"_s), "activate");
  ASSERT_TRUE(test::spinUntil([&] { return navCalls().contains(u"pop"_s); }));
  const LyricsList saved = store().lyricsFor(id);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), 1);
  EXPECT_EQ(saved->front().text, u"Only line"_s);
}

TEST_F(LyricsPagesTest, TheKaraokeGateOpensTheEditorInTimingModeForUntimedLines) {
  // No lookup waits on the service when the test ends.
  test::await(preferences.setBool(u"lyricsAuto"_s, false));
  QCoro::Task<> playing = services->player().playFromTracks(library().tracks(), 0);
  ASSERT_TRUE(test::spinUntil([&] { return services->player().currentTrack() != nullptr; }));
  ASSERT_TRUE(test::spinUntil([&] { return store().loaded(); }));
  // The short songs may play on into the next one: every song has untimed lines.
  for (const TrackPtr& track : library().tracks()) store().setLyrics(track->id, {{u"Untimed"_s, std::nullopt}});
  showPage("KaraokeScreen", services->player().currentTrack()->id, false);
  KaraokeController& karaoke = *services->lyrics().karaoke;
  EXPECT_FALSE(karaoke.active()) << "the page is not on top";
  QObject* nav = item(u"page"_s)->property("nav").value<QObject*>();
  nav->setProperty("current", item(u"page"_s)->property("entry"));
  ASSERT_TRUE(test::spinUntil([&] { return karaoke.active(); }));
  nav->setProperty("current", QVariant::fromValue<QObject*>(nullptr));
  ASSERT_TRUE(test::spinUntil([&] { return !karaoke.active(); })) << "another page went on top";
  QQuickItem* write = waitFor(u"karaokeWriteOrTime"_s, loadLimitMs);
  ASSERT_NE(write, nullptr);
  const QString shown = item(u"page"_s)->property("karaoke").value<QObject*>()->property("trackId").toString();
  QMetaObject::invokeMethod(write, "activate");
  EXPECT_EQ(navCalls(), QStringList{u"editor:"_s + shown + u":true"_s});
}

// With nothing queued both screens show the song they were opened for, not the first one.
TEST_F(LyricsPagesTest, WithAnEmptyQueueTheScreensShowTheSongTheyWereOpenedFor) {
  ASSERT_EQ(services->player().currentTrack(), nullptr);
  const QString id = library().tracks().at(1)->id;
  showPage("KaraokeScreen", id, false);
  QObject* karaoke = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    karaoke = item(u"page"_s)->property("karaoke").value<QObject*>();
    return karaoke != nullptr;
  }));
  EXPECT_EQ(karaoke->property("trackId").toString(), id);
  show("    LyricsPanel { objectName: 'page'; anchors.fill: parent; trackId: '" + id.toUtf8() + "' }");
  QObject* panel = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    panel = item(u"page"_s)->property("panel").value<QObject*>();
    return panel != nullptr;
  }));
  EXPECT_EQ(panel->property("trackId").toString(), id);
}

// The song's line beside the panel's four controls where both fit, above them where not.
struct HeadingCase {
  const char* name;
  int width;
  bool stacked;
};

class LyricsHeadingTest : public LyricsPagesTest, public testing::WithParamInterface<HeadingCase> {};

TEST_P(LyricsHeadingTest, TheSongsLineKeepsItsRoomBesideOrAboveTheControls) {
  test::await(preferences.setBool(u"lyricsAuto"_s, false));
  QCoro::Task<> playing = services->player().playFromTracks(library().tracks(), 0);
  ASSERT_TRUE(test::spinUntil([&] { return services->player().currentTrack() != nullptr; }));
  ASSERT_TRUE(test::spinUntil([&] { return store().loaded(); }));
  for (const TrackPtr& track : library().tracks()) store().setLyrics(track->id, {{u"A line"_s, 1000}});
  show("    LyricsPanel { objectName: 'page'; width: " + QByteArray::number(GetParam().width) + "; height: 600 }");
  QQuickItem* heading = waitFor(u"lyricsHeading"_s);
  QQuickItem* edit = waitFor(u"lyricsEdit"_s);
  ASSERT_TRUE(heading && edit);
  ASSERT_TRUE(test::spinUntil([&] { return edit->isVisible(); }));
  test::settle();
  EXPECT_EQ(heading->property("stacked").toBool(), GetParam().stacked);
  QQuickItem* controls = edit->parentItem();
  QQuickItem* line = heading->childItems().value(0);
  ASSERT_TRUE(controls && line);
  if (GetParam().stacked) {
    EXPECT_GE(controls->y(), line->height()) << "the controls go below the line";
    EXPECT_DOUBLE_EQ(line->width(), heading->width());
  } else {
    EXPECT_DOUBLE_EQ(controls->y(), 0);
    EXPECT_LE(line->x() + line->width(), controls->x()) << "side by side, they do not overlap";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LyricsHeadingTest,
                         testing::Values(HeadingCase{"wide", 900, false}, HeadingCase{"narrow", 220, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
