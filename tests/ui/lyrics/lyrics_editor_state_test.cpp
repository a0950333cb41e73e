#include "ui/lyrics/lyrics_editor_state.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/lyrics/lyrics_store.h"
#include "state/lyrics/lyrics_controller.h"
#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

class LyricsEditorStateTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore settings{preferences};
  test::FaultyStorage storage;
  test::ManualTimers timers;
  LyricsStore store{storage, timers};
  std::unique_ptr<LyricsController> controller;
  Track track;
  qint64 position = 0;
  QString clipboard;
  // None: no chooser could open.
  std::optional<QString> picked = QString();
  QString fileText;
  QStringList errors;
  QStringList toasts;
  int closed = 0;

  void SetUp() override {
    track.id = u"local|a"_s;
    track.title = u"Song"_s;
    await(store.load());
    LyricsSources none;
    none.local = [](Track) -> QCoro::Task<std::optional<LyricsHit>> { co_return std::nullopt; };
    none.online = none.local;
    controller = std::make_unique<LyricsController>(std::move(none), settings, store, timers);
  }

  std::unique_ptr<LyricsEditorState> open(bool startInSync = false) {
    LyricsEditorPorts ports;
    ports.store = &store;
    ports.controller = controller.get();
    ports.positionMs = [this] { return position; };
    ports.clipboardText = [this] { return clipboard; };
    ports.pickFile = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(picked); };
    ports.readFile = [this](QString) -> QCoro::Task<Expected<QString, QString>> { co_return QString(fileText); };
    ports.showError = [this](const QString& title, const QString&) { errors.append(title); };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.close = [this] { ++closed; };
    return std::make_unique<LyricsEditorState>(std::move(ports), track, startInSync);
  }
};

TEST_F(LyricsEditorStateTest, BlankRowsAndSpacesAroundRowsVanish) {
  auto editor = open();
  editor->setText(u"  one \n\n  two  "_s);
  EXPECT_EQ(editor->rowTexts(), (QStringList{u"one"_s, u"two"_s}));
}

TEST_F(LyricsEditorStateTest, OpensInTimingModeOnlyForStoredLines) {
  EXPECT_FALSE(open(true)->timingMode());
  store.setLyrics(track.id, {{u"a"_s, 1000}});
  auto editor = open(true);
  EXPECT_TRUE(editor->timingMode());
  EXPECT_EQ(editor->text(), u"a"_s);
}

TEST_F(LyricsEditorStateTest, StampsBelongToRowPositions) {
  auto editor = open();
  editor->setText(u"a\nb"_s);
  editor->chooseMode(true);
  position = 59600;
  editor->stamp(0);
  position = 1200;
  editor->stamp(1);
  EXPECT_EQ(editor->rows().front().toMap().value(u"stamp"_s).toString(), u"1:00"_s);
  editor->chooseMode(false);
  editor->setText(u"new\na\nb"_s);
  editor->chooseMode(true);
  EXPECT_EQ(editor->stamps(), (QList<std::optional<qint64>>{59600, 1200, std::nullopt}));
  EXPECT_EQ(editor->rows().back().toMap().value(u"stamp"_s).toString(), u"—:——"_s);
}

TEST_F(LyricsEditorStateTest, PasteReplacesTheWholeTextAndAnEmptyClipboardDoesNothing) {
  auto editor = open();
  editor->setText(u"kept"_s);
  clipboard = u"   "_s;
  editor->paste();
  EXPECT_EQ(editor->text(), u"kept"_s);
  clipboard = u"\n pasted \n"_s;
  editor->paste();
  EXPECT_EQ(editor->text(), u"pasted"_s);
}

TEST_F(LyricsEditorStateTest, ImportingTimedLinesSwitchesToTimingMode) {
  auto editor = open();
  picked = u"/x/song.LRC"_s;
  fileText = u"[00:01.00]one\n[00:02.00]two"_s;
  editor->importFile();
  // The file is parsed in a worker.
  EXPECT_TRUE(test::spinUntil([&] { return editor->timingMode(); }));
  EXPECT_EQ(editor->stamps(), (QList<std::optional<qint64>>{1000, 2000}));
  auto plain = open();
  picked = u"/x/song.txt"_s;
  fileText = u"one\ntwo"_s;
  plain->importFile();
  EXPECT_TRUE(test::spinUntil([&] { return !plain->text().isEmpty(); }));
  EXPECT_FALSE(plain->timingMode());
  EXPECT_EQ(plain->text(), u"one\ntwo"_s);
}

TEST_F(LyricsEditorStateTest, ImportSaysSoWhenNoFileChooserOpensAndACancelSaysNothing) {
  auto editor = open();
  editor->setText(u"kept"_s);
  picked.reset();
  editor->importFile();
  test::settle();
  EXPECT_EQ(errors, QStringList{u"Couldn’t open a file chooser"_s});
  picked = QString();
  editor->importFile();
  test::settle();
  EXPECT_EQ(errors.size(), 1) << "a cancelled chooser is no failure";
  EXPECT_EQ(editor->text(), u"kept"_s);
}

TEST_F(LyricsEditorStateTest, AFileOfAnotherKindOrWithoutLinesIsRefused) {
  auto editor = open();
  editor->setText(u"kept"_s);
  picked = u"/x/song.mp3"_s;
  editor->importFile();
  test::settle();
  picked = u"/x/song.lrc"_s;
  fileText = u"[ti:only tags]"_s;
  editor->importFile();
  EXPECT_TRUE(test::spinUntil([&] { return errors.size() == 2; }));
  EXPECT_EQ(errors, (QStringList{u"Couldn’t read that file"_s, u"Couldn’t read that file"_s}));
  EXPECT_EQ(editor->text(), u"kept"_s);
}

TEST_F(LyricsEditorStateTest, SavingStoresTheUsersLinesAndAnEmptyTextClearsThem) {
  auto editor = open();
  editor->setText(u"one\ntwo"_s);
  editor->chooseMode(true);
  position = 3000;
  editor->stamp(1);
  editor->save();
  EXPECT_EQ(*store.lyricsFor(track.id), (LyricLines{{u"one"_s, std::nullopt}, {u"two"_s, 3000}}));
  EXPECT_EQ(store.originFor(track.id), LyricsOrigin::manual);
  EXPECT_EQ(toasts, QStringList{u"Lyrics saved"_s});
  EXPECT_EQ(closed, 1);
  auto clearing = open();
  clearing->setText(u""_s);
  clearing->save();
  EXPECT_FALSE(store.hasLyrics(track.id));
  EXPECT_EQ(toasts.last(), u"Lyrics cleared"_s);
}

TEST(LyricsEditorLabels, BreakAfterSlashes) {
  EXPECT_EQ(breakAfterSlashes(u"Import .lrc / .ttml / .txt"_s), u"Import .lrc /\u200B .ttml /\u200B .txt"_s);
}

}  // namespace
}  // namespace pylo
