#include "data/podcasts/feed_body.h"

#include <gtest/gtest.h>

#include "data/podcasts/single_byte.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QByteArray declared(const char* encoding, const QByteArray& body) {
  return "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) + "\"?><rss>" + body + "</rss>";
}

TEST(FeedBody, TheDeclarationWinsOverTheHeader) {
  const QString text = decodeBody(declared("windows-1251", "\xC0\xE1"), u"text/xml; charset=utf-8"_s);
  EXPECT_TRUE(text.contains(u"\u0410\u0431"_s));
}

TEST(FeedBody, AByteOrderMarkWinsOverAHeaderCharset) {
  const QByteArray body = "\xEF\xBB\xBF<rss>\xC3\xA9</rss>";
  EXPECT_TRUE(decodeBody(body, u"text/xml; charset=windows-1252"_s).contains(u"\u00E9"_s));
}

TEST(FeedBody, AHeaderCharsetIsDistrustedForValidUtf8) {
  EXPECT_TRUE(decodeBody("<rss>\xC3\xA9</rss>", u"text/xml; charset=ISO-8859-1"_s).contains(u"\u00E9"_s));
  EXPECT_TRUE(decodeBody("<rss>\x80</rss>", u"text/xml; charset=ISO-8859-1"_s).contains(u"\u20AC"_s));
}

TEST(FeedBody, ADeclarationIsNeverSecondGuessed) {
  EXPECT_TRUE(decodeBody(declared("ISO-8859-1", "\xC3\xA9"), std::nullopt).contains(u"\u00C3\u00A9"_s));
}

TEST(FeedBody, UnknownLabelsDecodeByteForByte) {
  EXPECT_TRUE(decodeBody(declared("Shift_JIS", "\x82\xA0"), std::nullopt).contains(u"\u0082\u00A0"_s));
  EXPECT_TRUE(decodeBody("<rss>\x82</rss>", u"text/xml;charset=gbk"_s).contains(u"\u0082"_s));
}

TEST(FeedBody, UtfLabelsAndNoSignDecodeAsLenientUtf8) {
  EXPECT_TRUE(decodeBody(declared("UTF-16", "\xFF"), std::nullopt).contains(QChar(0xFFFD)));
  EXPECT_TRUE(decodeBody("<rss>\xC3\xA9\xFF</rss>", std::nullopt).contains(u"\u00E9\uFFFD"_s));
}

TEST(FeedBody, ADeclarationPastTheFirst200BytesIsNotSeen) {
  const QByteArray body = QByteArray(201, ' ') + declared("windows-1251", "\xC3\xA9");
  EXPECT_TRUE(decodeBody(body, std::nullopt).contains(u"\u00E9"_s));
}

TEST(FeedBody, HeaderLabelsAreTrimmedAndLowerCased) {
  EXPECT_EQ(charsetOf(u"text/xml; CHARSET = \"KOI8-R\""_s), u"koi8-r"_s);
  EXPECT_EQ(charsetOf(u"text/xml"_s), std::nullopt);
  EXPECT_EQ(charsetOf(u"text/xml; charset="_s), std::nullopt);
  EXPECT_TRUE(decodeBody("<rss>\xE1</rss>", u"text/xml; CHARSET = KOI8-R"_s).contains(u"\u0410"_s));
}

struct TableCase {
  const char* label;
  unsigned char byte;
  char16_t unit;
};

class SingleByteTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(SingleByteTables, MapLikeTheWebStandard) {
  const SingleByteTable* table = singleByteTable(QString::fromLatin1(GetParam().label));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(decodeSingleByte(QByteArray(1, char(GetParam().byte)), *table), QString(QChar(GetParam().unit)));
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleByteTables,
                         ::testing::Values(TableCase{"latin1", 0x80, 0x20AC}, TableCase{"ascii", 0x81, 0x0081},
                                           TableCase{" Windows-1257 ", 0xA1, 0xFFFD}, TableCase{"iso-8859-7", 0xAE, 0xFFFD},
                                           TableCase{"iso-8859-7", 0xA4, 0x20AC}, TableCase{"koi8-u", 0xAE, 0x045E},
                                           TableCase{"koi8-u", 0xBE, 0x040E}, TableCase{"iso-8859-9", 0xD0, 0x011E},
                                           TableCase{"l2", 0xA1, 0x0104}, TableCase{"cyrillic", 0xB0, 0x0410},
                                           TableCase{"l9", 0xA4, 0x20AC}, TableCase{"iso885913", 0xA1, 0x201D},
                                           TableCase{"cp1250", 0x8A, 0x0160}, TableCase{"x-cp1253", 0xAA, 0xFFFD}));

TEST(SingleByteTables, UnknownLabelsHaveNoTable) { EXPECT_EQ(singleByteTable(u"shift_jis"_s), nullptr); }

}  // namespace
}  // namespace pylo
