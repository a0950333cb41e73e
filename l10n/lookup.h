#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "l10n/messages.h"

namespace pylo {

// A locale as the catalogue sees it: language code, optional script and country.
struct LocaleTag {
  QString language;
  QString script;
  QString country;

  // "zh_Hant_TW", "pt-BR", "de": split at "_" or "-"; a four-letter part is the script.
  static LocaleTag parse(QStringView tag);
};

// The catalogue language of a locale; none for a language without a catalogue. Deprecated
// language subtags are replaced first ("in" counts as "id", "iw" as "he").
// A language subtag with a deprecated code replaced by its current one ("in" by "id", "iw" by
// "he", "ji" by "yi", "jw" by "jv", "mo" by "ro").
QString canonicalLanguageCode(const QString& code);

std::optional<l10n::Language> catalogueLanguage(const LocaleTag& locale);
bool isSupported(const LocaleTag& locale);

// A new catalogue for the locale: "zh" with the script "Hant" gives the traditional-script
// catalogue, every other supported code its own; country codes play no part. A locale without
// a catalogue gets English (and one diagnostic line).
L lookupL(const LocaleTag& locale);
L lookupL(QStringView tag);

}  // namespace pylo
