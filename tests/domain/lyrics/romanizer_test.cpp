#include "domain/lyrics/romanizer.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct ReadingCase {
  const char* name;
  QString song;  // the song's text the romanizer is made for; the line itself when empty
  QString line;
  std::optional<QString> reading;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class Readings : public testing::TestWithParam<ReadingCase> {};

TEST_P(Readings, AsTheTablesSay) {
  const ReadingCase& c = GetParam();
  const Romanizer romanizer = Romanizer::forText(c.song.isEmpty() ? c.line : c.song);
  EXPECT_EQ(romanizer.reading(c.line), c.reading);
}

INSTANTIATE_TEST_SUITE_P(
    Lyrics, Readings,
    testing::Values(
        ReadingCase{"latin_only", {}, u"Hello, world 123!"_s, std::nullopt},
        ReadingCase{"long_vowel_mark_alone", {}, u"ー"_s, std::nullopt},
        ReadingCase{"kanji_stay_in_a_kana_song", {}, u"東京へ行く"_s, u"東京 he 行 ku"_s},
        ReadingCase{"kanji_only_line_in_a_kana_song", u"東京\nです"_s, u"東京"_s, std::nullopt},
        ReadingCase{"ni_hao", {}, u"你好"_s, u"nǐ hǎo"_s},
        ReadingCase{"chinese_then_latin", {}, u"我love"_s, u"wǒ love"_s},
        ReadingCase{"full_stop", {}, u"我。你"_s, u"wǒ. nǐ"_s},
        ReadingCase{"bank_word", {}, u"银行"_s, u"yín háng"_s},
        ReadingCase{"xing_alone", {}, u"行"_s, u"xíng"_s},
        ReadingCase{"latin_before_han", {}, u"I我"_s, u"Iwǒ"_s},
        ReadingCase{"corner_quotes", {}, u"「你好」"_s, u"\"nǐ hǎo\""_s},
        ReadingCase{"hangugeo", {}, u"한국어"_s, u"hangugeo"_s},
        ReadingCase{"gachi", {}, u"같이"_s, u"gachi"_s},
        ReadingCase{"joa", {}, u"좋아"_s, u"joa"_s},
        ReadingCase{"joko", {}, u"좋고"_s, u"joko"_s},
        ReadingCase{"nonneun", {}, u"놓는"_s, u"nonneun"_s},
        ReadingCase{"silla", {}, u"신라"_s, u"silla"_s},
        ReadingCase{"gungmul", {}, u"국물"_s, u"gungmul"_s},
        ReadingCase{"ipak", {}, u"입학"_s, u"ipak"_s},
        ReadingCase{"ilgeo", {}, u"읽어"_s, u"ilgeo"_s},
        ReadingCase{"arigatou", {}, u"ありがとう"_s, u"arigatou"_s},
        ReadingCase{"gakkou", {}, u"がっこう"_s, u"gakkou"_s},
        ReadingCase{"matcha", {}, u"まっちゃ"_s, u"matcha"_s},
        ReadingCase{"raamen", {}, u"ラーメン"_s, u"raamen"_s},
        ReadingCase{"konya", {}, u"こんや"_s, u"kon'ya"_s},
        ReadingCase{"konnichiwa", {}, u"こんにちは"_s, u"konnichiwa"_s},
        ReadingCase{"tii", {}, u"ティー"_s, u"tii"_s},
        ReadingCase{"russian_yel", {}, u"Ель"_s, u"Yel"_s},
        ReadingCase{"russian_syest", {}, u"съесть"_s, u"syest"_s},
        ReadingCase{"ukrainian_kyiv", {}, u"Київ"_s, u"Kyiv"_s},
        ReadingCase{"ukrainian_zghoda", u"Згода їжа"_s, u"Згода"_s, u"Zghoda"_s},
        ReadingCase{"bulgarian_sofia", u"София ъгъл"_s, u"София"_s, u"Sofia"_s},
        ReadingCase{"bulgarian_shtastie", u"Щастие ъгъл"_s, u"Щастие"_s, u"Shtastie"_s},
        ReadingCase{"capitals_shchi", u"Щи"_s, u"Щи ЩИ"_s, u"Shchi SHCHI"_s},
        ReadingCase{"hard_sign_only", {}, u"ъ"_s, std::nullopt},
        ReadingCase{"soft_sign_only", {}, u"ь"_s, std::nullopt}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

TEST(CyrillicSchemes, AreChosenFromTheLettersOfTheWholeSong) {
  EXPECT_EQ(cyrillicSchemeOf(u"і ы"_s), CyrillicScheme::belarusian);
  EXPECT_EQ(cyrillicSchemeOf(u"объём"_s), CyrillicScheme::russian);
  EXPECT_EQ(cyrillicSchemeOf(u"ъгъл"_s), CyrillicScheme::bulgarian);
  EXPECT_EQ(cyrillicSchemeOf(u"љубав"_s), CyrillicScheme::serbian);
  EXPECT_EQ(cyrillicSchemeOf(u"ѓ"_s), CyrillicScheme::macedonian);
  EXPECT_EQ(cyrillicSchemeOf(u"ў"_s), CyrillicScheme::belarusian);
  EXPECT_EQ(cyrillicSchemeOf(u"Київ"_s), CyrillicScheme::ukrainian);
  EXPECT_EQ(cyrillicSchemeOf(u"привет"_s), CyrillicScheme::russian);
}

TEST(Pinyin, KeepsTheFixedReadingsOfCommonCharacters) {
  EXPECT_EQ(pinyinOf(U'的'), u"de"_s);
  EXPECT_EQ(pinyinOf(U'长'), u"zhǎng"_s);
  EXPECT_EQ(pinyinOf(U'好'), u"hǎo"_s);
  EXPECT_FALSE(pinyinOf(U'a').has_value());
}

}  // namespace
}  // namespace pylo
