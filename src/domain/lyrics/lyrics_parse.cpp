#include "domain/lyrics/lyrics_parse.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/character_references.h"

namespace pylo::lyrics_text {

using namespace Qt::StringLiterals;

namespace {

// ECMAScript's \s, spelled out, so that no Unicode option widens or narrows it.
#define PYLO_WS u"[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]"
#define PYLO_NAME u"[A-Za-z0-9_.-]"

bool isSpace(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000 ||
         u == 0xFEFF;
}

QRegularExpression pattern(const QString& text, bool caseless = false, bool dotAll = false) {
  QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
  if (caseless) options |= QRegularExpression::CaseInsensitiveOption;
  if (dotAll) options |= QRegularExpression::DotMatchesEverythingOption;
  QRegularExpression re(text, options);
  re.optimize();
  return re;
}

const QRegularExpression& lineBreaks() {
  static const QRegularExpression re = pattern(u"\\r\\n|\\n|\\r"_s);
  return re;
}

QStringList splitLines(const QString& text) { return text.split(lineBreaks()); }

// LRC
const QRegularExpression& offsetTag() {
  static const QRegularExpression re = pattern(u"^" PYLO_WS u"*\\[offset:" PYLO_WS u"*([+-]?[0-9]+)" PYLO_WS u"*\\]"_s, true);
  return re;
}
const QRegularExpression& leadingStamp() {
  // Matched anchored at the offset where the previous stamp ended.
  static const QRegularExpression re = pattern(PYLO_WS u"*\\[([0-9]{1,2}):([0-9]{1,2})(?:[.:]([0-9]{1,3}))?\\]"_s);
  return re;
}
const QRegularExpression& anyStamp() {
  static const QRegularExpression re = pattern(u"\\[([0-9]{1,2}):([0-9]{1,2})(?:[.:]([0-9]{1,3}))?\\]"_s);
  return re;
}
const QRegularExpression& wordStamp() {
  static const QRegularExpression re = pattern(u"<[0-9]{1,2}:[0-9]{1,2}(?:[.:][0-9]{1,3})?>"_s);
  return re;
}
const QRegularExpression& spaceRun() {
  static const QRegularExpression re = pattern(PYLO_WS u"{2,}"_s);
  return re;
}
const QRegularExpression& lrcMark() {
  static const QRegularExpression re = pattern(u"\\[[0-9]{1,2}:[0-9]{2}"_s);
  return re;
}

qint64 stampMs(const QRegularExpressionMatch& match) {
  const qint64 minutes = match.captured(1).toLongLong();
  const qint64 seconds = match.captured(2).toLongLong();
  const QString fraction = match.captured(3);
  static constexpr int kScale[] = {0, 100, 10, 1};
  const qint64 part = fraction.isEmpty() ? 0 : fraction.toLongLong() * kScale[fraction.size()];
  return minutes * 60000 + seconds * 1000 + part;
}

// Offsets are held to half the range, so that a stamp minus the offset cannot overflow.
qint64 signedOffset(const QString& digits) {
  constexpr qint64 kFarthest = std::numeric_limits<qint64>::max() / 2;
  bool ok = false;
  const qint64 value = digits.toLongLong(&ok);
  if (ok) return std::clamp(value, -kFarthest, kFarthest);
  // Too many digits for a number: as far as it can go in its direction.
  return digits.startsWith(u'-') ? -kFarthest : kFarthest;
}

QString leftTrimmed(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  return text.mid(i);
}

struct LrcEntry {
  QString text;
  std::optional<qint64> stamp;
};

// TTML
const QRegularExpression& rootElement() {
  static const QRegularExpression re = pattern(u"<(?:" PYLO_NAME u"+:)?tt(?=" PYLO_WS u"|[/>])[^>]*>"_s);
  return re;
}
const QRegularExpression& paragraphOpening() {
  static const QRegularExpression re = pattern(u"<((?:" PYLO_NAME u"+:)?)p(" PYLO_WS u"[^>]*)?(?<!/)>"_s);
  return re;
}
const QRegularExpression& anyTag() {
  static const QRegularExpression re = pattern(u"<[^>]+>"_s);
  return re;
}
const QRegularExpression& spanOpening() {
  static const QRegularExpression re = pattern(u"^<(?:" PYLO_NAME u"+:)?span(?![A-Za-z0-9_])"_s, true);
  return re;
}
const QRegularExpression& spanClosing() {
  static const QRegularExpression re = pattern(u"^</(?:" PYLO_NAME u"+:)?span" PYLO_WS u"*>"_s, true);
  return re;
}
const QRegularExpression& lineBreakTag() {
  static const QRegularExpression re = pattern(u"^<(?:" PYLO_NAME u"+:)?br(?![A-Za-z0-9_])"_s, true);
  return re;
}
const QRegularExpression& roleAttribute() {
  static const QRegularExpression re = pattern(u"role" PYLO_WS u"*=" PYLO_WS u"*[\"']"_s, true);
  return re;
}
const QRegularExpression& beginAttribute() {
  static const QRegularExpression re =
      pattern(PYLO_WS u"begin" PYLO_WS u"*=" PYLO_WS u"*(?:\"([^\"]*)\"|'([^']*)')"_s);
  return re;
}
const QRegularExpression& whitespaceRun() {
  static const QRegularExpression re = pattern(PYLO_WS u"+"_s);
  return re;
}
const QRegularExpression& offsetTime() {
  static const QRegularExpression re = pattern(u"^([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(h|ms|m|s|f|t)$"_s);
  return re;
}
const QRegularExpression& clockTime() {
  static const QRegularExpression re =
      pattern(u"^(?:([0-9]+):)?([0-9]+):([0-9]+)(?:(\\.[0-9]*)|:([0-9]+)(?:\\.([0-9]+))?)?$"_s);
  return re;
}
const QRegularExpression& plainSeconds() {
  static const QRegularExpression re = pattern(u"^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"_s);
  return re;
}

QString quotedValue(const QRegularExpressionMatch& match) {
  return match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2);
}

std::optional<QString> attribute(const QString& element, const QString& name) {
  const QRegularExpression re(PYLO_WS u"(?:" PYLO_NAME u"+:)?"_s + QRegularExpression::escape(name) +
                              PYLO_WS u"*=" PYLO_WS u"*(?:\"([^\"]*)\"|'([^']*)')"_s);
  const QRegularExpressionMatch match = re.match(element);
  if (!match.hasMatch()) return std::nullopt;
  return trimSpace(quotedValue(match));
}

std::optional<double> positiveNumber(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  bool ok = false;
  const double value = text->toDouble(&ok);
  if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

std::optional<QString> beginOf(const QString& attributes) {
  const QRegularExpressionMatch match = beginAttribute().match(attributes);
  if (!match.hasMatch()) return std::nullopt;
  const QString value = trimSpace(quotedValue(match));
  if (value.isEmpty()) return std::nullopt;
  return value;
}

std::optional<QString> firstSpanBegin(const QString& inner) {
  QRegularExpressionMatchIterator tags = anyTag().globalMatch(inner);
  while (tags.hasNext()) {
    const QString tag = tags.next().captured(0);
    if (!spanOpening().match(tag).hasMatch()) continue;
    if (std::optional<QString> begin = beginOf(tag)) return begin;
  }
  return std::nullopt;
}

const QRegularExpression& closingFor(const QString& prefix) {
  static QHash<QString, QRegularExpression> closings;
  auto it = closings.find(prefix);
  if (it == closings.end()) {
    it = closings.insert(prefix, pattern(u"</"_s + QRegularExpression::escape(prefix) + u"p" PYLO_WS u"*>"_s));
  }
  return *it;
}

struct Paragraph {
  QString attributes;
  QString inner;
};

// The paragraphs in document order, each up to the first closing tag of its own prefix. A
// prefix with no closing tag left is not searched again, so an unclosed document costs one
// pass per prefix rather than one per opening tag.
QList<Paragraph> paragraphsOf(const QString& document) {
  QList<Paragraph> found;
  QSet<QString> unclosed;
  qsizetype from = 0;
  while (from < document.size()) {
    const QRegularExpressionMatch open = paragraphOpening().match(document, from);
    if (!open.hasMatch()) break;
    const QString prefix = open.captured(1);
    if (unclosed.contains(prefix)) {
      from = open.capturedStart(0) + 1;
      continue;
    }
    const QRegularExpressionMatch close = closingFor(prefix).match(document, open.capturedEnd(0));
    if (!close.hasMatch()) {
      unclosed.insert(prefix);
      from = open.capturedStart(0) + 1;
      continue;
    }
    found.append(Paragraph{open.captured(2),
                           document.mid(open.capturedEnd(0), close.capturedStart(0) - open.capturedEnd(0))});
    from = close.capturedEnd(0);
  }
  return found;
}

}  // namespace

QString trimSpace(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && isSpace(text[start])) ++start;
  while (end > start && isSpace(text[end - 1])) --end;
  return text.mid(start, end - start);
}

