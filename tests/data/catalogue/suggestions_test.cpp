#include "data/catalogue/suggestions.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& artist, const QString& title = u"t"_s) {
  auto track = std::make_shared<Track>();
  track->artist = artist;
  track->title = title;
  return track;
}

DeezerTrack hit(const QString& artist, const QString& title, bool preview = true) {
  static qint64 next = 1;
  DeezerTrack track;
  track.id = next++;
  track.artist = artist;
  track.title = title;
  if (preview) track.preview = u"https://cdn/p"_s;
  return track;
}

QStringList titlesOf(const QList<Suggestion>& suggestions) {
  QStringList titles;
  for (const Suggestion& s : suggestions) titles.append(s.track.title + u'<' + s.seed);
  return titles;
}

TEST(Suggestions, SeedsAreTheMostPlayedArtistsAsFirstWritten) {
  EXPECT_EQ(seedArtists({song(u"Abba"_s), song(u"abba "_s), song(u"Cher"_s)}), (QStringList{u"Abba"_s, u"Cher"_s}));
  EXPECT_EQ(seedArtists({song(u"Zed"_s), song(u"Bee"_s), song(u"Zed"_s), song(u"Bee"_s), song(u"Ace"_s), song(u"Dee"_s),
                         song(u"  "_s), song(u"!!"_s)}),
            (QStringList{u"Bee"_s, u"Zed"_s, u"Ace"_s}))
      << "equal counts in text order, blank and symbol-only artists skipped";
  EXPECT_TRUE(seedArtists({}).isEmpty());
}

TEST(Suggestions, KeysIgnoreCaseNoiseAndFeaturedArtists) {
  EXPECT_EQ(suggestionKey(u"The Band feat. Guest"_s, u"Song (Remastered)"_s), suggestionKey(u"the band"_s, u"SONG"_s));
  EXPECT_EQ(suggestionKey(u""_s, u""_s), u"|"_s);
}

TEST(Suggestions, RankingDealsGroupsColumnByColumn) {
  const QList<SuggestionGroup> groups{
      {u"Abba"_s, {hit(u"A"_s, u"a1"_s), hit(u"A"_s, u"a2"_s), hit(u"A"_s, u"a3"_s)}},
      {u"Cher"_s, {hit(u"C"_s, u"c1"_s), hit(u"A"_s, u"a1"_s), hit(u"C"_s, u"c3"_s, false), hit(u"C"_s, u"c4"_s)}},
      {u"Dido"_s, {hit(u" "_s, u"d1"_s), hit(u"D"_s, u"owned"_s), hit(u"D"_s, u"down"_s)}},
  };
  const QList<Suggestion> ranked = rankSuggestions({suggestionKey(u"D"_s, u"down"_s)}, {suggestionKey(u"D"_s, u"owned"_s)}, groups);
  EXPECT_EQ(titlesOf(ranked), (QStringList{u"a1<Abba"_s, u"c1<Cher"_s, u"a2<Abba"_s, u"a3<Abba"_s, u"c4<Cher"_s}))
      << "repeats keep their first place; no preview, no artist, owned and turned down are left out";
}

TEST(Suggestions, AtMostTwelve) {
  QList<SuggestionGroup> groups;
  for (int g = 0; g < 3; ++g) {
    SuggestionGroup group{u"S"_s + QString::number(g), {}};
    for (int i = 0; i < 6; ++i) group.tracks.append(hit(u"A"_s + QString::number(g), u"t"_s + QString::number(i)));
    groups.append(group);
  }
  const QList<Suggestion> ranked = rankSuggestions({}, {}, groups);
  ASSERT_EQ(ranked.size(), kMaxSuggestions);
  EXPECT_EQ(ranked.back().track.title, u"t3"_s);
  EXPECT_EQ(ranked.back().seed, u"S2"_s);
}

}  // namespace
}  // namespace pylo
