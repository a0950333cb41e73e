#include "data/podcasts/feed_parser.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <cmath>

#include "core/text/app_words.h"
#include "data/podcasts/xml_lite.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct Enclosure {
  QString url;
  qint64 size = 0;
};

qint64 intOr0(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? value : 0;
}

std::optional<qint64> intOrNone(const QString& text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

QString trimmedChildText(const XmlNode& node, const QString& name) {
  const XmlNode* c = node.child(name);
  return c ? c->text().trimmed() : QString();
}

QString untitled() { return QString(appWords()->awUntitledEpisode).remove(QChar(0x2060)); }

QString pathOf(const QString& address) {
  const QUrl url(address);
  return (url.isValid() ? url.path() : address).toLower();
}

bool soundsLikeAudio(const QString& type, const QString& address) {
  const QString t = type.toLower();
  if (t.startsWith(u"audio/"_s) || t.startsWith(u"video/"_s) || t.contains(u"ogg"_s) || t.contains(u"mpeg"_s) ||
      t.contains(u"mp4"_s)) {
    return true;
  }
  const QString path = pathOf(address);
  static const QStringList extensions{u".mp3"_s, u".m4a"_s, u".aac"_s, u".ogg"_s, u".opus"_s,
                                      u".wav"_s, u".flac"_s, u".mp4"_s, u".m4v"_s, u".mov"_s};
  for (const QString& ext : extensions) {
    if (path.endsWith(ext) || path.contains(ext + u'/')) return true;
  }
  return false;
}

bool mediaTypeAllowed(const QString& type) {
  const QString t = type.toLower();
  return !(t.startsWith(u"image/"_s) || t.startsWith(u"text/"_s) || t.contains(u"html"_s) || t.contains(u"xml"_s));
}

std::optional<Enclosure> enclosureOf(const XmlNode& item) {
  for (const XmlNode* e : item.all(u"enclosure"_s)) {
    const QString url = e->attr(u"url"_s);
    if (url.isEmpty() || !mediaTypeAllowed(e->attr(u"type"_s))) continue;
    return Enclosure{url, intOr0(e->attr(u"length"_s))};
  }
  for (const XmlNode* e : item.all(u"media:content"_s)) {
    const QString url = e->attr(u"url"_s);
    const QString type = e->attr(u"type"_s);
    if (url.isEmpty() || !mediaTypeAllowed(type) || !soundsLikeAudio(type, url)) continue;
    return Enclosure{url, intOr0(e->attr(u"fileSize"_s))};
  }
  return std::nullopt;
}

const XmlNode* transcriptOf(const XmlNode& item) {
  const QList<const XmlNode*> all = item.all(u"podcast:transcript"_s);
  for (const QString& kind : {u"vtt"_s, u"srt"_s}) {
    for (const XmlNode* t : all) {
      if (t->attr(u"type"_s).toLower().contains(kind) || t->attr(u"url"_s).toLower().endsWith(u'.' + kind)) return t;
    }
  }
  return nullptr;
}

QString channelImage(const XmlNode& channel) {
  if (const XmlNode* itunes = channel.child(u"itunes:image"_s)) {
    const QString href = itunes->attr(u"href"_s);
    if (!href.isEmpty()) return href;
  }
  const XmlNode* image = channel.child(u"image"_s);
  if (!image) return {};
  if (const XmlNode* url = image->child(u"url"_s)) return url->text().trimmed();
  return image->attr(u"href"_s);
}

bool explicitFlag(const QString& text) {
  const QString t = text.trimmed().toLower();
  return t == u"yes"_s || t == u"true"_s || t == u"explicit"_s;
}

ParsedFeed readRss(const XmlNode& channel, const QString& feedUrl) {
  ParsedFeed parsed;
  Podcast& show = parsed.show;
  show.feed = feedUrl;
  show.title = htmlToText(channel.pick({u"title"_s, u"itunes:title"_s}));
  show.author = htmlToText(channel.pick({u"itunes:author"_s, u"managingEditor"_s, u"webMaster"_s, u"dc:creator"_s}));
  show.description =
      htmlToText(channel.pick({u"itunes:summary"_s, u"description"_s, u"itunes:subtitle"_s, u"subtitle"_s}));
  show.artwork = channelImage(channel);
  show.link = trimmedChildText(channel, u"link"_s);
  if (const XmlNode* category = channel.child(u"itunes:category"_s)) {
    show.category = category->attr(u"text"_s);
  } else {
    show.category = trimmedChildText(channel, u"category"_s);
  }
  show.explicitContent = explicitFlag(channel.pick({u"itunes:explicit"_s}));

  for (const XmlNode* item : channel.all(u"item"_s)) {
    const std::optional<Enclosure> enclosure = enclosureOf(*item);
    if (!enclosure) continue;
    Episode e;
    e.feed = feedUrl;
    e.guid = trimmedChildText(*item, u"guid"_s);
    if (e.guid.isEmpty()) e.guid = trimmedChildText(*item, u"link"_s);
    if (e.guid.isEmpty()) e.guid = enclosure->url;
    e.title = htmlToText(item->pick({u"title"_s, u"itunes:title"_s}));
    if (e.title.isEmpty()) e.title = untitled();
    e.audioUrl = enclosure->url;
    e.description =
        htmlToText(item->pick({u"content:encoded"_s, u"itunes:summary"_s, u"description"_s, u"itunes:subtitle"_s}));
    if (const XmlNode* image = item->child(u"itunes:image"_s)) e.artwork = image->attr(u"href"_s);
    e.link = trimmedChildText(*item, u"link"_s);
    e.durationMs = parseItunesDuration(item->pick({u"itunes:duration"_s, u"duration"_s}));
    e.sizeBytes = enclosure->size;
    e.published = parsePubDate(item->pick({u"pubDate"_s, u"published"_s, u"dc:date"_s}));
    e.episodeNumber = intOrNone(item->pick({u"itunes:episode"_s}));
    e.season = intOrNone(item->pick({u"itunes:season"_s}));
    if (const XmlNode* chapters = item->child(u"podcast:chapters"_s)) e.chaptersUrl = chapters->attr(u"url"_s);
    if (const XmlNode* transcript = transcriptOf(*item)) {
      e.transcriptUrl = transcript->attr(u"url"_s);
      e.transcriptType = transcript->attr(u"type"_s);
    }
    parsed.episodes.push_back(std::move(e));
  }
  return parsed;
}

QString atomLink(const XmlNode& element, const QString& rel) {
  for (const XmlNode* link : element.all(u"link"_s)) {
    const QString linkRel = link->attr(u"rel"_s);
    const bool matches = linkRel == rel || (rel == u"alternate"_s && linkRel.isEmpty());
    if (!matches) continue;
    const QString href = link->attr(u"href"_s);
    if (!href.isEmpty()) return href;
  }
  return {};
}

ParsedFeed readAtom(const XmlNode& feed, const QString& feedUrl) {
  ParsedFeed parsed;
  Podcast& show = parsed.show;
  show.feed = feedUrl;
  show.title = htmlToText(feed.pick({u"title"_s}));
  if (const XmlNode* author = feed.child(u"author"_s)) show.author = htmlToText(author->pick({u"name"_s}));
  show.description = htmlToText(feed.pick({u"subtitle"_s, u"summary"_s}));
  show.artwork = feed.pick({u"logo"_s, u"icon"_s});
  show.link = atomLink(feed, u"alternate"_s);
  for (const XmlNode* entry : feed.all(u"entry"_s)) {
    const QString media = atomLink(*entry, u"enclosure"_s);
    if (media.isEmpty()) continue;
    Episode e;
    e.feed = feedUrl;
    e.title = htmlToText(entry->pick({u"title"_s}));
    if (e.title.isEmpty()) e.title = untitled();
    e.guid = entry->pick({u"id"_s});
    if (e.guid.isEmpty()) e.guid = media;
    e.audioUrl = media;
    e.description = htmlToText(entry->pick({u"summary"_s, u"content"_s}));
    e.link = atomLink(*entry, u"alternate"_s);
    e.durationMs = parseItunesDuration(entry->pick({u"itunes:duration"_s}));
    e.published = parsePubDate(entry->pick({u"published"_s, u"updated"_s}));
    parsed.episodes.push_back(std::move(e));
  }
  return parsed;
}

std::optional<ParsedFeed> readDocument(const XmlParse& parse, const QString& feedUrl) {
  if (!parse.root) return std::nullopt;
  const XmlNode& root = *parse.root;
  const XmlNode* channel = root.local() == u"channel"_s ? &root : root.child(u"channel"_s);
  std::optional<ParsedFeed> parsed;
  if (channel) {
    parsed = readRss(*channel, feedUrl);
  } else if (root.local() == u"feed"_s) {
    parsed = readAtom(root, feedUrl);
  }
  if (parsed) parsed->cut = parse.cut;
  return parsed;
}

std::optional<QDateTime> newest(const QList<Episode>& episodes) {
  std::optional<QDateTime> latest;
  for (const Episode& e : episodes) {
    if (e.published && (!latest || *e.published > *latest)) latest = e.published;
  }
  return latest;
}

// A feed longer than the element cap lost its last items. Feeds that list the oldest first
// would lose the newest that way, so the channel is read once more with only its last items,
// and whichever reading holds the newer episode is kept.
std::optional<ParsedFeed> newestOfCut(const QString& text, const QString& feedUrl, ParsedFeed head) {
  static const QRegularExpression itemStart(u"<(?:[A-Za-z0-9_.-]+:)?(?:item|entry)[\\s>/]"_s);
  QList<qsizetype> starts;
  for (auto it = itemStart.globalMatch(text); it.hasNext();) starts.push_back(it.next().capturedStart());
  if (starts.size() < 2 || head.episodes.isEmpty()) return head;
  const QString header = text.left(starts.front());
  qsizetype keep = std::min<qsizetype>(head.episodes.size(), starts.size());
  while (keep > 0) {
    const XmlParse tail = parseXmlTree(header + text.mid(starts[starts.size() - keep]));
    if (!tail.cut) {
      std::optional<ParsedFeed> last = readDocument(tail, feedUrl);
      if (!last) return head;
      const auto headNewest = newest(head.episodes);
      const auto lastNewest = newest(last->episodes);
      if (lastNewest && (!headNewest || *lastNewest > *headNewest)) {
        last->cut = true;
        return last;
      }
      return head;
    }
    keep -= std::max<qsizetype>(1, keep / 10);
  }
  return head;
}

int zoneOffsetSeconds(const QString& zone) {
  if (zone.isEmpty()) return 0;
  static const QRegularExpression numeric(u"^([+-])(\\d{2})(\\d{2})$"_s);
  const QRegularExpressionMatch m = numeric.match(zone);
  if (m.hasMatch()) {
    const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60;
    return m.captured(1) == u"-"_s ? -seconds : seconds;
  }
  const QString upper = zone.toUpper();
  static const QHash<QString, int> hours{{u"UT"_s, 0},   {u"GMT"_s, 0},  {u"Z"_s, 0},    {u"UTC"_s, 0},
                                         {u"EST"_s, -5}, {u"EDT"_s, -4}, {u"CST"_s, -6}, {u"CDT"_s, -5},
                                         {u"MST"_s, -7}, {u"MDT"_s, -6}, {u"PST"_s, -8}, {u"PDT"_s, -7}};
  return hours.value(upper, 0) * 3600;
}

std::optional<QDateTime> isoDate(const QString& text) {
  static const QRegularExpression iso(
      u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?)?\\s*(Z|[+-]\\d{2}(?::?\\d{2})?)?$"_s);
  const QRegularExpressionMatch m = iso.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!date.isValid()) return std::nullopt;
  const QString fraction = (m.captured(7) + u"000"_s).left(3);
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), fraction.toInt());
  if (!time.isValid()) return std::nullopt;
  const QString zone = m.captured(8);
  if (zone.isEmpty()) return QDateTime(date, time);
  int offset = 0;
  if (zone != u"Z"_s) {
    const QString digits = QString(zone).remove(u':');
    offset = digits.mid(1, 2).toInt() * 3600 + digits.mid(3, 2).toInt() * 60;
    if (zone.startsWith(u'-')) offset = -offset;
  }
  return QDateTime(date, time, QTimeZone(offset)).toLocalTime();
}

}  // namespace

