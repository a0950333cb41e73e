#include "domain/library/tag_agreement.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct NormalizeCase {
  QString in;
  QString out;
};

class TagTextNormalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(TagTextNormalize, GivesTheComparisonForm) { EXPECT_EQ(TagText::normalize(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Cases, TagTextNormalize,
                         ::testing::Values(NormalizeCase{u"Song (Official Music Video)"_s, u"song"_s},
                                           NormalizeCase{u"Song [feat. Someone]"_s, u"song"_s},
                                           NormalizeCase{u"Song (Live)"_s, u"songlive"_s},
                                           NormalizeCase{u"Song (2011 Remaster)"_s, u"song"_s},
                                           NormalizeCase{u"Song (Remastered 2011)"_s, u"song"_s},
                                           NormalizeCase{u"Rock & Roll"_s, u"rockroll"_s},
                                           NormalizeCase{u"Song feat. Other"_s, u"song"_s},
                                           NormalizeCase{u"Ça Va"_s, u"çava"_s}));

struct AgreeCase {
  QString a;
  QString b;
  bool agree;
};

class TagTextAgree : public ::testing::TestWithParam<AgreeCase> {};

TEST_P(TagTextAgree, Decides) { EXPECT_EQ(TagText::agree(GetParam().a, GetParam().b), GetParam().agree); }

INSTANTIATE_TEST_SUITE_P(Cases, TagTextAgree,
                         ::testing::Values(AgreeCase{u"Song"_s, u"Song (Live)"_s, false},
                                           AgreeCase{u"Love"_s, u"Glove"_s, true},
                                           AgreeCase{u"Glove"_s, u"Love"_s, true},
                                           AgreeCase{u"Song"_s, u"The Song"_s, false},
                                           AgreeCase{u"SONG!"_s, u"song"_s, true},
                                           AgreeCase{u"?!"_s, u"?!"_s, false},
                                           AgreeCase{u"(Official Video)"_s, u"(Official Video)"_s, false}));

TEST(TagText, AppendsQualifierOnlyForAStrictExtension) {
  EXPECT_TRUE(TagText::appendsQualifier(u"Song (Live)"_s, u"Song"_s));
  EXPECT_FALSE(TagText::appendsQualifier(u"Song!"_s, u"song"_s));
  EXPECT_FALSE(TagText::appendsQualifier(u"Song"_s, u"Song (Live)"_s));
}

TEST(TagText, CreditedFindsOneOfSeveralNames) {
  EXPECT_FALSE(TagText::agree(u"A Artist & B Artist"_s, u"B Artist"_s));
  EXPECT_TRUE(TagText::credited(u"A Artist & B Artist"_s, u"B Artist"_s));
  EXPECT_TRUE(TagText::credited(u"A Artist vs. B Artist"_s, u"A Artist"_s));
  EXPECT_FALSE(TagText::credited(u"A Artist & B Artist"_s, u"C Artist"_s));
}

TEST(TagText, CleanTitleDropsDecoration) {
  EXPECT_EQ(TagText::cleanTitle(u"mysite.com - 03. Song Name (Official Audio) - Lyric Video"_s), u"Song Name"_s);
  EXPECT_EQ(TagText::cleanTitle(u"Song (Acoustic)"_s), u"Song (Acoustic)"_s);
  EXPECT_EQ(TagText::cleanTitle(u"Song_Name ft. Someone"_s), u"Song Name"_s);
  EXPECT_EQ(TagText::cleanTitle(u"Artist - Song"_s), u"Artist - Song"_s);
}

TEST(TagText, CleanArtistDropsTopicAndFeatures) {
  EXPECT_EQ(TagText::cleanArtist(u"Some Band - Topic"_s), u"Some Band"_s);
  EXPECT_EQ(TagText::cleanArtist(u"Some_Band feat. X"_s), u"Some Band"_s);
  EXPECT_EQ(TagText::cleanArtist(u"Band (HD)"_s), u"Band"_s);
}

TEST(TagText, SplitPairsNeedsTwoLongEnoughParts) {
  EXPECT_TRUE(TagText::splitPairs(u"A - B"_s).isEmpty());
  EXPECT_TRUE(TagText::splitPairs(QString(61, u'x') + u" - Title"_s).isEmpty());
  EXPECT_TRUE(TagText::splitPairs(u"No separator"_s).isEmpty());
  const QList<TitleArtist> expected{{u"Title"_s, u"Artist"_s}, {u"Artist"_s, u"Title"_s}};
  EXPECT_EQ(TagText::splitPairs(u"Artist \u2013 Title"_s), expected);
}

TEST(TagText, QueryPairs) {
  EXPECT_TRUE(TagText::queryPairs(u"  "_s, u"A"_s, u"B"_s).isEmpty());
  const QList<TitleArtist> fromSplit{{u"Song Name"_s, u"Artist Name"_s}, {u"Artist Name"_s, u"Song Name"_s}};
  EXPECT_EQ(TagText::queryPairs(u"Artist Name - Song Name"_s, {}, u"Artist Name"_s), fromSplit);
  const QList<TitleArtist> credits{{u"Title"_s, u"A Artist & B Artist"_s},
                                   {u"Title"_s, u"A Artist"_s},
                                   {u"Title (Official Video)"_s, u"A Artist & B Artist"_s}};
  EXPECT_EQ(TagText::queryPairs(u"Title (Official Video)"_s, u"A Artist & B Artist"_s, {}), credits);
  const QList<TitleArtist> fallbackOnly{{u"Title"_s, u"Fallback"_s}};
  EXPECT_EQ(TagText::queryPairs(u"Title"_s, {}, u"Fallback"_s), fallbackOnly);
  EXPECT_TRUE(TagText::queryPairs(u"Title"_s, {}, {}).isEmpty());
}

}  // namespace
}  // namespace pylo
