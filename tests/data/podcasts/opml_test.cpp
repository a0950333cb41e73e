#include "data/podcasts/opml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/audio_fixtures.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList urls(const QList<OpmlEntry>& entries) {
  QStringList out;
  for (const OpmlEntry& e : entries) out << e.url;
  return out;
}

TEST(Opml, ImportsNestedOutlinesOnceEach) {
  const QString text = uR"(<?xml version="1.0"?><opml version="2.0"><body>
    <outline text="News"><outline text="A" xmlUrl=" https://a/feed "/>
      <outline text="Deeper"><outline xmlUrl="https://b/feed"/></outline></outline>
    <outline xmlUrl="https://a/feed"/><outline xmlUrl="https://A/feed"/>
    <outline xmlurl="https://ignored/feed"/><x:outline x:xmlUrl="https://c/feed"/>
  </body></opml>)"_s;
  EXPECT_EQ(urls(parseOpml(text)),
            (QStringList{u"https://a/feed"_s, u"https://b/feed"_s, u"https://A/feed"_s, u"https://c/feed"_s}));
  EXPECT_TRUE(parseOpml(u"not xml"_s).isEmpty());
  EXPECT_TRUE(parseOpml(u"<opml><body/></opml>"_s).isEmpty());
}

TEST(Opml, ExportsEscapedShows) {
  const QList<Podcast> shows{Podcast{u"https://a/f?x=1&y=2"_s, u"Tom & \"Jerry\" <'s>"_s, {}, {}, {}, u"https://a/"_s},
                             Podcast{u"https://b/f"_s}, Podcast{}};
  const QString expected =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.0\">\n  <head>\n    <title>Pylo subscriptions"
      "</title>\n  </head>\n  <body>\n"
      "    <outline type=\"rss\" text=\"Tom &amp; &quot;Jerry&quot; &lt;&apos;s&gt;\" title=\"Tom &amp; &quot;Jerry&quot; "
      "&lt;&apos;s&gt;\" xmlUrl=\"https://a/f?x=1&amp;y=2\" htmlUrl=\"https://a/\"/>\n"
      "    <outline type=\"rss\" text=\"https://b/f\" title=\"https://b/f\" xmlUrl=\"https://b/f\"/>\n"
      "  </body>\n</opml>\n"_s;
  EXPECT_EQ(buildOpml(shows), expected);
  EXPECT_EQ(urls(parseOpml(buildOpml(shows))), (QStringList{u"https://a/f?x=1&y=2"_s, u"https://b/f"_s}));
}

// Python's subscription list parser reads the same file: whether it is well formed, and the
// feed addresses in document order.
const char* kReference = R"(
import json, sys, listparser
with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
    d = listparser.parse(f.read())
print(json.dumps({"broken": bool(d.bozo), "feeds": [feed.url for feed in d.feeds]}))
)";

// The subscription lists that Debian's OPML module ships as examples, one of them broken.
TEST(Opml, ReadsTheSamplesOfDebiansPackagesAsPythonsListParserDoes) {
  const QDir examples(u"/usr/share/doc/libxml-opml-perl/examples"_s);
  const QStringList samples = examples.entryList({u"*.opml"_s}, QDir::Files, QDir::Name);
  PYLO_NEED(!samples.isEmpty(), "the OPML samples (libxml-opml-perl)");
  for (const QString& name : samples) {
    const QString path = examples.filePath(name);
    QByteArray output;
    PYLO_NEED(test::runTool(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(kReference), path}, &output) == 0,
              "Python's listparser (python3-listparser)");
    const QJsonObject reference = QJsonDocument::fromJson(output).object();
    QStringList theirs;
    for (const QJsonValue& url : reference.value(u"feeds"_s).toArray()) theirs << url.toString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QStringList ours = urls(parseOpml(QString::fromUtf8(file.readAll())));
    if (reference.value(u"broken"_s).toBool()) {
      // One it calls damaged (the sample spells its attributes in lower case, which we do not
      // read) gives no address that is not in it.
      for (const QString& url : ours) EXPECT_TRUE(theirs.contains(url)) << name.toStdString() << ": " << url.toStdString();
    } else {
      EXPECT_EQ(ours, theirs) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace pylo
