#include "data/podcasts/xml_lite.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(XmlLite, TextWithoutElementsGivesNone) {
  EXPECT_FALSE(parseXml(QString()));
  EXPECT_FALSE(parseXml(u"just words & more"_s));
  const auto rss = parseXml(u"<?xml version=\"1.0\"?><!-- hi --><rss version='2.0'/>"_s);
  ASSERT_TRUE(rss);
  EXPECT_EQ(rss->name(), u"rss"_s);
  EXPECT_TRUE(rss->children().isEmpty());
  EXPECT_TRUE(rss->text().isEmpty());
  EXPECT_EQ(rss->attr(u"version"_s), u"2.0"_s);
}

TEST(XmlLite, TextBelongsToItsOwnElement) {
  const auto a = parseXml(u"<a>x<b>y</b>z</a>"_s);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), u"xz"_s);
  ASSERT_EQ(a->children().size(), 1);
  EXPECT_EQ(a->children()[0].text(), u"y"_s);
}

TEST(XmlLite, WhiteRunsBecomeOneSpaceBelowTheDocument) {
  const auto a = parseXml(u"\n  <a>\n  <b/>   \n\t<c/>\n</a>\n"_s);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), u"   "_s);
}

TEST(XmlLite, CdataIsKeptAsWritten) {
  const auto a = parseXml(u"<a><![CDATA[<p>&amp;</p>]]></a>"_s);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), u"<p>&amp;</p>"_s);
}

TEST(XmlLite, AttributesQuotedUnquotedAndBare) {
  const auto a = parseXml(u"<a one='x > y' two=plain three>text</a>"_s);
  ASSERT_TRUE(a);
  ASSERT_EQ(a->attributes().size(), 3);
  EXPECT_EQ(a->attr(u"one"_s), u"x > y"_s);
  EXPECT_EQ(a->attr(u"two"_s), u"plain"_s);
  EXPECT_EQ(a->attr(u"three"_s), QString());
  EXPECT_EQ(a->text(), u"text"_s);
}

TEST(XmlLite, RepeatedAttributeKeepsTheLastAndPrefixedNamesAreFound) {
  const auto a = parseXml(u"<a k=\"1\" k=\"2\" atom:href=\"h&amp;i\"/>"_s);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->attr(u"k"_s), u"2"_s);
  EXPECT_EQ(a->attr(u"href"_s), u"h&i"_s);
}

// Past a few attributes the names are found through an index: repeats still replace in
// place, order stays as written, and prefixed names are still found by their local part.
TEST(XmlLite, ManyAttributesKeepTheirOrderAndTheLastOfARepeat) {
  QString element = u"<e"_s;
  for (int i = 0; i < 50000; ++i) element += u" a"_s + QString::number(i) + u"=\"v"_s + QString::number(i) + u'"';
  element += u" a3=\"again\" x:href=\"h\" a49999=\"last\"/>"_s;
  const auto node = parseXml(element);
  ASSERT_TRUE(node);
  ASSERT_EQ(node->attributes().size(), 50001);
  EXPECT_EQ(node->attributes()[3], std::make_pair(u"a3"_s, u"again"_s));
  EXPECT_EQ(node->attributes().last(), std::make_pair(u"x:href"_s, u"h"_s));
  EXPECT_EQ(node->attr(u"a49999"_s), u"last"_s);
  EXPECT_EQ(node->attr(u"a7"_s), u"v7"_s);
  EXPECT_EQ(node->attr(u"href"_s), u"h"_s);
  EXPECT_EQ(node->attr(u"missing"_s), QString());
}

TEST(XmlLite, StrayClosingTagsAreIgnoredAndOuterClosesInner) {
  const auto root = parseXml(u"<r><a>1</x>2</a><b><c><d>deep</b>after</r>"_s);
  ASSERT_TRUE(root);
  ASSERT_EQ(root->children().size(), 2);
  EXPECT_EQ(root->children()[0].text(), u"12"_s);
  EXPECT_EQ(root->text(), u"after"_s);
  EXPECT_EQ(root->children()[1].children()[0].children()[0].text(), u"deep"_s);
}

struct EntityCase {
  const char16_t* in;
  const char16_t* out;
};

