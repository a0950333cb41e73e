#include "core/theme/font_file.h"

#include <gtest/gtest.h>

#include "font_fixtures.h"

namespace pylo {
namespace {

using test::fontNamed;
using test::nameTable;
using test::os2Table;
using test::putU16;
using test::putU32;
using test::sfntWith;

QByteArray header(const QByteArray& signature, quint16 count) {
  QByteArray out = signature;
  putU16(out, count);
  out.append(QByteArray(6, '\0'));
  return out;
}

QByteArray withRecord(QByteArray font, quint32 offset, quint32 length) {
  font.append("name");
  putU32(font, 0);
  putU32(font, offset);
  putU32(font, length);
  return font;
}

struct RefusedCase {
  const char* name;
  QByteArray bytes;
};

class FontFileRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FontFileRefuses, BytesThatAreNoFont) { EXPECT_FALSE(FontFile::read(GetParam().bytes)); }

INSTANTIATE_TEST_SUITE_P(
    FontFile, FontFileRefuses,
    ::testing::Values(RefusedCase{"empty", QByteArray()}, RefusedCase{"elevenBytes", QByteArray(11, '\0')},
                      RefusedCase{"text", QByteArray("this is not a font, only words")},
                      RefusedCase{"noTables", header("OTTO", 0) + QByteArray(16, '\0')},
                      RefusedCase{"directoryCut", header(QByteArray("\x00\x01\x00\x00", 4), 2) + QByteArray(20, '\0')},
                      RefusedCase{"tableBeyondEnd", withRecord(header("true", 1), 28, 100) + QByteArray(10, '\0')},
                      RefusedCase{"offsetWraps", withRecord(header("true", 1), 0xFFFFFFF0u, 0x20)},
                      RefusedCase{"lengthHuge", withRecord(header("true", 1), 28, 0xFFFFFFFFu) + QByteArray(4, '\0')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontFile, ReadsTheTableDirectoryAndTheFamilyOfDebianFonts) {
  const auto truetype = FontFile::read(test::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  ASSERT_TRUE(truetype);
  EXPECT_TRUE(truetype->tables().contains("glyf"));
  EXPECT_EQ(truetype->familyName(), "DejaVu Sans");
  EXPECT_EQ(truetype->fsType(), 0);

  const auto cff = FontFile::read(test::realFont());
  ASSERT_TRUE(cff);
  EXPECT_TRUE(cff->tables().contains("CFF "));
  EXPECT_EQ(cff->familyName(), "League Spartan");
}

TEST(FontFile, TakesTheBestRankedFamilyRecord) {
  const auto ranked = [](const QList<test::NameRecord>& records) {
    return FontFile::read(sfntWith({{"name", nameTable(records)}}))->familyName();
  };
  EXPECT_EQ(ranked({{1, 1, "Mac Only"}}), "Mac Only");
  EXPECT_EQ(ranked({{3, 1, "Win Family"}, {0, 16, "Uni Typo"}, {3, 16, "Win Typo"}, {1, 1, "Mac"}}), "Win Typo");
  EXPECT_EQ(ranked({{0, 1, "First"}, {1, 1, "Second"}}), "First");
  EXPECT_EQ(ranked({{3, 1, "  "}, {1, 1, " Padded "}}), "Padded");
  EXPECT_EQ(ranked({{3, 2, "Regular"}, {2, 1, "Other platform"}}), std::nullopt);
}

TEST(FontFile, SkipsARecordWhoseTextEndsBeyondTheTable) {
  QByteArray name = nameTable({{3, 16, "Cut"}, {3, 1, "Whole"}});
  // The first record's length (at 6 + 8) now runs past the table.
  name[6 + 8] = char(0x7F);
  EXPECT_EQ(FontFile::read(sfntWith({{"name", name}}))->familyName(), "Whole");
}

TEST(FontFile, ANameTableCutShortGivesNoFamily) {
  const QByteArray name = nameTable({{3, 1, "Family"}}).left(10);
  EXPECT_EQ(FontFile::read(sfntWith({{"name", name}}))->familyName(), std::nullopt);
  EXPECT_EQ(FontFile::read(sfntWith({{"name", QByteArray(3, '\x01')}}))->familyName(), std::nullopt);
}

TEST(FontFile, DropsAnOddFinalByteOfUtf16Text) {
  QByteArray name = nameTable({{3, 1, "Ab"}});
  name.append('X');
  name[6 + 9] = char(5);  // length 5: "Ab" and half a character
  EXPECT_EQ(FontFile::read(sfntWith({{"name", name}}))->familyName(), "Ab");
}

TEST(FontFile, ReadsTheEmbeddingFlagsOnlyFromAnOs2TableOfTenBytes) {
  EXPECT_EQ(FontFile::read(fontNamed("F", 0x0206))->fsType(), 0x0206);
  EXPECT_EQ(FontFile::read(fontNamed("F", std::nullopt))->fsType(), std::nullopt);
  EXPECT_EQ(FontFile::read(sfntWith({{"OS/2", os2Table(2).left(9)}}))->fsType(), std::nullopt);
}

}  // namespace
}  // namespace pylo
