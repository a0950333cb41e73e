#include "domain/library/tag_agreement.h"

#include <QRegularExpression>

#include "core/text/letter_case.h"

namespace pylo {
namespace {

using Re = QRegularExpression;

const Re& bracketed() {
  static const Re re(QStringLiteral(R"([(\[]\s*([^)\]]*?)\s*[)\]])"));
  return re;
}
const Re& feature() {
  static const Re re(QStringLiteral(R"(\s*\b(feat|ft|featuring)\b\.?\s+.*$)"), Re::CaseInsensitiveOption);
  return re;
}
const Re& noise() {
  static const Re re(
      QStringLiteral(R"(^(?:(official\s+)?(music\s+|hd\s+|full\s+)?(video|audio|visuali[sz]er|lyrics?|lyrics?\s+video|)"
                     R"(hd|hq|4k|full\s+song|with\s+lyrics|explicit|clean|\d{4}\s+remaster(ed)?|)"
                     R"(remaster(ed)?(\s+\d{4})?))$)"),
      Re::CaseInsensitiveOption);
  return re;
}
const Re& punctuation() {
  static const Re re(QStringLiteral(R"([\s\p{P}\p{S}]+)"), Re::UseUnicodePropertiesOption);
  return re;
}
const Re& joiners() {
  static const Re re(QStringLiteral(R"(\s*[&,;/]\s*|\s+(?:x|vs\.?|with)\s+)"), Re::CaseInsensitiveOption);
  return re;
}
const Re& splitter() {
  static const Re re(QStringLiteral(u"^(.{2,60}?)\\s+[-\u2013\u2014]\\s+(.{2,})$"), Re::DotMatchesEverythingOption);
  return re;
}
const Re& trailingSegment() {
  static const Re re(QStringLiteral(u"\\s*[-\u2013|]\\s*([^-\u2013|]+)$"));
  return re;
}
const Re& leadingNumber() {
  static const Re re(QStringLiteral(u"^\\s*\\d{1,3}\\s*[-\u2013.)_]\\s+"));
  return re;
}
const Re& sitePrefix() {
  static const Re re(QStringLiteral(u"^\\s*(www\\.)?[\\w-]+\\.(com|net|org|co|io|to|cc|me|tv)\\s*[-\u2013_]+\\s*"),
                     Re::CaseInsensitiveOption);
  return re;
}
const Re& topic() {
  static const Re re(QStringLiteral(R"(\s*-\s*Topic$)"), Re::CaseInsensitiveOption);
  return re;
}
const Re& spaces() {
  static const Re re(QStringLiteral(R"(\s+)"));
  return re;
}
const Re& tidyEnds() {
  static const Re re(QStringLiteral(u"^[\\s\\-\u2013_.]+|[\\s\\-\u2013_.]+$"));
  return re;
}

bool isNoise(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() || noise().match(trimmed).hasMatch() || feature().match(trimmed).hasMatch();
}

// Every bracketed part replaced by what `keep` makes of it (given the whole match and its inner text).
template <typename Replace>
QString replaceBracketed(const QString& text, Replace replace) {
  QString out;
  qsizetype from = 0;
  auto it = bracketed().globalMatch(text);
  while (it.hasNext()) {
    const auto m = it.next();
    out += QStringView(text).mid(from, m.capturedStart() - from);
    out += replace(m.captured(0), m.captured(1));
    from = m.capturedEnd();
  }
  out += QStringView(text).mid(from);
  return out;
}

QString removeFirst(QString text, const Re& re) {
  const auto m = re.match(text);
  if (m.hasMatch()) text.remove(m.capturedStart(), m.capturedLength());
  return text;
}

QString withoutNoiseBrackets(const QString& text) {
  return replaceBracketed(text, [](const QString& whole, const QString& inner) {
    return isNoise(inner) ? QString() : whole;
  });
}

QString tidy(QString text) {
  text.replace(spaces(), QStringLiteral(" "));
  text.remove(tidyEnds());
  return text.trimmed();
}

QString firstCredit(const QString& artist) {
  return artist.split(joiners()).value(0).trimmed();
}

void addPair(QList<TitleArtist>& pairs, const QString& title, const QString& artist) {
  if (title.isEmpty() || artist.isEmpty()) return;
  const TitleArtist pair{title, artist};
  if (!pairs.contains(pair)) pairs.append(pair);
}

}  // namespace

QString TagText::normalize(const QString& text) {
  QString out = replaceBracketed(text, [](const QString&, const QString& inner) {
    return isNoise(inner) ? QString() : u' ' + inner + u' ';
  });
  out = removeFirst(out, feature());
  out = standardLower(out);
  out.remove(punctuation());
  return out;
}

bool TagText::agree(const QString& a, const QString& b) {
  const QString na = normalize(a);
  const QString nb = normalize(b);
  if (na.isEmpty() || nb.isEmpty()) return false;
  if (na == nb) return true;
  const bool aShorter = na.size() <= nb.size();
  const QString& shorter = aShorter ? na : nb;
  const QString& longer = aShorter ? nb : na;
  const qsizetype at = longer.indexOf(shorter);
  return at > 0 && 5 * shorter.size() >= 3 * longer.size();
}

bool TagText::credited(const QString& credits, const QString& name) {
  if (agree(credits, name)) return true;
  const QStringList pieces = credits.split(joiners());
  return std::any_of(pieces.begin(), pieces.end(), [&](const QString& piece) { return agree(piece, name); });
}

bool TagText::appendsQualifier(const QString& longer, const QString& shorter) {
  const QString first = normalize(longer);
  const QString second = normalize(shorter);
  return !first.isEmpty() && !second.isEmpty() && second.size() < first.size() && first.startsWith(second);
}

QString TagText::cleanArtist(const QString& text) {
  QString out = text;
  out.replace(u'_', u' ');
  out = removeFirst(out, topic());
  out = withoutNoiseBrackets(out);
  out = removeFirst(out, feature());
  return tidy(out);
}

QString TagText::cleanTitle(const QString& text) {
  QString out = text;
  out.replace(u'_', u' ');
  out = removeFirst(out, sitePrefix());
  out = removeFirst(out, leadingNumber());
  out = withoutNoiseBrackets(out);
  const auto trailing = trailingSegment().match(out);
  if (trailing.hasMatch() && isNoise(trailing.captured(1))) out.truncate(trailing.capturedStart());
  out = removeFirst(out, feature());
  return tidy(out);
}

QList<TitleArtist> TagText::splitPairs(const QString& text) {
  const auto m = splitter().match(text);
  if (!m.hasMatch()) return {};
  const QString first = tidy(m.captured(1));
  const QString second = tidy(m.captured(2));
  if (first.isEmpty() || second.isEmpty()) return {};
  return {TitleArtist{second, first}, TitleArtist{first, second}};
}

QList<TitleArtist> TagText::queryPairs(const QString& rawTitle, const QString& rawArtist,
                                       const QString& rawFallback) {
  const QString title = rawTitle.trimmed();
  const QString artist = rawArtist.trimmed();
  const QString fallback = rawFallback.trimmed();
  QList<TitleArtist> pairs;
  if (title.isEmpty()) return pairs;
  const QString cleaned = cleanTitle(title);

  if (!artist.isEmpty()) {
    const QString cleanedArtist = cleanArtist(artist);
    addPair(pairs, cleaned, cleanedArtist);
    const QString first = firstCredit(cleanedArtist);
    if (!first.isEmpty() && first != cleanedArtist) addPair(pairs, cleaned, first);
    addPair(pairs, title, artist);
    return pairs;
  }

  QList<TitleArtist> readings = splitPairs(cleaned);
  if (readings.isEmpty()) {
    for (const TitleArtist& reading : splitPairs(title))
      readings.append(TitleArtist{cleanTitle(reading.title), cleanArtist(reading.artist)});
  }
  if (!fallback.isEmpty()) {
    const QString cleanedFallback = cleanArtist(fallback);
    const bool anyAgrees = std::any_of(readings.begin(), readings.end(), [&](const TitleArtist& reading) {
      return agree(reading.title, cleanedFallback);
    });
    if (anyAgrees) {
      for (const TitleArtist& reading : readings)
        if (!agree(reading.title, cleanedFallback)) addPair(pairs, reading.title, cleanedFallback);
    }
    if (readings.isEmpty()) addPair(pairs, cleaned, cleanedFallback);
  }
  for (const TitleArtist& reading : readings) addPair(pairs, reading.title, reading.artist);
  return pairs;
}

}  // namespace pylo
