#include "domain/lyrics/lyrics_parse.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/character_references.h"

namespace pylo::lyrics_text {

using namespace Qt::StringLiterals;

namespace {

// ECMAScript's white space, the byte-order mark included.
bool isSpace(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000 ||
         u == 0xFEFF;
}

QRegularExpression pattern(const QString& text) {
  QRegularExpression re(text);
  re.optimize();
  return re;
}

// Applied once to one short value each.
const QRegularExpression& lrcMark() {
  static const QRegularExpression re = pattern(u"\\[[0-9]{1,2}:[0-9]{2}"_s);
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

// The readers below scan by hand, each character a bounded number of times: a regular
// expression matched again and again over a long subject re-reads it on every call.

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isNameChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || isDigit(c) || u == u'_' || u == u'.' || u == u'-';
}

bool isWordChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || isDigit(c) || u == u'_';
}

qsizetype spaceEnd(QStringView text, qsizetype at) {
  while (at < text.size() && isSpace(text[at])) ++at;
  return at;
}

qsizetype nameEnd(QStringView text, qsizetype at) {
  while (at < text.size() && isNameChar(text[at])) ++at;
  return at;
}

bool hasAt(QStringView text, qsizetype at, QStringView word, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
  return at + word.size() <= text.size() && text.sliced(at, word.size()).compare(word, cs) == 0;
}

QString trimmed(QStringView text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && isSpace(text[start])) ++start;
  while (end > start && isSpace(text[end - 1])) --end;
  return text.sliced(start, end - start).toString();
}

// Every run of white space of at least `shortest` characters as one space.
QString spacesCollapsed(QStringView text, qsizetype shortest) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype end = spaceEnd(text, i);
    if (end == i) {
      out += text[i++];
      continue;
    }
    if (end - i >= shortest) out += u' ';
    else out += text.sliced(i, end - i);
    i = end;
  }
  return out;
}

