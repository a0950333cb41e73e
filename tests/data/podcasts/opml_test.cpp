#include "data/podcasts/opml.h"

#include <gtest/gtest.h>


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

}  // namespace
}  // namespace pylo
