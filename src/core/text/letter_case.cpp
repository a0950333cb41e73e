#include "core/text/letter_case.h"

#include <unicode/locid.h>

#include "core/text/icu_text.h"

namespace pylo {
namespace {

bool isTurkic(QStringView language) { return language == u"tr" || language == u"az"; }

bool isAscii(QStringView text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

// Latin and Cyrillic lower-case one letter to one letter alike in Qt and in the standard rules,
// except the dotted capital I; Greek's final sigma, combining marks and other scripts do not.
bool lowersLetterForLetter(QStringView text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x250 && (u < 0x400 || u >= 0x500)) || u == 0x130) return false;
  }
  return true;
}

// The length of the code point at the start of a non-empty text.
qsizetype firstCodePointLength(QStringView text) {
  return text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString standardUpper(QStringView text) {
  if (isAscii(text)) return text.toString().toUpper();
  icu::UnicodeString s = icutext::toIcu(text);
  s.toUpper(icu::Locale::getRoot());
  return icutext::fromIcu(s);
}

QString standardLower(QStringView text) {
  if (lowersLetterForLetter(text)) return text.toString().toLower();
  icu::UnicodeString s = icutext::toIcu(text);
  s.toLower(icu::Locale::getRoot());
  return icutext::fromIcu(s);
}

QString upperIn(QStringView text, QStringView language) {
  if (!isTurkic(language)) return standardUpper(text);
  QString s = text.toString();
  s.replace(u'i', u'\u0130');
  return standardUpper(s);
}

QString lowerIn(QStringView text, QStringView language) {
  if (!isTurkic(language)) return standardLower(text);
  QString s = text.toString();
  s.replace(u'I', u'\u0131');
  s.replace(u'\u0130', u'i');
  return standardLower(s);
}

QString lowerLabelIn(QStringView text, QStringView language) {
  if (language == u"de") return text.toString();
  return lowerIn(text, language);
}

QString initialOf(QStringView text, QStringView language) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("?");
  return upperIn(trimmed.first(firstCodePointLength(trimmed)), language);
}

QString capitalizedIn(QStringView text) {
  if (text.isEmpty()) return QString();
  const qsizetype first = firstCodePointLength(text);
  return standardUpper(text.first(first)).append(text.sliced(first));
}

QString codeUpper(QStringView text) { return standardUpper(text); }

QString songCaseLanguage(const QStringList& texts) {
  static constexpr char16_t turkicLetters[] = u"ıİğĞşŞəƏ";
  for (const QString& text : texts) {
    for (QChar c : text) {
      for (char16_t letter : turkicLetters) {
        if (letter != 0 && c == QChar(letter)) return QStringLiteral("tr");
      }
    }
  }
  return QStringLiteral("und");
}

}  // namespace pylo
