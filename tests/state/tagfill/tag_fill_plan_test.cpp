#include <gtest/gtest.h>

#include "state/tagfill/tag_fill_plan.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& ref, std::function<void(Track&)> edit = {}) {
  Track t;
  t.id = u"t"_s;
  t.ref = ref;
  t.title = u"Song"_s;
  t.artist = u"The Band"_s;
  t.album = u"Album"_s;
  t.genre = u"Rock; Hip-Hop"_s;
  t.language = u"eng"_s;
  if (edit) edit(t);
  return makeTrack(std::move(t));
}

std::optional<TagChange> changeOf(const std::optional<TagFillPlan>& plan, TagField field) {
  if (!plan) return std::nullopt;
  for (const TagChange& change : plan->changes) {
    if (change.field == field) return change;
  }
  return std::nullopt;
}

struct TitleCase {
  const char* current;
  const char* suggested;
  bool proposed;
};

class PlanTitles : public testing::TestWithParam<TitleCase> {};

TEST_P(PlanTitles, AQualifierAloneIsNoChange) {
  const TitleCase& c = GetParam();
  TagSuggestion s;
  s.title = QString::fromUtf8(c.suggested);
  s.album = u"Album"_s;
  const auto plan = TagFillPlan::from(song(u"/m/a.mp3"_s, [&](Track& t) { t.title = QString::fromUtf8(c.current); }), s, false);
  EXPECT_EQ(changeOf(plan, TagField::title).has_value(), c.proposed);
}

INSTANTIATE_TEST_SUITE_P(Titles, PlanTitles,
                         testing::Values(TitleCase{"Song", "Song (Remastered 2011)", false},
                                         TitleCase{"Song (Live)", "Song", true}, TitleCase{"song", "Song", true},
                                         TitleCase{"Song", "Song", false}, TitleCase{"Song", "Song [Live]", false}));

TEST(TagFillPlan, GenresAndLanguagesCompareByKeyAndLettersCompareByCase) {
  TagSuggestion s;
  s.genre = u"Hip Hop"_s;
  s.language = u"ENG"_s;
  s.artist = u"the band"_s;
  const auto plan = TagFillPlan::from(song(u"/m/a.mp3"_s), s, false);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(changeOf(plan, TagField::genre));
  EXPECT_FALSE(changeOf(plan, TagField::language));
  EXPECT_TRUE(changeOf(plan, TagField::artist));
  EXPECT_FALSE(TagFillPlan::from(song(u"/m/a.mp3"_s), TagSuggestion{}, false)) << "nothing proposed, no plan";
}

TEST(TagFillPlan, AWaveFileCannotTakeAnAlbumArtistOrALanguage) {
  TagSuggestion s;
  s.albumArtist = u"The Band"_s;
  s.language = u"deu"_s;
  s.year = 1999;
  const auto plan = TagFillPlan::from(song(u"/m/a.WAV"_s, [](Track& t) { t.language.clear(); }), s, false);
  ASSERT_TRUE(plan);
  const auto albumArtist = changeOf(plan, TagField::albumArtist);
  ASSERT_TRUE(albumArtist);
  EXPECT_FALSE(albumArtist->supported);
  EXPECT_FALSE(albumArtist->accepted);
  EXPECT_FALSE(changeOf(plan, TagField::language)->accepted);
  ASSERT_EQ(plan->accepted().size(), 1);
  EXPECT_EQ(plan->accepted().front().field, TagField::year);
}

TEST(TagFillPlan, OnlyEmptyTicksOnlyBlankFieldsAndShowsUnreadTexts) {
  TagSuggestion s;
  s.album = u"Other Album"_s;
  s.trackNumber = 3;
  const QMap<TagField, QString> unread{{TagField::trackNumber, u"3/12"_s}};
  for (const bool onlyEmpty : {true, false}) {
    const auto plan = TagFillPlan::from(song(u"/m/a.flac"_s), s, onlyEmpty, unread);
    ASSERT_TRUE(plan);
    EXPECT_EQ(changeOf(plan, TagField::album)->accepted, !onlyEmpty);
    const auto number = changeOf(plan, TagField::trackNumber);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->current, u"3/12"_s);
    EXPECT_EQ(number->accepted, !onlyEmpty) << "the current text is not empty";
  }
}

TEST(TagFillPlan, UntickingEveryChangeLeavesNothingAccepted) {
  TagSuggestion s;
  s.title = u"Other"_s;
  s.album = u"Other Album"_s;
  auto plan = TagFillPlan::from(song(u"/m/a.mp3"_s), s, false);
  ASSERT_TRUE(plan);
  for (TagChange& change : plan->changes) change.accepted = false;
  EXPECT_TRUE(plan->accepted().isEmpty());
}

}  // namespace
}  // namespace pylo
