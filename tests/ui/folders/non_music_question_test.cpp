#include "ui/folders/non_music_question.h"

#include <gtest/gtest.h>

#include "state/nav/nav_controller.h"
#include "ui/folders/folders_fixture.h"
#include "ui/folders/non_music_dialog.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

NonMusicGroup group(NonMusicKind kind, const QString& path, int songs) {
  NonMusicGroup made;
  made.area = {kind, path};
  made.folders = {path};
  made.songs = songs;
  made.songsByFolder.insert(path, songs);
  return made;
}

TEST(NonMusicRows, MergeNamesIgnoringCaseAndSortBySongs) {
  const QList<NonMusicRow> rows = nonMusicRowsByName({
      group(NonMusicKind::whatsapp, u"/m/WhatsApp Audio"_s, 9),
      group(NonMusicKind::recordings, u"/m/Recordings"_s, 4),
      group(NonMusicKind::phoneSounds, u"/n/Ringtones"_s, 2),
      group(NonMusicKind::recordings, u"/n/Music/Recordings"_s, 5),
      group(NonMusicKind::recordings, u"/p/recordings"_s, 3),
  });
  EXPECT_EQ(rows, (QList<NonMusicRow>{{NonMusicKind::recordings, u"Recordings"_s, 12},
                                      {NonMusicKind::whatsapp, u"WhatsApp Audio"_s, 9},
                                      {NonMusicKind::phoneSounds, u"Ringtones"_s, 2}}));
  const QVariantMap shown = nonMusicDialogRows(rows).first().toMap();
  EXPECT_EQ(shown.value(u"count"_s), u"12 songs"_s);
  EXPECT_EQ(shown.value(u"glyph"_s), u"glyphs/mic.svg"_s);
}

class NonMusicQuestionTest : public test::FoldersLibrary {
 protected:
  NonMusicQuestion& question() {
    if (!made) {
      NonMusicAsking asking;
      asking.shown = [this] { return shown; };
      asking.ask = [this](QList<NonMusicRow> rows) -> QCoro::Task<std::optional<bool>> {
        asked.append(rows);
        co_return answer;
      };
      asking.toast = [this](const QString& message) { toasts.append(message); };
      made = std::make_unique<NonMusicQuestion>(settings, library, nav, std::move(asking));
    }
    return *made;
  }
  void run() {
    std::optional<LaunchStep> step = question().step();
    ASSERT_TRUE(step);
    ASSERT_TRUE(step->isReady());
    test::await(step->run());
  }

  NavController nav;
  bool shown = true;
  std::optional<bool> answer;
  QList<QList<NonMusicRow>> asked;
  QStringList toasts;
  std::unique_ptr<NonMusicQuestion> made;
};

TEST_F(NonMusicQuestionTest, YesHidesTheFoldersAndSaysSo) {
  load({music});
  answer = true;
  run();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked.first(), (QList<NonMusicRow>{{NonMusicKind::recordings, u"Recordings"_s, 3}}));
  EXPECT_EQ(store.hideNonMusic(), true);
  EXPECT_EQ(titles(), (QStringList{u"one"_s, u"three"_s, u"two"_s})) << "the filter was applied at once";
  EXPECT_EQ(toasts, QStringList{u"Hidden. Music folders brings them back anytime."_s});
}

TEST_F(NonMusicQuestionTest, NoKeepsThemAndStoresTheAnswer) {
  load({music});
  answer = false;
  run();
  EXPECT_EQ(store.hideNonMusic(), false);
  EXPECT_EQ(titles().size(), 6);
  EXPECT_TRUE(toasts.isEmpty());
  EXPECT_FALSE(question().step()) << "an answered question is not asked again";
}

TEST_F(NonMusicQuestionTest, DismissedStoresNothingAndWaitsForTheNextRun) {
  load({music});
  run();
  EXPECT_FALSE(store.hideNonMusic().has_value());
  EXPECT_FALSE(question().step()) << "once a run";
  NonMusicQuestion nextRun(settings, library, nav, {});
  EXPECT_TRUE(nextRun.step());
}

TEST_F(NonMusicQuestionTest, WithoutVisibleNonMusicHidingGoesOnSilently) {
  test::await(store.setRemovedFolders({music + u"/Recordings/2021"_s}));
  test::await(store.setExcludedFolders({music + u"/Recordings/2022"_s}));
  load({music});
  run();
  EXPECT_TRUE(asked.isEmpty()) << "no dialog";
  EXPECT_EQ(store.hideNonMusic(), true);
}

TEST_F(NonMusicQuestionTest, NoStepOnceTheSettingHoldsAValue) {
  test::await(store.setHideNonMusic(false));
  load({music});
  EXPECT_FALSE(question().step());
}

TEST_F(NonMusicQuestionTest, WaitsForTheScanAndWhileTheFoldersPageIsOpen) {
  std::optional<LaunchStep> step = question().step();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->turn, LaunchTurn::question);
  EXPECT_FALSE(step->isReady()) << "the library is still loading";
  EXPECT_TRUE(step->holds());
  int heard = 0;
  QMetaObject::Connection listening = step->listenable([&heard] { ++heard; });
  load({music});
  EXPECT_GT(heard, 0);
  EXPECT_TRUE(step->isReady());
  EXPECT_FALSE(step->holds());
  const int beforeNav = heard;
  nav.openUtil(AppScreen::folders);
  EXPECT_GT(heard, beforeNav);
  EXPECT_FALSE(step->isReady());
  EXPECT_TRUE(step->holds());
  nav.pop();
  EXPECT_TRUE(step->isReady());
  QObject::disconnect(listening);
}

TEST_F(NonMusicQuestionTest, AShellThatWentAsksNothing) {
  load({music});
  shown = false;
  run();
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(store.hideNonMusic().has_value());
}

}  // namespace
}  // namespace pylo
