#include "core/path_keys.h"

#include <optional>

#include <unicode/normalizer2.h>

namespace pylo {

namespace {

constexpr char32_t kLeadFirst = 0x1100, kLeadLast = 0x1112;
constexpr char32_t kVowelFirst = 0x1161, kVowelLast = 0x1175;
constexpr char32_t kTrailBase = 0x11A7;
constexpr char32_t kSyllableFirst = 0xAC00, kSyllableLast = 0xD7A3;
constexpr char32_t kVowelCount = 21, kTrailCount = 28;

std::optional<char32_t> composeHangul(char32_t a, char32_t b) {
  if (a >= kLeadFirst && a <= kLeadLast && b >= kVowelFirst && b <= kVowelLast) {
    return kSyllableFirst + ((a - kLeadFirst) * kVowelCount + (b - kVowelFirst)) * kTrailCount;
  }
  if (a >= kSyllableFirst && a <= kSyllableLast && (a - kSyllableFirst) % kTrailCount == 0 && b > kTrailBase &&
      b - kTrailBase <= 27) {
    return a + (b - kTrailBase);
  }
  return std::nullopt;
}

// The Unicode Character Database's primary compositions whose second character is a
// combining diacritic (781 pairs), as ICU knows them.
std::optional<char32_t> composeDiacritic(char32_t a, char32_t b) {
  if (b < 0x300 || b > 0x36F || b == 0x338) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const UChar32 composed = nfc->composePair(UChar32(a), UChar32(b));
  if (composed < 0) return std::nullopt;
  return char32_t(composed);
}

}  // namespace

QString composeNfc(const QString& text) {
  const QList<uint> input = text.toUcs4();
  QList<char32_t> out;
  out.reserve(input.size());
  for (const char32_t b : input) {
    if (!out.isEmpty()) {
      const char32_t a = out.last();
      std::optional<char32_t> combined = composeHangul(a, b);
      if (!combined) combined = composeDiacritic(a, b);
      if (combined) {
        out.last() = *combined;
        continue;
      }
    }
    out.append(b);
  }
  return QString::fromUcs4(out.constData(), out.size());
}

QString appleKeyOf(const QString& path) { return composeNfc(path).toLower(); }

QString keyOf(PathKeys rule, const QString& path) {
  switch (rule) {
    case PathKeys::exact: return path;
    case PathKeys::windows: {
      QString key = path;
      key.replace(u'/', u'\\');
      return key.toLower();
    }
    case PathKeys::apple: return appleKeyOf(path);
  }
  return path;
}

}  // namespace pylo
