#include "ui/lyrics/lyrics_panel_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/lyrics/lyrics_store.h"
#include "domain/lyrics/lyrics_follow.h"
#include "state/lyrics/lyrics_controller.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"
#include "ui/lyrics/lyrics_menu_lookup.h"
#include "ui/lyrics/lyrics_nudge.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

TrackPtr song(const QString& id) {
  auto track = std::make_shared<Track>();
  track->id = id;
  track->sourceId = u"local"_s;
  track->title = u"Song"_s;
  track->artist = u"Singer"_s;
  return track;
}

LyricLines untimedLines(int count) {
  LyricLines lines;
  for (int i = 0; i < count; ++i) lines.append(LyricLine{u"line "_s + QString::number(i), std::nullopt});
  return lines;
}

TEST(LyricsFollow, UntimedLinesSpreadOverTheSong) {
  const LyricLines nine = untimedLines(9);
  EXPECT_EQ(lyricLineTime(nine, 0, -500, 200000), 20000);
  EXPECT_EQ(lyricLineTime(nine, 4, 0, 200000), 100000);
  EXPECT_EQ(lyricLineTime(nine, 2, 0, 0), 12000);
  EXPECT_EQ(activeLyricLine(nine, 0, 200000, 19999), -1);
  EXPECT_EQ(activeLyricLine(nine, 0, 200000, 40000), 1);
}

TEST(LyricsFollow, TheOffsetMovesTimedLinesOnly) {
  const LyricLines lines{{u"a"_s, 200}, {u"b"_s, 10000}};
  EXPECT_EQ(lyricLineTime(lines, 1, -500, 0), 9500);
  EXPECT_EQ(activeLyricLine(lines, -500, 0, 9499), 0);
  EXPECT_EQ(activeLyricLine(lines, -500, 0, 9500), 1);
  EXPECT_EQ(activeLyricLine(lines, 0, 0, 199), -1);
}

class LyricsPanelStateTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore settings{preferences};
  test::FaultyStorage storage;
  test::ManualTimers timers;
  LyricsStore store{storage, timers};
  std::optional<LyricsHit> found;
  std::unique_ptr<LyricsController> controller;
  TrackPtr current = song(u"local|a"_s);
  qint64 duration = 200000;
  QList<qint64> seeks;
  QStringList toasts;
  QStringList questions;
  bool answer = false;
  bool romanize = false;
  std::unique_ptr<LyricsPanelState> panel;

  void SetUp() override {
    await(store.load());
    LyricsSources sources;
    sources.local = [](Track) -> QCoro::Task<std::optional<LyricsHit>> { co_return std::nullopt; };
    sources.online = [this](Track) -> QCoro::Task<std::optional<LyricsHit>> { co_return std::optional<LyricsHit>(found); };
    controller = std::make_unique<LyricsController>(std::move(sources), settings, store, timers);
    panel = std::make_unique<LyricsPanelState>(ports(), nullptr);
    QObject::connect(&store, &LyricsStore::changed, panel.get(), &LyricsPanelState::refresh);
    QObject::connect(controller.get(), &LyricsController::changed, panel.get(), &LyricsPanelState::refresh);
  }

  LyricsPanelPorts ports() {
    LyricsPanelPorts ports;
    ports.store = &store;
    ports.controller = controller.get();
    ports.currentTrack = [this] { return current; };
    ports.durationMs = [this] { return duration; };
    ports.seek = [this](qint64 ms) { seeks.append(ms); };
    ports.canEdit = [](const Track&) { return true; };
    ports.confirm = [this](QString, QString, QString title) -> QCoro::Task<bool> {
      questions.append(title);
      co_return answer;
    };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.romanize = [this] { return romanize; };
    return ports;
  }
};