std::optional<LyricLines> parseImport(const QString& fileName, const QString& text) {
  const QString name = fileName.toLower();
  if (name.endsWith(u".lrc"_s)) return parseLrc(text);
  if (name.endsWith(u".ttml"_s) || name.endsWith(u".xml"_s)) return parseTtml(text);
  return parsePlain(text);
}

std::optional<LyricLines> parsePlain(const QString& text) {
  LyricLines lines;
  for (const QString& raw : splitLines(text)) {
    const QString line = trimSpace(raw);
    if (!line.isEmpty()) lines.append(LyricLine{line, std::nullopt});
  }
  if (lines.isEmpty()) return std::nullopt;
  return lines;
}

std::optional<LyricLines> parseLrc(const QString& text) {
  qint64 offset = 0;
  QList<LrcEntry> entries;
  for (const QString& line : splitLines(text)) {
    if (const QRegularExpressionMatch tag = offsetTag().match(line); tag.hasMatch()) {
      offset = signedOffset(tag.captured(1));
      continue;
    }
    QList<qint64> stamps;
    qsizetype at = 0;
    for (;;) {
      const QRegularExpressionMatch stamp =
          leadingStamp().match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      if (!stamp.hasMatch()) break;
      stamps.append(stampMs(stamp));
      at = stamp.capturedEnd(0);
    }
    QString rest = line.mid(at);
    rest.remove(anyStamp());
    rest.remove(wordStamp());
    rest.replace(spaceRun(), u" "_s);
    rest = trimSpace(rest);
    if (rest.isEmpty()) continue;
    if (!stamps.isEmpty()) {
      for (qint64 stamp : stamps) entries.append(LrcEntry{rest, stamp});
    } else if (!leftTrimmed(line).startsWith(u'[')) {
      entries.append(LrcEntry{rest, std::nullopt});
    }
  }
  if (entries.isEmpty()) return std::nullopt;
  LyricLines lines;
  lines.reserve(entries.size());
  for (const LrcEntry& entry : entries) {
    std::optional<qint64> start;
    if (entry.stamp) start = std::max<qint64>(*entry.stamp - offset, 0);
    lines.append(LyricLine{entry.text, start});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const LyricLine& a, const LyricLine& b) {
    return a.startMs.value_or(0) < b.startMs.value_or(0);
  });
  return lines;
}