class XmlEntities : public ::testing::TestWithParam<EntityCase> {};

TEST_P(XmlEntities, Decode) { EXPECT_EQ(decodeEntities(QString::fromUtf16(GetParam().in)), QString::fromUtf16(GetParam().out)); }

INSTANTIATE_TEST_SUITE_P(Cases, XmlEntities,
                         ::testing::Values(EntityCase{u"a &amp; b", u"a & b"}, EntityCase{u"&AMP;", u"&"},
                                           EntityCase{u"&Eacute;", u"\u00E9"}, EntityCase{u"&#233;&#xE9;&#XE9;", u"\u00E9\u00E9\u00E9"},
                                           EntityCase{u"&#x1F600;", u"\U0001F600"}, EntityCase{u"&#10;", u"&#10;"},
                                           EntityCase{u"&#xD800;", u"&#xD800;"}, EntityCase{u"&nosuch;", u"&nosuch;"},
                                           EntityCase{u"&abcdefghijkl;", u"&abcdefghijkl;"}, EntityCase{u"& no end", u"& no end"},
                                           EntityCase{u"&nbsp;&hellip;", u" \u2026"}, EntityCase{u"&#-5;", u"&#-5;"},
                                           EntityCase{u"&&amp;", u"&&"}));

TEST(XmlLite, ElementCapStopsAndSaysSo) {
  QString text = u"<r>"_s;
  for (int i = 0; i < 10; ++i) text += u"<i/>"_s;
  text += u"</r>"_s;
  const XmlParse parse = parseXmlTree(text, {5, 64});
  ASSERT_TRUE(parse.root);
  EXPECT_TRUE(parse.cut);
  EXPECT_EQ(parse.root->children().size(), 4);
  EXPECT_FALSE(parseXmlTree(text).cut);
}

TEST(XmlLite, DepthIsFlattenedAtTheCap) {
  QString text;
  for (int i = 0; i < 70; ++i) text += u"<e>"_s;
  const auto root = parseXml(text);
  ASSERT_TRUE(root);
  int depth = 1;
  const XmlNode* node = &*root;
  while (!node->children().isEmpty()) {
    if (node->children().size() > 1) break;
    node = &node->children().back();
    ++depth;
  }
  // 63 elements open below the document; the rest are added flat to the 63rd.
  EXPECT_EQ(depth, 63);
  EXPECT_EQ(node->children().size(), 70 - 63);
}

TEST(XmlLite, LookupsAcrossPrefixes) {
  const auto root = parseXml(u"<r><itunes:image href='a'/><entry>1</entry><atom:entry>2</atom:entry><content>c</content></r>"_s);
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->child(u"other:image"_s));
  EXPECT_EQ(root->child(u"other:image"_s)->attr(u"href"_s), u"a"_s);
  EXPECT_FALSE(root->child(u"image"_s));
  EXPECT_EQ(root->all(u"entry"_s).size(), 1);
  EXPECT_EQ(root->all(u"media:content"_s).size(), 1);
  EXPECT_EQ(root->all(u"x:entry"_s).size(), 2);
  EXPECT_EQ(root->pick({u"missing"_s, u"content"_s}), u"c"_s);
  EXPECT_FALSE(root->child(u"Entry"_s));
}

TEST(XmlLite, DescendantsWalkInDocumentOrder) {
  const auto root = parseXml(u"<a><b><c/></b><d/></a>"_s);
  ASSERT_TRUE(root);
  QStringList names;
  root->descendants([&](const XmlNode& n) {
    names << n.name();
    return true;
  });
  EXPECT_EQ(names, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
}

TEST(XmlLite, UnterminatedPiecesEndGracefully) {
  EXPECT_EQ(parseXml(u"<a>x<b"_s)->text(), u"x<b"_s);
  EXPECT_EQ(parseXml(u"<a>x<!-- never"_s)->text(), u"x"_s);
  EXPECT_EQ(parseXml(u"<a><![CDATA[open"_s)->text(), u"open"_s);
  EXPECT_EQ(parseXml(u"<!DOCTYPE x [<!ENTITY e 'v'>]><a>t</a>"_s)->name(), u"a"_s);
}

}  // namespace
}  // namespace pylo
