#include "l10n/lookup.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace pylo {

namespace {

L activeCatalogue{l10n::Language::en};

}  // namespace

QString canonicalLanguageCode(const QString& code) {
  static const QHash<QString, QString> replaced = {
      {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
      {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
      {QStringLiteral("mo"), QStringLiteral("ro")}};
  return replaced.value(code, code);
}

LocaleTag LocaleTag::parse(QStringView tag) {
  LocaleTag locale;
  const auto parts = tag.split(QRegularExpression(QStringLiteral("[_-]")), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString part = parts[i].toString();
    if (i == 0) {
      locale.language = part.toLower();
    } else if (part.size() == 4 && locale.script.isEmpty() && locale.country.isEmpty()) {
      locale.script = part.left(1).toUpper() + part.mid(1).toLower();
    } else if (locale.country.isEmpty()) {
      locale.country = part.toUpper();
    }
  }
  return locale;
}

std::optional<l10n::Language> catalogueLanguage(const LocaleTag& locale) {
  const QString code = canonicalLanguageCode(locale.language.toLower());
  if (code == QLatin1String("zh") && locale.script.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0)
    return l10n::Language::zhHant;
  if (code == QLatin1String("zh-Hant")) return std::nullopt;
  return l10n::languageFromCode(code);
}

bool isSupported(const LocaleTag& locale) { return catalogueLanguage(locale).has_value(); }

L lookupL(const LocaleTag& locale) {
  if (const auto language = catalogueLanguage(locale)) return L(*language);
  qWarning("Pylo: no catalogue for locale, using English (%s)", qPrintable(locale.language));
  return L(l10n::Language::en);
}

L lookupL(QStringView tag) { return lookupL(LocaleTag::parse(tag)); }

const L& L::of() { return activeCatalogue; }

void L::setActive(const L& catalogue) { activeCatalogue = catalogue; }

}  // namespace pylo
