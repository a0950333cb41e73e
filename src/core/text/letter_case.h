#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pylo {

// Letter case by language. A language is its primary code ("tr", "en", "und"); Turkish and
// Azerbaijani pair dotted İ/i and dotless I/ı, every other language uses the standard
// Unicode mappings.

QString upperIn(QStringView text, QStringView language);
QString lowerIn(QStringView text, QStringView language);
// German nouns keep their capitals: the text unchanged for "de", else lowerIn.
QString lowerLabelIn(QStringView text, QStringView language);
// The upper-cased first code point of the trimmed text, "?" when it is empty (avatars).
QString initialOf(QStringView text, QStringView language);
// The first code point upper-cased with the standard rules, the rest unchanged.
QString capitalizedIn(QStringView text);
// Standard upper-casing, for codes such as language and country codes.
QString codeUpper(QStringView text);
// "tr" when any text holds a letter that only Turkic languages use, else "und".
QString songCaseLanguage(const QStringList& texts);

// Standard (language-independent) Unicode case mappings.
QString standardUpper(QStringView text);
QString standardLower(QStringView text);

}  // namespace pylo
