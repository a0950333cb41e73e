#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "state/library/tags_controller.h"
#include "support/async.h"
#include "ui/tagfill/tags_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class TagsScreen : public testing::Test {
 protected:
  Preferences prefs;
  TagsStore store{prefs};
  TagsController tags{store};
  QStringList asked;
  QList<bool> answers;
  QStringList cleared;
  bool wentToSongs = false;
  std::unique_ptr<TagsScreenState> state;

  void SetUp() override {
    TagsScreenPorts ports;
    ports.ask = [this](QString title, QString, QString, bool) -> QCoro::Task<bool> {
      asked << title;
      co_return answers.isEmpty() ? false : answers.takeFirst();
    };
    ports.clearTagFilter = [this](const QString& label) { cleared << label; };
    ports.goToSongs = [this] { wentToSongs = true; };
    state = std::make_unique<TagsScreenState>(tags, ports);
  }
};

TEST_F(TagsScreen, AnUnusedLabelIsAskedOnce) {
  tags.addCustomTag(u"s1"_s, u"road trip"_s);
  tags.toggleTag(u"s1"_s, u"road trip"_s);
  ASSERT_EQ(state->rows().size(), 1);
  EXPECT_EQ(state->rows()[0].toMap().value(u"uses"_s), u"Not used"_s);
  answers = {true};
  test::await(state->startDelete(u"road trip"_s, 0));
  EXPECT_EQ(asked, QStringList{u"Delete \u201Croad trip\u201D?"_s});
  EXPECT_TRUE(tags.customTags().isEmpty());
  EXPECT_EQ(cleared, QStringList{u"road trip"_s});
}

TEST_F(TagsScreen, ALabelInUseIsAskedTwiceAndAnyNoKeepsIt) {
  for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) tags.addCustomTag(id, u"focus"_s);
  EXPECT_EQ(state->rows()[0].toMap().value(u"uses"_s), u"Used by 3 songs"_s);
  answers = {true, false};
  test::await(state->startDelete(u"focus"_s, 3));
  EXPECT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[1], u"Tag is in use"_s);
  EXPECT_EQ(tags.customTags(), QStringList{u"focus"_s});
  answers = {true, true};
  test::await(state->startDelete(u"focus"_s, 3));
  EXPECT_TRUE(tags.customTags().isEmpty());
  EXPECT_TRUE(tags.tagsOf(u"a"_s).isEmpty());
}

TEST_F(TagsScreen, TheEmptyStatesActionOpensTheSongs) {
  EXPECT_TRUE(state->rows().isEmpty());
  state->goToSongs();
  EXPECT_TRUE(wentToSongs);
}

}  // namespace
}  // namespace pylo
