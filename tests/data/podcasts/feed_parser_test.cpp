#include "data/podcasts/feed_parser.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "data/podcasts/feed_body.h"
#include "support/scoped_time_zone.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QString kFeed = u"https://feeds.example/show.xml"_s;

QString rss(const QString& channel) {
  return u"<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:itunes=\"x\" xmlns:podcast=\"y\" xmlns:media=\"z\">"
         "<channel>"_s + channel + u"</channel></rss>"_s;
}

const QString kFullChannel = uR"(
  <title>The &amp; Show</title>
  <itunes:author>Host Person</itunes:author>
  <description><![CDATA[<p>First para.</p><p>Second <b>bold</b>.</p>]]></description>
  <itunes:image href="https://img.example/show.jpg"/>
  <link> https://show.example/ </link>
  <itunes:category text="Technology"><itunes:category text="Podcasting"/></itunes:category>
  <itunes:explicit> Yes </itunes:explicit>
  <item>
    <title>Episode 2</title>
    <guid isPermaLink="false"> ep-2 </guid>
    <enclosure url="https://cdn.example/cover.jpg" type="image/jpeg" length="10"/>
    <enclosure url="https://cdn.example/ep2.mp3" type="audio/mpeg" length="12345"/>
    <content:encoded><![CDATA[<ul><li>One</li><li>Two</li></ul>]]></content:encoded>
    <itunes:image href="https://img.example/ep2.jpg"/>
    <itunes:duration>1:02:03</itunes:duration>
    <pubDate>Tue, 02 Jan 2024 10:00:00 +0100</pubDate>
    <itunes:episode>2</itunes:episode>
    <itunes:season>1</itunes:season>
    <podcast:chapters url="https://cdn.example/ep2.json" type="application/json+chapters"/>
    <podcast:transcript url="https://cdn.example/ep2.html" type="text/html"/>
    <podcast:transcript url="https://cdn.example/ep2.srt" type="application/x-subrip"/>
    <podcast:transcript url="https://cdn.example/ep2.vtt" type="text/vtt"/>
  </item>
  <item>
    <link>https://show.example/1</link>
    <media:content url="https://cdn.example/ep1.mp3?x=1" type=""/>
    <media:content url="https://cdn.example/thumb.jpg" type=""/>
    <itunes:duration>95</itunes:duration>
  </item>
  <item><title>No audio</title><enclosure url="" type="audio/mpeg"/></item>
  <item><title>Picture only</title><media:content url="https://cdn.example/x.jpg" type=""/></item>
)"_s;

TEST(FeedParser, ReadsAnRssChannelWithItsExtensions) {
  test::ScopedTimeZone zone("UTC");
  const auto parsed = parseFeed(rss(kFullChannel), kFeed);
  ASSERT_TRUE(parsed);
  const Podcast& show = parsed->show;
  EXPECT_EQ(show.feed, kFeed);
  EXPECT_EQ(show.title, u"The & Show"_s);
  EXPECT_EQ(show.author, u"Host Person"_s);
  EXPECT_EQ(show.description, u"First para.\n\nSecond bold."_s);
  EXPECT_EQ(show.artwork, u"https://img.example/show.jpg"_s);
  EXPECT_EQ(show.link, u"https://show.example/"_s);
  EXPECT_EQ(show.category, u"Technology"_s);
  EXPECT_TRUE(show.explicitContent);

  ASSERT_EQ(parsed->episodes.size(), 2);
  const Episode& two = parsed->episodes[0];
  EXPECT_EQ(two.feed, kFeed);
  EXPECT_EQ(two.guid, u"ep-2"_s);
  EXPECT_EQ(two.audioUrl, u"https://cdn.example/ep2.mp3"_s);
  EXPECT_EQ(two.sizeBytes, 12345);
  EXPECT_EQ(two.description, u"\u2022 One\n\n\u2022 Two"_s);
  EXPECT_EQ(two.artwork, u"https://img.example/ep2.jpg"_s);
  EXPECT_EQ(two.durationMs, 3723000);
  ASSERT_TRUE(two.published);
  EXPECT_EQ(two.published->toUTC(), QDateTime(QDate(2024, 1, 2), QTime(9, 0), Qt::UTC));
  EXPECT_EQ(two.episodeNumber, 2);
  EXPECT_EQ(two.season, 1);
  EXPECT_EQ(two.chaptersUrl, u"https://cdn.example/ep2.json"_s);
  EXPECT_EQ(two.transcriptUrl, u"https://cdn.example/ep2.vtt"_s);
  EXPECT_EQ(two.transcriptType, u"text/vtt"_s);
  EXPECT_EQ(two.reference(), kFeed + u"#ep-2"_s);

  const Episode& one = parsed->episodes[1];
  EXPECT_EQ(one.guid, u"https://show.example/1"_s);
  EXPECT_EQ(one.audioUrl, u"https://cdn.example/ep1.mp3?x=1"_s);
  EXPECT_EQ(one.title, u"Untitled episode"_s);
  EXPECT_EQ(one.durationMs, 95000);
  EXPECT_FALSE(one.published);
}