TEST_F(LyricsPanelStateTest, TheSungLineLightsAndTheListFollowsIt) {
  store.setLyrics(u"local|a"_s, {{u"one"_s, 1000}, {u"two"_s, 5000}}, LyricsOrigin::sidecar);
  EXPECT_EQ(panel->lines(), (QStringList{u"one"_s, u"two"_s}));
  EXPECT_EQ(panel->originLine(), u"From a .lrc beside the song · synced"_s);
  QSignalSpy shows(panel.get(), &LyricsPanelState::showActive);
  QSignalSpy moves(panel.get(), &LyricsPanelState::activeLineChanged);
  panel->notePosition(999);
  EXPECT_EQ(panel->activeLine(), -1);
  panel->notePosition(1000);
  panel->notePosition(1200);
  EXPECT_EQ(panel->activeLine(), 0);
  EXPECT_EQ(moves.count(), 1);
  EXPECT_EQ(shows.count(), 1);
  panel->userScrolled();
  EXPECT_FALSE(panel->following());
  panel->notePosition(6000);
  EXPECT_EQ(panel->activeLine(), 1);
  EXPECT_EQ(shows.count(), 1);
  panel->tapLine(0);
  EXPECT_TRUE(panel->following());
  EXPECT_EQ(seeks, (QList<qint64>{1000}));
}

TEST_F(LyricsPanelStateTest, ANudgeMovesTheLitLineAtOnce) {
  store.setLyrics(u"local|a"_s, {{u"one"_s, 200}, {u"two"_s, 10000}});
  panel->notePosition(9600);
  EXPECT_EQ(panel->activeLine(), 0);
  store.setOffset(u"local|a"_s, -500);
  EXPECT_EQ(panel->activeLine(), 1);
  panel->tapLine(0);
  EXPECT_EQ(seeks, (QList<qint64>{0}));
}

TEST_F(LyricsPanelStateTest, WithAnotherSongPlayingTapsDoNothingAndANewSongResets) {
  store.setLyrics(u"local|a"_s, untimedLines(3));
  panel->notePosition(150000);
  EXPECT_EQ(panel->activeLine(), 2);
  EXPECT_TRUE(panel->originLine().endsWith(u" · no timings"_s));
  panel->userScrolled();
  current = song(u"local|b"_s);
  panel->refresh();
  EXPECT_EQ(panel->activeLine(), -1);
  EXPECT_TRUE(panel->following());
  EXPECT_FALSE(panel->hasLines());
  EXPECT_EQ(panel->emptyNote(), u"Search for them, or paste your own. Synced lines light up as the song plays."_s);
  current = nullptr;
  panel->tapLine(0);
  EXPECT_TRUE(seeks.isEmpty());
}

TEST_F(LyricsPanelStateTest, TheHeadersFindAsksBeforeReplacingTheUsersLyrics) {
  store.setLyrics(u"local|a"_s, {{u"mine"_s, std::nullopt}});
  found = LyricsHit{false, {{u"theirs"_s, 1000}}, LyricsOrigin::online};
  panel->findLyrics(true);
  test::settle();
  EXPECT_EQ(questions, QStringList{u"Replace your lyrics?"_s});
  EXPECT_EQ(panel->lines(), QStringList{u"mine"_s});
  answer = true;
  panel->findLyrics(true);
  test::settle();
  EXPECT_EQ(panel->lines(), QStringList{u"theirs"_s});
}

TEST_F(LyricsPanelStateTest, NothingFoundIsToldAndNoted) {
  panel->findLyrics(false);
  test::settle();
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_EQ(toasts, QStringList{u"No lyrics found for this song"_s});
  EXPECT_EQ(panel->emptyNote(),
            u"Nothing found for this song. Type or paste them and synced lines will light up as it plays."_s);
}

