#include "state/library/tags_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/text/app_words.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class TagsTest : public testing::Test {
 protected:
  void TearDown() override { setAppWords(AppWords::english()); }

  Preferences prefs;
  TagsStore store{prefs};
  TagsController tags{store};
};

TEST_F(TagsTest, GenresFollowTheSharedWordsWithoutWordJoiners) {
  EXPECT_EQ(TagsController::genres(), (QStringList{u"Pop"_s, u"Rock"_s, u"Jazz"_s, u"Electronic"_s, u"Hip-hop"_s,
                                                   u"Classical"_s, u"Ambient"_s, u"Folk"_s, u"Indie"_s, u"R&B"_s}));
  AppWords words = AppWords::english();
  words.awGenreHipHop = u"힙\u2060합"_s;
  setAppWords(words);
  EXPECT_EQ(TagsController::genres().at(4), u"힙합"_s);
  EXPECT_EQ(TagsController::current(u"HIP-HOP"_s), u"힙합"_s);
  EXPECT_EQ(TagsController::current(u"Rock"_s), u"Rock"_s);
}

TEST_F(TagsTest, AddCustomTagReusesAKnownTagInAnyCase) {
  tags.addCustomTag(u"a"_s, u"  rock "_s);
  EXPECT_EQ(tags.tagsOf(u"a"_s), QStringList{u"Rock"_s});
  EXPECT_TRUE(tags.customTags().isEmpty());
  tags.addCustomTag(u"a"_s, u"Chill"_s);
  tags.addCustomTag(u"b"_s, u"chill"_s);
  EXPECT_EQ(tags.customTags(), QStringList{u"Chill"_s});
  EXPECT_EQ(tags.tagsOf(u"b"_s), QStringList{u"Chill"_s});
  EXPECT_EQ(prefs.getStringList(u"customTags"_s), QStringList{u"Chill"_s});
  EXPECT_EQ(prefs.getString(u"trackTags"_s), uR"({"a":["Rock","Chill"],"b":["Chill"]})"_s);
  QSignalSpy told(&tags, &TagsController::changed);
  tags.addCustomTag(u"b"_s, u"CHILL"_s);
  EXPECT_EQ(told.count(), 1) << "told also when the song already had the tag";
  tags.addCustomTag(u"b"_s, u"   "_s);
  EXPECT_EQ(told.count(), 1);
}

TEST_F(TagsTest, HipHopInAnyCaseMergesIntoTheCurrentWord) {
  test::await(prefs.setString(u"trackTags"_s, uR"({"a":["HIP-HOP","Hip-hop","Jazz"],"b":["Folk"]})"_s));
  TagsController loaded(store);
  EXPECT_EQ(loaded.tagsOf(u"a"_s), (QStringList{u"Hip-hop"_s, u"Jazz"_s}));
  EXPECT_EQ(loaded.usageCount(u"hip-hop"_s), 1);
  EXPECT_EQ(loaded.trackTags().value(u"a"_s), (QStringList{u"Hip-hop"_s, u"Jazz"_s}));
  AppWords words = AppWords::english();
  words.awGenreHipHop = u"Hip-Hop"_s;
  setAppWords(words);
  EXPECT_EQ(loaded.tagsOf(u"a"_s), (QStringList{u"Hip-Hop"_s, u"Jazz"_s})) << "a language change renames it";
}

TEST_F(TagsTest, ToggleTwiceLeavesAnEmptyListThatStaysStored) {
  tags.toggleTag(u"a"_s, u"Jazz"_s);
  tags.toggleTag(u"a"_s, u"Jazz"_s);
  EXPECT_TRUE(tags.tagsOf(u"a"_s).isEmpty());
  EXPECT_EQ(prefs.getString(u"trackTags"_s), uR"({"a":[]})"_s);
}

TEST_F(TagsTest, DeletingACustomTagRemovesOnlyItsExactSpelling) {
  tags.addCustomTag(u"a"_s, u"Chill"_s);
  tags.toggleTag(u"b"_s, u"chill"_s);
  tags.deleteCustomTag(u"Chill"_s);
  EXPECT_TRUE(tags.customTags().isEmpty());
  EXPECT_TRUE(tags.tagsOf(u"a"_s).isEmpty());
  EXPECT_EQ(tags.tagsOf(u"b"_s), QStringList{u"chill"_s});
  EXPECT_EQ(prefs.getString(u"trackTags"_s), uR"({"a":[],"b":["chill"]})"_s);
}

TEST_F(TagsTest, AllTagsListsEachOnceWithGenresFirst) {
  test::await(prefs.setStringList(u"customTags"_s, {u"Rock"_s, u"Chill"_s, u"Chill"_s}));
  TagsController loaded(store);
  const QStringList all = loaded.allTags();
  EXPECT_EQ(all.size(), 11);
  EXPECT_EQ(all.indexOf(u"Rock"_s), 1);
  EXPECT_EQ(all.last(), u"Chill"_s);
}

class UnreadableTagsTest : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableTagsTest, AreQuarantinedAndTheSongsStartUntagged) {
  Preferences prefs;
  const QString raw = QString::fromUtf8(GetParam());
  test::await(prefs.setString(u"trackTags"_s, raw));
  TagsStore store(prefs);
  TagsController tags(store);
  EXPECT_TRUE(tags.trackTags().isEmpty());
  EXPECT_EQ(prefs.getString(u"trackTags.corrupt"_s), raw);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"trackTags"_s});
}

INSTANTIATE_TEST_SUITE_P(Values, UnreadableTagsTest, testing::Values(R"(["Rock"])", R"({"a":"Rock"})", R"({"a":[)"));

TEST(TagsLoadTest, ElementsThatAreNoTextsAreDropped) {
  Preferences prefs;
  test::await(prefs.setString(u"trackTags"_s, uR"({"a":["Rock",3,null,"Folk"]})"_s));
  TagsStore store(prefs);
  TagsController tags(store);
  EXPECT_EQ(tags.tagsOf(u"a"_s), (QStringList{u"Rock"_s, u"Folk"_s}));
}

}  // namespace
}  // namespace pylo
