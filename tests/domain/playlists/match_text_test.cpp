#include <gtest/gtest.h>

#include "domain/playlists/import_match.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(StrictMatchKey, JoinsTheStrictFormsOfTitleAndArtist) {
  EXPECT_EQ(strictMatchKey(u"  Feeling\u2060  Good "_s, u"NINA   Simone"_s), u"feeling good|nina simone"_s);
  EXPECT_EQ(strictMatchKey(u"Café"_s, u""_s), u"café|"_s);
}

struct IsrcCase {
  QString text;
  QString expected;
};

class IsrcShape : public testing::TestWithParam<IsrcCase> {};

TEST_P(IsrcShape, Normalises) { EXPECT_EQ(normalizeIsrc(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, IsrcShape,
                         testing::Values(IsrcCase{u"gb-um7-10-29604"_s, u"GBUM71029604"_s},
                                         IsrcCase{u" US RC1 17 00001 "_s, u"USRC11700001"_s},
                                         IsrcCase{u"USRC1170000"_s, u""_s}, IsrcCase{u"1SRC11700001"_s, u""_s},
                                         IsrcCase{u"USRC117000011"_s, u""_s},
                                         IsrcCase{u"USRC117\u0660\u0660\u0660\u0660\u0661"_s, u""_s},
                                         IsrcCase{u"gb\u00A0um7\u2003102\t9604\u0085"_s, u"GBUM71029604"_s},
                                         IsrcCase{u"gb\u2028um7\u2029-1029604\r\n"_s, u"GBUM71029604"_s},
                                         IsrcCase{u"GB_UM71029604"_s, u""_s}, IsrcCase{u"GBUM71029604\u200B"_s, u""_s},
                                         IsrcCase{u""_s, u""_s}));

struct LooseCase {
  const char* label;
  QString title;
  QString artist;
  QString looseTitle;
  QString looseArtist;
  QSet<QString> version;
};

class LooseNames : public testing::TestWithParam<LooseCase> {};

TEST_P(LooseNames, Splits) {
  const LooseParts parts = looseParts(GetParam().title, GetParam().artist);
  EXPECT_EQ(parts.title, GetParam().looseTitle);
  EXPECT_EQ(parts.artist, GetParam().looseArtist);
  EXPECT_EQ(parts.version, GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LooseNames,
    testing::Values(
        LooseCase{"officialVideoBracket", u"Song (Official Video)"_s, u"A"_s, u"song"_s, u"a"_s, {}},
        LooseCase{"officialDashTail", u"Song - Official Music Video"_s, u"A"_s, u"song"_s, u"a"_s, {}},
        LooseCase{"partKept", u"Song (Part 2)"_s, u"A"_s, u"song part 2"_s, u"a"_s, {}},
        LooseCase{"live", u"Song [Live]"_s, u"A"_s, u"song"_s, u"a"_s, {u"live"_s}},
        LooseCase{"liveAtPlace", u"Song (Live at Wembley)"_s, u"A"_s, u"song"_s, u"a"_s, {u"live"_s}},
        LooseCase{"remastered", u"Song (Remastered 2011)"_s, u"A"_s, u"song"_s, u"a"_s, {u"remaster"_s}},
        LooseCase{"radioMixIsNoMix", u"Song - Radio Mix"_s, u"A"_s, u"song"_s, u"a"_s, {u"radio edit"_s}},
        LooseCase{"remixAndMix", u"Song (Club Remix)"_s, u"A"_s, u"song"_s, u"a"_s, {u"remix"_s}},
        LooseCase{"featBracket", u"Song (feat. B)"_s, u"A"_s, u"song"_s, u"a"_s, {}},
        LooseCase{"featTail", u"Song ft. B and C"_s, u"A"_s, u"song"_s, u"a"_s, {}},
        LooseCase{"keptDashTail", u"Song - Part Two"_s, u"A"_s, u"song part two"_s, u"a"_s, {}},
        LooseCase{"artistFeat", u"Song"_s, u"Artist feat. Other"_s, u"song"_s, u"artist"_s, {}},
        LooseCase{"artistAmpersand", u"Song"_s, u"Artist & Other"_s, u"song"_s, u"artist"_s, {}},
        LooseCase{"artistComma", u"Song"_s, u"Artist, Other"_s, u"song"_s, u"artist"_s, {}},
        LooseCase{"artistTopic", u"Song"_s, u"Artist - Topic"_s, u"song"_s, u"artist"_s, {}},
        LooseCase{"folding", u"Ça m’plaît & Œuvre"_s, u"Beyoncé"_s, u"ca mplait and oeuvre"_s, u"beyonce"_s, {}},
        LooseCase{"combiningMarks", u"Cafe\u0301"_s, u""_s, u"cafe"_s, u""_s, {}},
        LooseCase{"turkishDottedI", u"İstanbul"_s, u"Şebnem"_s, u"istanbul"_s, u"sebnem"_s, {}},
        LooseCase{"cyrillic", u"Ёлка и Йод"_s, u"Группа"_s, u"елка and иод"_s, u"группа"_s, {}},
        LooseCase{"germanAnd", u"Tom und Jerry"_s, u""_s, u"tom and jerry"_s, u""_s, {}},
        LooseCase{"punctuationRuns", u"Hey!!! -- You??"_s, u""_s, u"hey you"_s, u""_s, {}},
        LooseCase{"onlyNoise", u"(Official Video)"_s, u""_s, u""_s, u""_s, {}}),
    [](const testing::TestParamInfo<LooseCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pylo