bool hasLrcStamp(const QString& text) { return lrcMark().match(text).hasMatch(); }

std::optional<LyricLines> fromRawText(const QString& text) {
  const QString trimmed = trimSpace(text);
  if (trimmed.isEmpty()) return std::nullopt;
  return hasLrcStamp(trimmed) ? parseLrc(trimmed) : parsePlain(trimmed);
}

TtmlRates ttmlRates(const QString& document) {
  const QRegularExpressionMatch rootMatch = rootElement().match(document);
  const QString root = rootMatch.hasMatch() ? rootMatch.captured(0) : QString();
  TtmlRates rates;
  const std::optional<double> frameRate = positiveNumber(attribute(root, u"frameRate"_s));
  rates.frameRate = frameRate.value_or(30);
  if (const std::optional<QString> multiplier = attribute(root, u"frameRateMultiplier"_s)) {
    const QStringList parts = multiplier->split(whitespaceRun(), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
      const std::optional<double> numerator = positiveNumber(parts[0]);
      const std::optional<double> denominator = positiveNumber(parts[1]);
      if (numerator && denominator) rates.frameRate = rates.frameRate * *numerator / *denominator;
    }
  }
  rates.subFrameRate = positiveNumber(attribute(root, u"subFrameRate"_s)).value_or(1);
  if (const std::optional<double> tickRate = positiveNumber(attribute(root, u"tickRate"_s))) {
    rates.tickRate = *tickRate;
  } else if (frameRate) {
    rates.tickRate = rates.frameRate * rates.subFrameRate;
  } else {
    rates.tickRate = 1;
  }
  return rates;
}