std::optional<ParsedFeed> parseFeed(const QString& text, const QString& feedUrl) {
  const XmlParse parse = parseXmlTree(text);
  std::optional<ParsedFeed> parsed = readDocument(parse, feedUrl);
  if (parsed && parse.cut) return newestOfCut(text, feedUrl, std::move(*parsed));
  return parsed;
}

QString htmlToText(const QString& input) {
  if (input.isEmpty()) return {};
  QString text = input;
  if (text.contains(u'<')) {
    static const QRegularExpression br(u"<\\s*br\\s*/?\\s*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blockEnd(u"<\\s*/\\s*(p|div|li|tr|h[1-6])\\s*>"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression listItem(u"<\\s*li[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyTag(u"<[^>]*>"_s);
    text.replace(br, u"\n"_s);
    text.replace(blockEnd, u"\n\n"_s);
    text.replace(listItem, QString(QChar(0x2022)) + u' ');
    text.remove(anyTag);
  }
  text = decodeEntities(text);
  text.replace(u"\r\n"_s, u"\n"_s);
  text.replace(u'\r', u'\n');
  static const QRegularExpression blanks(u"[ \\t\\x{00A0}]+"_s);
  static const QRegularExpression aroundBreak(u" ?\\n ?"_s);
  static const QRegularExpression manyBreaks(u"\\n{3,}"_s);
  text.replace(blanks, u" "_s);
  text.replace(aroundBreak, u"\n"_s);
  text.replace(manyBreaks, u"\n\n"_s);
  return text.trimmed();
}

qint64 parseItunesDuration(const QString& input) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return 0;
  const QStringList parts = text.split(u':');
  if (parts.size() > 3) return 0;
  double total = 0;
  for (const QString& part : parts) {
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    if (!ok || std::isnan(value) || value < 0) return 0;
    total = total * 60 + value;
  }
  if (!(total > 0) || total > 360000) return 0;
  return qint64(std::llround(total * 1000));
}

std::optional<QDateTime> parsePubDate(const QString& input) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return std::nullopt;
  static const QRegularExpression rfc(
      u"(?:[A-Za-z]{3},\\s*)?(\\d{1,2})\\s+([A-Za-z]{3})[a-z]*\\s+(\\d{2,4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?(?:\\s+([+-]\\d{4}|[A-Z]{1,4}))?"_s);
  static const QStringList months{u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s,
                                  u"jul"_s, u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s};
  const QRegularExpressionMatch m = rfc.match(text);
  const qsizetype month = m.hasMatch() ? months.indexOf(m.captured(2).toLower()) : -1;
  if (month >= 0) {
    int year = m.captured(3).toInt();
    if (year < 100) year += year < 70 ? 2000 : 1900;
    // Fields out of range roll over, as 31 April is 1 May.
    QDateTime utc(QDate(year, int(month) + 1, 1), QTime(0, 0), Qt::UTC);
    utc = utc.addDays(m.captured(1).toInt() - 1);
    utc = utc.addSecs(qint64(m.captured(4).toInt()) * 3600 + qint64(m.captured(5).toInt()) * 60 + m.captured(6).toInt());
    utc = utc.addSecs(-zoneOffsetSeconds(m.captured(7)));
    return utc.toLocalTime();
  }
  return isoDate(text);
}

}  // namespace pylo