// Lines split at "\r\n", "\n" or "\r", empty ones kept.
QList<QStringView> splitLines(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    lines.append(text.sliced(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines.append(text.sliced(start));
  return lines;
}

// LRC

// The value of a run of at most `most` digits from `at`, and where it ends; none without a digit.
std::optional<std::pair<qint64, qsizetype>> digitsAt(QStringView text, qsizetype at, qsizetype most) {
  qint64 value = 0;
  qsizetype end = at;
  while (end < text.size() && end - at < most && isDigit(text[end])) value = value * 10 + (text[end++].unicode() - u'0');
  if (end == at) return std::nullopt;
  return std::pair{value, end};
}

struct Stamp {
  qint64 ms = 0;
  qsizetype end = 0;
};

// A time stamp at `at` between `open` and `close`: minutes and seconds of one or two digits,
// then optionally "." or ":" and a fraction of one to three.
std::optional<Stamp> stampAt(QStringView text, qsizetype at, QChar open, QChar close) {
  if (at >= text.size() || text[at] != open) return std::nullopt;
  const auto minutes = digitsAt(text, at + 1, 2);
  if (!minutes || minutes->second >= text.size() || text[minutes->second] != u':') return std::nullopt;
  const auto seconds = digitsAt(text, minutes->second + 1, 2);
  if (!seconds || seconds->second >= text.size()) return std::nullopt;
  qint64 part = 0;
  qsizetype end = seconds->second;
  if (text[end] == u'.' || text[end] == u':') {
    const auto fraction = digitsAt(text, end + 1, 3);
    if (!fraction) return std::nullopt;
    static constexpr int kScale[] = {0, 100, 10, 1};
    part = fraction->first * kScale[fraction->second - end - 1];
    end = fraction->second;
  }
  if (end >= text.size() || text[end] != close) return std::nullopt;
  return Stamp{minutes->first * 60000 + seconds->first * 1000 + part, end + 1};
}

QString withoutStamps(QStringView text, QChar open, QChar close) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (const std::optional<Stamp> stamp = stampAt(text, i, open, close)) {
      i = stamp->end;
    } else {
      out += text[i++];
    }
  }
  return out;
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

// The offset of a line that starts with "[offset:" (any case), a signed number and "]".
std::optional<qint64> offsetOf(QStringView line) {
  qsizetype at = spaceEnd(line, 0);
  if (!hasAt(line, at, u"[offset:", Qt::CaseInsensitive)) return std::nullopt;
  at = spaceEnd(line, at + 8);
  const qsizetype numberStart = at;
  if (at < line.size() && (line[at] == u'+' || line[at] == u'-')) ++at;
  const qsizetype digitsStart = at;
  while (at < line.size() && isDigit(line[at])) ++at;
  if (at == digitsStart) return std::nullopt;
  const QString number = line.sliced(numberStart, at - numberStart).toString();
  at = spaceEnd(line, at);
  if (at >= line.size() || line[at] != u']') return std::nullopt;
  return signedOffset(number);
}

struct LrcEntry {
  QString text;
  std::optional<qint64> stamp;
};

// TTML

// Whether an element named `word` (any prefix, any case) starts at `at`: the word followed by
// no letter, digit or underscore.
bool namedAt(QStringView tag, qsizetype at, QStringView word) {
  const auto wordAt = [&](qsizetype from) {
    return hasAt(tag, from, word, Qt::CaseInsensitive) &&
           (from + word.size() >= tag.size() || !isWordChar(tag[from + word.size()]));
  };
  if (wordAt(at)) return true;
  const qsizetype prefixEnd = nameEnd(tag, at);
  return prefixEnd > at && prefixEnd < tag.size() && tag[prefixEnd] == u':' && wordAt(prefixEnd + 1);
}

// An element's name as written at `at`: one optional prefix (its colon kept) and the local name.
struct ElementName {
  QStringView prefix;
  QStringView local;
  qsizetype end = 0;
};

ElementName elementNameAt(QStringView text, qsizetype at) {
  const qsizetype first = nameEnd(text, at);
  if (first > at && first < text.size() && text[first] == u':') {
    const qsizetype second = nameEnd(text, first + 1);
    return {text.sliced(at, first + 1 - at), text.sliced(first + 1, second - first - 1), second};
  }
  return {{}, text.sliced(at, first - at), first};
}

// The next '>' at or after a point that only moves forward, found by one scan in all: a
// document of many unclosed tags is not read again for each of them.
class NextClose {
 public:
  explicit NextClose(QStringView text) : text_(text) {}
  qsizetype from(qsizetype at) {
    if (at < asked_ || found_ == kUnknown || (found_ >= 0 && found_ < at)) found_ = text_.indexOf(u'>', at);
    asked_ = at;
    return found_;
  }

 private:
  static constexpr qsizetype kUnknown = -2;
  QStringView text_;
  qsizetype asked_ = 0;
  qsizetype found_ = kUnknown;
};

struct Span {
  qsizetype start = 0;
  qsizetype end = 0;
};

// The next "<...>" from `from`: at least one character inside, none of them '>'.
std::optional<Span> nextTag(QStringView text, qsizetype from) {
  for (qsizetype i = text.indexOf(u'<', from); i >= 0; i = text.indexOf(u'<', i + 1)) {
    if (i + 1 < text.size() && text[i + 1] == u'>') continue;
    const qsizetype close = text.indexOf(u'>', i + 1);
    if (close < 0) return std::nullopt;
    return Span{i, close + 1};
  }
  return std::nullopt;
}

// The root element "<tt ...>" (any prefix) as written; empty when there is none.
QStringView rootElement(QStringView document) {
  for (qsizetype i = document.indexOf(u'<'); i >= 0; i = document.indexOf(u'<', i + 1)) {
    const ElementName name = elementNameAt(document, i + 1);
    if (name.local != u"tt" || name.end >= document.size()) continue;
    const QChar next = document[name.end];
    if (!isSpace(next) && next != u'/' && next != u'>') continue;
    const qsizetype close = document.indexOf(u'>', name.end);
    if (close < 0) return {};
    return document.sliced(i, close + 1 - i);
  }
  return {};
}

// The trimmed value of the first `name="..."` or `name='...'` after white space; with
// `prefixed` the name may carry one prefix. A quote with no closing one left is not looked
// for again.
std::optional<QString> quotedAttribute(QStringView element, QStringView name, bool prefixed) {
  bool noDouble = false;
  bool noSingle = false;
  const auto valueAfterName = [&](qsizetype at) -> std::optional<QString> {
    at = spaceEnd(element, at);
    if (at >= element.size() || element[at] != u'=') return std::nullopt;
    at = spaceEnd(element, at + 1);
    if (at >= element.size() || (element[at] != u'"' && element[at] != u'\'')) return std::nullopt;
    bool& none = element[at] == u'"' ? noDouble : noSingle;
    if (none) return std::nullopt;
    const qsizetype close = element.indexOf(element[at], at + 1);
    if (close < 0) {
      none = true;
      return std::nullopt;
    }
    return trimmed(element.sliced(at + 1, close - at - 1));
  };
  for (qsizetype i = 0; i < element.size(); ++i) {
    if (!isSpace(element[i])) continue;
    const qsizetype at = i + 1;
    if (prefixed) {
      const qsizetype prefixEnd = nameEnd(element, at);
      if (prefixEnd > at && prefixEnd < element.size() && element[prefixEnd] == u':' &&
          hasAt(element, prefixEnd + 1, name)) {
        if (std::optional<QString> value = valueAfterName(prefixEnd + 1 + name.size())) return value;
      }
    }
    if (hasAt(element, at, name)) {
      if (std::optional<QString> value = valueAfterName(at + name.size())) return value;
    }
  }
  return std::nullopt;
}

std::optional<QString> attribute(QStringView element, const QString& name) { return quotedAttribute(element, name, true); }

std::optional<double> positiveNumber(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  bool ok = false;
  const double value = text->toDouble(&ok);
  if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

std::optional<QString> beginOf(QStringView attributes) {
  std::optional<QString> value = quotedAttribute(attributes, u"begin", false);
  if (!value || value->isEmpty()) return std::nullopt;
  return value;
}

bool isSpanOpening(QStringView tag) { return tag.size() > 1 && namedAt(tag, 1, u"span"); }
bool isLineBreak(QStringView tag) { return tag.size() > 1 && namedAt(tag, 1, u"br"); }

bool isSpanClosing(QStringView tag) {
  if (!tag.startsWith(u"</")) return false;
  const auto closesAt = [&](qsizetype at) {
    return hasAt(tag, at, u"span", Qt::CaseInsensitive) && spaceEnd(tag, at + 4) == tag.size() - 1;
  };
  if (closesAt(2)) return true;
  const qsizetype prefixEnd = nameEnd(tag, 2);
  return prefixEnd > 2 && prefixEnd < tag.size() && tag[prefixEnd] == u':' && closesAt(prefixEnd + 1);
}

bool hasRole(QStringView tag) {
  for (qsizetype at = tag.indexOf(u"role", 0, Qt::CaseInsensitive); at >= 0;
       at = tag.indexOf(u"role", at + 1, Qt::CaseInsensitive)) {
    qsizetype i = spaceEnd(tag, at + 4);
    if (i >= tag.size() || tag[i] != u'=') continue;
    i = spaceEnd(tag, i + 1);
    if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) return true;
  }
  return false;
}

std::optional<QString> firstSpanBegin(QStringView inner) {
  for (std::optional<Span> tag = nextTag(inner, 0); tag; tag = nextTag(inner, tag->end)) {
    const QStringView text = inner.sliced(tag->start, tag->end - tag->start);
    if (!isSpanOpening(text)) continue;
    if (std::optional<QString> begin = beginOf(text)) return begin;
  }
  return std::nullopt;
}

struct Opening {
  QString prefix;
  QStringView attributes;
  Span span;
};

// The next paragraph opening "<p>" or "<p ...>" (any prefix, not self-closed) from `from`.
std::optional<Opening> nextOpening(QStringView document, qsizetype from, NextClose& closes) {
  for (qsizetype i = document.indexOf(u'<', from); i >= 0; i = document.indexOf(u'<', i + 1)) {
    const ElementName name = elementNameAt(document, i + 1);
    if (name.local != u"p" || name.end >= document.size()) continue;
    if (document[name.end] == u'>') return Opening{name.prefix.toString(), {}, {i, name.end + 1}};
    if (!isSpace(document[name.end])) continue;
    const qsizetype close = closes.from(name.end);
    if (close < 0) continue;
    if (document[close - 1] == u'/') continue;
    return Opening{name.prefix.toString(), document.sliced(name.end, close - name.end), {i, close + 1}};
  }
  return std::nullopt;
}

// Every paragraph closing "</p>" in one pass, by prefix, in document order.
QHash<QString, QList<Span>> paragraphClosings(QStringView document) {
  QHash<QString, QList<Span>> closings;
  for (qsizetype i = document.indexOf(u"</"); i >= 0; i = document.indexOf(u"</", i + 1)) {
    const ElementName name = elementNameAt(document, i + 2);
    if (name.local != u"p") continue;
    const qsizetype end = spaceEnd(document, name.end);
    if (end >= document.size() || document[end] != u'>') continue;
    closings[name.prefix.toString()].append(Span{i, end + 1});
  }
  return closings;
}

struct Paragraph {
  QStringView attributes;
  QStringView inner;
};

// The paragraphs in document order, each up to the first closing tag of its own prefix. The
// closings are found once, and each prefix's are walked forward only: linear in the document
// however many prefixes it uses.
QList<Paragraph> paragraphsOf(QStringView document) {
  QList<Paragraph> found;
  const QHash<QString, QList<Span>> closings = paragraphClosings(document);
  QHash<QString, qsizetype> walked;
  NextClose closes(document);
  qsizetype from = 0;
  while (from < document.size()) {
    const std::optional<Opening> open = nextOpening(document, from, closes);
    if (!open) break;
    const QList<Span> mine = closings.value(open->prefix);
    qsizetype& next = walked[open->prefix];
    while (next < mine.size() && mine[next].start < open->span.end) ++next;
    if (next >= mine.size()) {
      from = open->span.start + 1;
      continue;
    }
    const Span close = mine[next];
    found.append(Paragraph{open->attributes, document.sliced(open->span.end, close.start - open->span.end)});
    from = close.end;
  }
  return found;
}

}  // namespace