TEST_F(LyricsPanelStateTest, AMenusLookupAsksBeforeReplacingTheUsersWordsAndTellsWhatItFound) {
  store.setLyrics(u"local|a"_s, {{u"mine"_s, std::nullopt}});
  found = LyricsHit{false, {{u"theirs"_s, 1000}}, LyricsOrigin::online};
  await(findLyricsFor(ports(), *current));
  EXPECT_EQ(questions, QStringList{u"Replace your lyrics?"_s});
  EXPECT_EQ(store.lyricsFor(u"local|a"_s)->value(0).text, u"mine"_s) << "a declined question leaves them";
  EXPECT_TRUE(toasts.isEmpty());
  answer = true;
  await(findLyricsFor(ports(), *current));
  EXPECT_EQ(store.lyricsFor(u"local|a"_s)->value(0).text, u"theirs"_s);
  EXPECT_EQ(toasts, QStringList{u"Lyrics added"_s});
}

TEST(MenuLookupToast, TellsEachOutcomeButTheKeptTimedLyrics) {
  EXPECT_EQ(menuLookupToast(LyricsLookup::found), u"Lyrics added"_s);
  EXPECT_EQ(menuLookupToast(LyricsLookup::instrumental), u"This song is an instrumental"_s);
  EXPECT_EQ(menuLookupToast(LyricsLookup::notFound), u"No lyrics found for this song"_s);
  EXPECT_EQ(menuLookupToast(LyricsLookup::skipped), u"Already looking for this one"_s);
  EXPECT_TRUE(menuLookupToast(LyricsLookup::unsynced)->startsWith(u"Only lyrics without timings"_s));
  EXPECT_FALSE(menuLookupToast(LyricsLookup::keptTimed));
}

TEST_F(LyricsPanelStateTest, ReadingsShowOnlyWhileTheSettingIsOn) {
  store.setLyrics(u"local|a"_s, {{u"ありがとう"_s, 1000}, {u"hello"_s, 2000}});
  EXPECT_TRUE(panel->readings().isEmpty());
  romanize = true;
  panel->refresh();
  EXPECT_EQ(panel->readings(), (QStringList{u"arigatou"_s, QString()}));
  romanize = false;
  panel->refresh();
  EXPECT_TRUE(panel->readings().isEmpty());
}

TEST(LyricsNudge, WritesSignedSecondsWithOneDecimal) {
  EXPECT_EQ(nudgeSeconds(500), u"+0.5 s"_s);
  EXPECT_EQ(nudgeSeconds(-100), u"\u22120.1 s"_s);
  EXPECT_EQ(nudgeSeconds(1230), u"+1.2 s"_s);
  EXPECT_EQ(nudgeSeconds(10000), u"+10.0 s"_s);
  EXPECT_EQ(nudgeSeconds(40), u"0.0 s"_s);
  EXPECT_EQ(nudgeSeconds(-40), u"0.0 s"_s);
  EXPECT_EQ(nudgeSeconds(-50), u"\u22120.1 s"_s);
  EXPECT_EQ(nudgeStepLabels(), (QStringList{u"\u22120.5 s"_s, u"\u22120.1 s"_s, u"+0.1 s"_s, u"+0.5 s"_s}));
}

TEST_F(LyricsPanelStateTest, NudgesAddUpToTheLimitAndResetClearsThem) {
  store.setLyrics(u"local|a"_s, {{u"one"_s, 1000}});
  EXPECT_EQ(panel->offsetText(), u"As timed"_s);
  for (int i = 0; i < 3; ++i) panel->nudge(2);
  EXPECT_EQ(store.offsetFor(u"local|a"_s), 300);
  EXPECT_EQ(panel->offsetText(), u"+0.3 s"_s);
  panel->nudge(0);
  EXPECT_EQ(panel->offsetText(), u"\u22120.2 s"_s);
  store.setOffset(u"local|a"_s, 9800);
  panel->nudge(3);
  panel->nudge(3);
  EXPECT_EQ(store.offsetFor(u"local|a"_s), 10000);
  EXPECT_TRUE(panel->offsetSet());
  panel->resetOffset();
  EXPECT_FALSE(panel->offsetSet());
  EXPECT_EQ(panel->offsetText(), u"As timed"_s);
}

}  // namespace
}  // namespace pylo
