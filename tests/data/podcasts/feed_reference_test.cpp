#include "data/podcasts/feed_body.h"
#include "data/podcasts/feed_parser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/audio_fixtures.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Python's feed parser reads the same file; its show title and, for every entry with an
// enclosure, the title and the enclosure's address are compared with ours.
const char* kReference = R"(
import json, sys, feedparser
d = feedparser.parse(sys.argv[1])
out = {"title": d.feed.get("title", ""), "entries": []}
for e in d.entries:
    media = [l.get("href", "") for l in e.get("links", []) if l.get("rel") == "enclosure"]
    if media:
        out["entries"].append([e.get("title", ""), media[0]])
print(json.dumps(out))
)";

struct ReferenceCase {
  const char* name;
  QByteArray bytes;
};

class FeedReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(FeedReference, ReadsAsPythonsFeedParserDoes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"feed.xml"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().bytes);
  file.close();
  QByteArray output;
  PYLO_NEED(test::runTool(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(kReference), path}, &output) == 0,
            "Python's feedparser (python3-feedparser)");
  const QJsonObject reference = QJsonDocument::fromJson(output).object();
  const auto parsed = parseFeed(decodeBody(GetParam().bytes, std::nullopt), u"https://f"_s);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->show.title, reference.value(u"title"_s).toString());
  const QJsonArray entries = reference.value(u"entries"_s).toArray();
  ASSERT_EQ(parsed->episodes.size(), entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(parsed->episodes[i].title, entries[i].toArray()[0].toString()) << i;
    EXPECT_EQ(parsed->episodes[i].audioUrl, entries[i].toArray()[1].toString()) << i;
  }
}

const QByteArray kRss =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
    "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"><channel><title>Tech &amp; Talk</title>"
    "<itunes:author>Host</itunes:author><item><title>Episode Two: caf\xC3\xA9s</title><guid>2</guid>"
    "<enclosure url=\"https://cdn.example/2.mp3\" length=\"100\" type=\"audio/mpeg\"/><itunes:duration>10:00</itunes:duration>"
    "<podcast:chapters url=\"https://cdn.example/2.json\" type=\"application/json+chapters\"/></item>"
    "<item><title>Episode One</title><guid>1</guid><enclosure url=\"https://cdn.example/1.m4a\" type=\"audio/mp4\"/></item>"
    "</channel></rss>";
const QByteArray kAtom =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>Atom Cast</title>"
    "<entry><title>First</title><id>urn:1</id><link rel=\"enclosure\" href=\"https://cdn.example/a.mp3\" type=\"audio/mpeg\"/>"
    "<updated>2024-01-01T00:00:00Z</updated></entry></feed>";
const QByteArray kLatin1 =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss version=\"2.0\"><channel><title>Caf\xE9 Radio</title>"
    "<item><title>Cr\xE8me br\xFBl\xE9" "e</title><enclosure url=\"https://cdn.example/c.mp3\" type=\"audio/mpeg\"/></item>"
    "</channel></rss>";
const QByteArray kBom =
    "\xEF\xBB\xBF<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Bom Show</title>"
    "<item><title>Only</title><enclosure url=\"https://cdn.example/o.ogg\" type=\"audio/ogg\"/></item></channel></rss>";

INSTANTIATE_TEST_SUITE_P(Feeds, FeedReference,
                         ::testing::Values(ReferenceCase{"rss", kRss}, ReferenceCase{"atom", kAtom},
                                           ReferenceCase{"latin1", kLatin1}, ReferenceCase{"bom", kBom}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
