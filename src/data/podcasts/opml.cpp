#include "data/podcasts/opml.h"

#include <QSet>

#include "core/text/app_words.h"
#include "data/podcasts/xml_lite.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString escaped(QString text) {
  text.replace(u'&', u"&amp;"_s);
  text.replace(u'<', u"&lt;"_s);
  text.replace(u'>', u"&gt;"_s);
  text.replace(u'"', u"&quot;"_s);
  text.replace(u'\'', u"&apos;"_s);
  return text;
}

}  // namespace

QList<OpmlEntry> parseOpml(const QString& text) {
  const std::optional<XmlNode> root = parseXml(text);
  if (!root) return {};
  QList<OpmlEntry> entries;
  QSet<QString> seen;
  root->descendants([&](const XmlNode& node) {
    if (node.local() != u"outline"_s) return true;
    const QString url = node.attr(u"xmlUrl"_s).trimmed();
    if (!url.isEmpty() && !seen.contains(url)) {
      seen.insert(url);
      entries.push_back({url});
    }
    return true;
  });
  return entries;
}

QString buildOpml(const QList<Podcast>& shows) {
  const QString title = QString(appWords()->awOpmlTitle).remove(QChar(0x2060));
  QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.0\">\n  <head>\n    <title>"_s +
                escaped(title) + u"</title>\n  </head>\n  <body>\n"_s;
  for (const Podcast& show : shows) {
    if (show.feed.isEmpty()) continue;
    const QString name = escaped(show.title.isEmpty() ? show.feed : show.title);
    out += u"    <outline type=\"rss\" text=\""_s + name + u"\" title=\""_s + name + u"\" xmlUrl=\""_s +
           escaped(show.feed) + u'"';
    if (!show.link.isEmpty()) out += u" htmlUrl=\""_s + escaped(show.link) + u'"';
    out += u"/>\n"_s;
  }
  out += u"  </body>\n</opml>\n"_s;
  return out;
}

}  // namespace pylo