TEST(FeedParser, RootsItAccepts) {
  const QString item = u"<item><enclosure url='https://a/1.mp3' type='audio/mpeg'/></item>"_s;
  EXPECT_EQ(parseFeed(u"<channel><title>c</title>"_s + item + u"</channel>"_s, kFeed)->episodes.size(), 1);
  // A prefixed Atom root is read; its children are looked up by their names as written.
  const auto atom = parseFeed(u"<a:feed><title>A</title></a:feed>"_s, kFeed);
  ASSERT_TRUE(atom);
  EXPECT_EQ(atom->show.title, u"A"_s);
  const auto rdf = parseFeed(u"<rdf:RDF><channel><title>R</title></channel><item><link>l</link></item></rdf:RDF>"_s, kFeed);
  ASSERT_TRUE(rdf);
  EXPECT_TRUE(rdf->episodes.isEmpty());
  EXPECT_FALSE(parseFeed(u"<html><body>no</body></html>"_s, kFeed));
  EXPECT_FALSE(parseFeed(u"not xml at all"_s, kFeed));
}

TEST(FeedParser, ReadsAnAtomFeed) {
  const QString atom = uR"(<feed xmlns="http://www.w3.org/2005/Atom">
    <title>Atom Show</title><subtitle>Sub</subtitle><author><name>Writer</name></author>
    <logo>https://img/logo.png</logo>
    <link rel="self" href="https://feeds/atom"/><link href="https://site/"/>
    <entry><title>E1</title><id>urn:1</id><summary>Notes</summary>
      <link rel="enclosure" href="https://cdn/e1.mp3"/><link rel="alternate" href="https://site/e1"/>
      <updated>2024-03-01T12:00:00Z</updated></entry>
    <entry><title>No media</title><link href="https://site/e2"/></entry>
  </feed>)"_s;
  const auto parsed = parseFeed(atom, kFeed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->show.title, u"Atom Show"_s);
  EXPECT_EQ(parsed->show.author, u"Writer"_s);
  EXPECT_EQ(parsed->show.description, u"Sub"_s);
  EXPECT_EQ(parsed->show.artwork, u"https://img/logo.png"_s);
  EXPECT_EQ(parsed->show.link, u"https://site/"_s);
  ASSERT_EQ(parsed->episodes.size(), 1);
  EXPECT_EQ(parsed->episodes[0].guid, u"urn:1"_s);
  EXPECT_EQ(parsed->episodes[0].audioUrl, u"https://cdn/e1.mp3"_s);
  EXPECT_EQ(parsed->episodes[0].link, u"https://site/e1"_s);
  EXPECT_EQ(parsed->episodes[0].published->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
}

TEST(FeedParser, ACategoryWithoutTextStaysEmpty) {
  const auto parsed = parseFeed(rss(u"<itunes:category/><category>Other</category>"_s), kFeed);
  EXPECT_EQ(parsed->show.category, QString());
  EXPECT_EQ(parseFeed(rss(u"<category> Other </category>"_s), kFeed)->show.category, u"Other"_s);
}

TEST(FeedParser, ExplicitAcceptsOnlyItsWords) {
  for (const QString& yes : {u" TRUE "_s, u"explicit"_s, u"yes"_s}) {
    EXPECT_TRUE(parseFeed(rss(u"<itunes:explicit>"_s + yes + u"</itunes:explicit>"_s), kFeed)->show.explicitContent);
  }
  for (const QString& no : {u"clean"_s, u"no"_s, u"1"_s}) {
    EXPECT_FALSE(parseFeed(rss(u"<itunes:explicit>"_s + no + u"</itunes:explicit>"_s), kFeed)->show.explicitContent);
  }
}

struct DurationCase {
  const char16_t* text;
  qint64 ms;
};
class ItunesDuration : public ::testing::TestWithParam<DurationCase> {};
TEST_P(ItunesDuration, Reads) { EXPECT_EQ(parseItunesDuration(QString::fromUtf16(GetParam().text)), GetParam().ms); }
INSTANTIATE_TEST_SUITE_P(Cases, ItunesDuration,
                         ::testing::Values(DurationCase{u"95", 95000}, DurationCase{u"3:05", 185000},
                                           DurationCase{u"1:00:01", 3601000}, DurationCase{u"1:2:3:4", 0},
                                           DurationCase{u"-5", 0}, DurationCase{u"abc", 0}, DurationCase{u"0", 0},
                                           DurationCase{u"360001", 0}, DurationCase{u"12.3456", 12346},
                                           DurationCase{u"", 0}, DurationCase{u" 1 : 30 ", 90000}));

