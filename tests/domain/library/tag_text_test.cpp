#include "domain/library/tag_text.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct TextCase {
  QString in;
  QString out;
};

class RepairTagText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RepairTagText, Repairs) { EXPECT_EQ(repairTagText(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RepairTagText,
    ::testing::Values(TextCase{swapByteOrder(u"Hello World"_s), u"Hello World"_s},
                      TextCase{swapByteOrder(u"\uFEFFTitle"_s), u"Title"_s},
                      TextCase{u"Русский"_s, u"Русский"_s}, TextCase{u"Français"_s, u"Français"_s},
                      TextCase{u"中文"_s, u"中文"_s}, TextCase{swapByteOrder(u"A"_s), swapByteOrder(u"A"_s)},
                      TextCase{u"\uFFFE"_s + swapByteOrder(u"A"_s), u"A"_s},
                      TextCase{swapByteOrder(u"\x01\x02"_s), swapByteOrder(u"\x01\x02"_s)},
                      TextCase{QString(), QString()}));

TEST(LooksByteSwapped, SwappedLatinDoesAndPlainDoesNot) {
  EXPECT_TRUE(looksByteSwapped(swapByteOrder(u"Artist"_s)));
  EXPECT_FALSE(looksByteSwapped(u"Artist"_s));
  EXPECT_FALSE(looksByteSwapped(swapByteOrder(u"x"_s)));
}

class CollapseCredits : public ::testing::TestWithParam<TextCase> {};

TEST_P(CollapseCredits, DropsRepeats) { EXPECT_EQ(collapseRepeatedCredits(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Cases, CollapseCredits,
                         ::testing::Values(TextCase{u"A, B, a"_s, u"A, B"_s}, TextCase{u"A,B"_s, u"A,B"_s},
                                           TextCase{u"A, , A"_s, u"A, , A"_s}, TextCase{u"Solo"_s, u"Solo"_s},
                                           TextCase{u"X,x"_s, u"X"_s}));

// A credit of very many different names, as a damaged tag can hold: each is looked up once.
TEST(CollapseCreditsMany, KeepsEveryDifferentNameAndDropsTheRepeat) {
  QStringList names;
  for (int i = 0; i < 50000; ++i) names.append(u"Name "_s + QString::number(i));
  const QString kept = names.join(u", "_s);
  EXPECT_EQ(collapseRepeatedCredits(kept + u", name 7"_s), kept);
  EXPECT_EQ(collapseRepeatedCredits(kept), kept);
}

class Collapse : public ::testing::TestWithParam<TextCase> {};

TEST_P(Collapse, OneNameWhenOnlyRepeated) { EXPECT_EQ(collapseRepeated(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(Cases, Collapse,
                         ::testing::Values(TextCase{u"Song, Song, song"_s, u"Song"_s},
                                           TextCase{u"Song, Other"_s, u"Song, Other"_s},
                                           TextCase{u"Song,"_s, u"Song,"_s}, TextCase{u", a"_s, u", a"_s}));

struct AgreeCase {
  QString value;
  QString code;
  bool agrees;
};

class LanguageAgrees : public ::testing::TestWithParam<AgreeCase> {};

TEST_P(LanguageAgrees, Agrees) { EXPECT_EQ(tagLanguageAgrees(GetParam().value, GetParam().code), GetParam().agrees); }

INSTANTIATE_TEST_SUITE_P(Cases, LanguageAgrees,
                         ::testing::Values(AgreeCase{u"English; Deutsch"_s, u"deu"_s, true},
                                           AgreeCase{u"ger"_s, u"deu"_s, true}, AgreeCase{u"German"_s, u"ger"_s, true},
                                           AgreeCase{u"Esperanto"_s, u"epo"_s, false},
                                           AgreeCase{u"epo"_s, u" EPO "_s, true}, AgreeCase{u"eng"_s, u""_s, false},
                                           AgreeCase{u"türkçe|x"_s, u"tur"_s, true}));

TEST(TagLanguage, FromMusicBrainz) {
  EXPECT_EQ(tagLanguageFromMusicBrainz(u"CMN"_s), u"zho"_s);
  EXPECT_EQ(tagLanguageFromMusicBrainz(u" eng "_s), u"eng"_s);
  EXPECT_EQ(tagLanguageFromMusicBrainz(u"qua"_s), u"qua"_s);
  for (const QString& none : {u"und"_s, u"qab"_s, u"qtz"_s, u"en"_s, u"e1g"_s}) {
    EXPECT_FALSE(tagLanguageFromMusicBrainz(none)) << none.toStdString();
  }
  EXPECT_FALSE(tagLanguageFromMusicBrainz(std::nullopt));
}

TEST(TagLanguage, Label) {
  EXPECT_EQ(tagLanguageLabel(u"ger"_s), u"deu · Deutsch"_s);
  EXPECT_EQ(tagLanguageLabel(u"xyz"_s), u"xyz"_s);
  EXPECT_EQ(tagLanguageLabel(u"uzb"_s), u"uzb · O\u02BBzbekcha"_s);
}

}  // namespace
}  // namespace pylo
