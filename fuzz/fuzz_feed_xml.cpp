// Feeds arbitrary bytes through the feed body decoding, the forgiving XML reader and its
// character references, as a feed or an OPML file would reach them.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/podcasts/feed_body.h"
#include "data/podcasts/xml_lite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = pylo::decodeBody(bytes, QStringLiteral("text/xml; charset=windows-1252"));
  const pylo::XmlParse parse = pylo::parseXmlTree(text, {2000, 64});
  if (parse.root) {
    parse.root->descendants([](const pylo::XmlNode& node) {
      (void)node.attr(QStringLiteral("href"));
      (void)node.all(QStringLiteral("x:item"));
      return true;
    });
  }
  (void)pylo::decodeEntities(text);
  return 0;
}