QString trimSpace(const QString& text) { return trimmed(text); }

std::optional<LyricLines> parseImport(const QString& fileName, const QString& text) {
  const QString name = fileName.toLower();
  if (name.endsWith(u".lrc"_s)) return parseLrc(text);
  if (name.endsWith(u".ttml"_s) || name.endsWith(u".xml"_s)) return parseTtml(text);
  return parsePlain(text);
}

std::optional<LyricLines> parsePlain(const QString& text) {
  LyricLines lines;
  for (QStringView raw : splitLines(text)) {
    const QString line = trimmed(raw);
    if (!line.isEmpty()) lines.append(LyricLine{line, std::nullopt});
  }
  if (lines.isEmpty()) return std::nullopt;
  return lines;
}

std::optional<LyricLines> parseLrc(const QString& text) {
  qint64 offset = 0;
  QList<LrcEntry> entries;
  for (QStringView line : splitLines(text)) {
    if (const std::optional<qint64> tag = offsetOf(line)) {
      offset = *tag;
      continue;
    }
    QList<qint64> stamps;
    qsizetype at = 0;
    while (const std::optional<Stamp> stamp = stampAt(line, spaceEnd(line, at), u'[', u']')) {
      stamps.append(stamp->ms);
      at = stamp->end;
    }
    const QString rest = trimmed(spacesCollapsed(withoutStamps(withoutStamps(line.sliced(at), u'[', u']'), u'<', u'>'), 2));
    if (rest.isEmpty()) continue;
    if (!stamps.isEmpty()) {
      for (qint64 stamp : stamps) entries.append(LrcEntry{rest, stamp});
    } else if (const qsizetype first = spaceEnd(line, 0); first >= line.size() || line[first] != u'[') {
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
  const QStringView root = rootElement(document);
  TtmlRates rates;
  const std::optional<double> frameRate = positiveNumber(attribute(root, u"frameRate"_s));
  rates.frameRate = frameRate.value_or(30);
  if (const std::optional<QString> multiplier = attribute(root, u"frameRateMultiplier"_s)) {
    const QStringList parts = spacesCollapsed(*multiplier, 1).split(u' ', Qt::SkipEmptyParts);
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
  for (std::optional<Span> tag = nextTag(inner, 0); tag; tag = nextTag(inner, tag->end)) {
    out += QStringView(inner).sliced(last, tag->start - last);
    last = tag->end;
    const QStringView text = QStringView(inner).sliced(tag->start, tag->end - tag->start);
    if (isSpanClosing(text)) {
      if (!openSpans.isEmpty() && openSpans.takeLast()) out += u' ';
    } else if (isSpanOpening(text)) {
      const bool role = hasRole(text);
      if (!text.endsWith(u"/>")) openSpans.append(role);
      if (role) out += u' ';
    } else if (isLineBreak(text)) {
      out += u' ';
    }
  }
  out += QStringView(inner).sliced(last);
  return spacesCollapsed(out, 1);
}

std::optional<LyricLines> parseTtml(const QString& text) {
  const TtmlRates rates = ttmlRates(text);
  LyricLines timed;
  LyricLines untimed;
  for (const Paragraph& paragraph : paragraphsOf(text)) {
    const QString line = trimSpace(decodeEntities(ttmlText(paragraph.inner.toString())));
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
