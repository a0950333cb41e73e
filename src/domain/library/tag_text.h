#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace pylo {

// Repairs of what tag readers get wrong in practice.

// True when the text reads as UTF-16 decoded in the wrong byte order.
bool looksByteSwapped(const QString& text);
QString swapByteOrder(const QString& text);
// The text with its byte order swapped back when it looks swapped; else unchanged.
QString repairTagText(const QString& text);

// A comma-separated credit list without names repeated (compared in lower case).
QString collapseRepeatedCredits(const QString& text);
// One name when a comma-separated text only repeats it.
QString collapseRepeated(const QString& text);

// Languages that language tags name.
struct TagLanguage {
  QString code;
  QString nativeName;
  QString englishName;
  std::optional<QString> otherCode;
};

// The languages a song's language tag is chosen from, in the order they are offered.
const QList<TagLanguage>& tagLanguages();
std::optional<TagLanguage> knownTagLanguage(const QString& code);
bool tagLanguageAgrees(const QString& tagValue, const QString& code);
// The tag code for a language value of the open music metadata service.
std::optional<QString> tagLanguageFromMusicBrainz(const std::optional<QString>& value);
QString tagLanguageLabel(const QString& code);

}  // namespace pylo