std::optional<qint64> parseTtmlTime(const QString& expression, const TtmlRates& rates) {
  const QString value = trimSpace(expression);
  double seconds = std::numeric_limits<double>::quiet_NaN();
  if (const QRegularExpressionMatch m = offsetTime().match(value); m.hasMatch()) {
    const double n = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit == u"h"_s) seconds = n * 3600;
    else if (unit == u"m"_s) seconds = n * 60;
    else if (unit == u"s"_s) seconds = n;
    else if (unit == u"ms"_s) seconds = n / 1000;
    else if (unit == u"f"_s) seconds = n / rates.frameRate;
    else seconds = n / rates.tickRate;
  } else if (const QRegularExpressionMatch c = clockTime().match(value); c.hasMatch()) {
    const double hours = c.capturedStart(1) >= 0 ? c.captured(1).toDouble() : 0;
    const double minutes = c.captured(2).toDouble();
    const double secs = (c.captured(3) + c.captured(4)).toDouble();
    seconds = hours * 3600 + minutes * 60 + secs;
    if (c.capturedStart(5) >= 0) {
      const double frames = c.captured(5).toDouble();
      const double subFrames = c.capturedStart(6) >= 0 ? c.captured(6).toDouble() : 0;
      seconds += (frames + subFrames / rates.subFrameRate) / rates.frameRate;
    }
  } else if (plainSeconds().match(value).hasMatch()) {
    seconds = value.toDouble();
  } else {
    return std::nullopt;
  }
  const double ms = seconds * 1000;
  if (!std::isfinite(ms) || ms > 3600000000.0) return std::nullopt;
  return qint64(std::round(ms));
}

QString ttmlText(const QString& inner) {
  QString out;
  QList<bool> openSpans;
  qsizetype last = 0;
  QRegularExpressionMatchIterator tags = anyTag().globalMatch(inner);
  while (tags.hasNext()) {
    const QRegularExpressionMatch tag = tags.next();
    out += QStringView(inner).mid(last, tag.capturedStart(0) - last);
    last = tag.capturedEnd(0);
    const QString text = tag.captured(0);
    if (spanClosing().match(text).hasMatch()) {
      if (!openSpans.isEmpty() && openSpans.takeLast()) out += u' ';
    } else if (spanOpening().match(text).hasMatch()) {
      const bool role = roleAttribute().match(text).hasMatch();
      if (!text.endsWith(u"/>"_s)) openSpans.append(role);
      if (role) out += u' ';
    } else if (lineBreakTag().match(text).hasMatch()) {
      out += u' ';
    }
  }
  out += QStringView(inner).mid(last);
  return out.replace(whitespaceRun(), u" "_s);
}

std::optional<LyricLines> parseTtml(const QString& text) {
  const TtmlRates rates = ttmlRates(text);
  LyricLines timed;
  LyricLines untimed;
  for (const Paragraph& paragraph : paragraphsOf(text)) {
    const QString line = trimSpace(decodeEntities(ttmlText(paragraph.inner)));
    if (line.isEmpty()) continue;
    std::optional<QString> begin = beginOf(paragraph.attributes);
    if (!begin) begin = firstSpanBegin(paragraph.inner);
    if (begin) {
      timed.append(LyricLine{line, parseTtmlTime(*begin, rates)});
    } else {
      untimed.append(LyricLine{line, std::nullopt});
    }
  }
  if (!timed.isEmpty()) return timed;
  if (!untimed.isEmpty()) return untimed;
  return std::nullopt;
}

}  // namespace pylo::lyrics_text
