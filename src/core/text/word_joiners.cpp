#include "core/text/word_joiners.h"

#include <QList>
#include <unicode/uchar.h>

namespace pylo {
namespace {

bool isHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Syllables, leading consonants and compatibility jamo; vowels and finals continue a syllable.
bool startsHangulSyllable(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x115F) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F);
}

bool isOtherLetterOrDigit(char32_t c) {
  return !isHangul(c) && (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool wantsJoin(char32_t c, char32_t next) {
  if (isHangul(c)) return startsHangulSyllable(next) || isOtherLetterOrDigit(next);
  return isOtherLetterOrDigit(c) && startsHangulSyllable(next);
}

}  // namespace

QString withoutWordJoiners(const QString& text) {
  if (!text.contains(QChar(wordJoiner))) return text;
  QString result = text;
  result.remove(QChar(wordJoiner));
  return result;
}

QString joinKoreanWords(const QString& text) {
  const QList<uint> codePoints = text.toUcs4();
  bool anyHangul = false;
  for (uint c : codePoints) anyHangul = anyHangul || isHangul(c);
  if (!anyHangul) return text;

  QString result;
  result.reserve(text.size() * 2);
  for (qsizetype i = 0; i < codePoints.size(); ++i) {
    const char32_t c = codePoints[i];
    result.append(QString::fromUcs4(&c, 1));
    if (i + 1 < codePoints.size() && wantsJoin(c, codePoints[i + 1])) result.append(QChar(wordJoiner));
  }
  return result;
}

}  // namespace pylo