struct DateCase {
  const char16_t* text;
  std::optional<QDateTime> utc;
};
class PubDate : public ::testing::TestWithParam<DateCase> {};
TEST_P(PubDate, Reads) {
  test::ScopedTimeZone zone("Europe/Berlin");
  const auto read = parsePubDate(QString::fromUtf16(GetParam().text));
  ASSERT_EQ(read.has_value(), GetParam().utc.has_value());
  if (read) {
    EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(read->toUTC(), *GetParam().utc);
  }
}
QDateTime utc(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC); }
INSTANTIATE_TEST_SUITE_P(Cases, PubDate,
                         ::testing::Values(DateCase{u"Mon, 01 Jul 2024 10:30:00 -0500", utc(2024, 7, 1, 15, 30)},
                                           DateCase{u"1 Jan 69", utc(2069, 1, 1)}, DateCase{u"1 Jan 70", utc(1970, 1, 1)},
                                           DateCase{u"5 September 2023", utc(2023, 9, 5)},
                                           DateCase{u"31 Apr 2024 00:00 XYZ", utc(2024, 5, 1)},
                                           DateCase{u"2 Feb 2024 08:00 PST", utc(2024, 2, 2, 16)},
                                           DateCase{u"2024-06-01T08:00:00Z", utc(2024, 6, 1, 8)},
                                           DateCase{u"2024-06-01T08:00:00+02:00", utc(2024, 6, 1, 6)},
                                           DateCase{u"last tuesday", std::nullopt}, DateCase{u"", std::nullopt}));

TEST(HtmlToText, FoldsMarkupIntoPlainText) {
  EXPECT_EQ(htmlToText(u"  <P>One<BR/>two</p>\r\n\r\n\r\n<div>three &amp; four</div>\t <h2>Five</h2>  "_s),
            u"One\ntwo\n\nthree & four\n\nFive"_s);
  EXPECT_EQ(htmlToText(u"plain\u00A0 text"_s), u"plain text"_s);
  EXPECT_EQ(htmlToText(QString()), QString());
}

TEST(FeedParser, DecodesALatin1FeedAndOneWithAByteOrderMark) {
  const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel><title>Caf\xE9</title>"
                            "</channel></rss>";
  EXPECT_EQ(parseFeed(decodeBody(latin1, std::nullopt), kFeed)->show.title, u"Caf\u00E9"_s);
  const QByteArray bom = "\xEF\xBB\xBF<rss><channel><title>Caf\xC3\xA9</title></channel></rss>";
  EXPECT_EQ(parseFeed(decodeBody(bom, u"text/xml; charset=latin1"_s), kFeed)->show.title, u"Caf\u00E9"_s);
}

TEST(FeedParser, ABrokenFeedKeepsWhatItCanRead) {
  const QString broken = u"<rss><channel><title>Half</title><item><title>A</title>"
                         "<enclosure url='https://a/1.mp3' type='audio/mpeg'/></item><item><title>B</ti"_s;
  const auto parsed = parseFeed(broken, kFeed);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->show.title, u"Half"_s);
  ASSERT_EQ(parsed->episodes.size(), 1);
  EXPECT_EQ(parsed->episodes[0].title, u"A"_s);
}

QString longFeed(int items, bool oldestFirst) {
  QString text = u"<rss><channel><title>Long</title>"_s;
  const QDateTime start(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
  for (int i = 0; i < items; ++i) {
    const int n = oldestFirst ? i : items - 1 - i;
    text += u"<item><title>E%1</title><guid>g%1</guid><enclosure url='https://a/%1.mp3' type='audio/mpeg'/>"
            "<pubDate>%2</pubDate></item>"_s.arg(n).arg(start.addDays(n).toString(Qt::RFC2822Date));
  }
  return text + u"</channel></rss>"_s;
}

// 12 000 items of five elements each pass the element cap.
TEST(FeedParser, AFeedLongerThanTheCapKeepsItsNewestEpisodes) {
  for (const bool oldestFirst : {false, true}) {
    const auto parsed = parseFeed(longFeed(13000, oldestFirst), kFeed);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->cut);
    EXPECT_GT(parsed->episodes.size(), 10000);
    EXPECT_LT(parsed->episodes.size(), 13000);
    QStringList titles;
    for (const Episode& e : parsed->episodes) titles << e.title;
    EXPECT_TRUE(titles.contains(u"E12999"_s)) << "oldest first: " << oldestFirst;
    EXPECT_EQ(parsed->show.title, u"Long"_s);
  }
}

}  // namespace
}  // namespace pylo
