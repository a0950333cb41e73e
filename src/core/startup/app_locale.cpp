#include "core/startup/app_locale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

namespace pylo {
namespace {

LocaleTag canonical(LocaleTag tag) {
  tag.language = canonicalLanguageCode(tag.language.toLower());
  return tag;
}

QString key(const QString& a, const QString& b) { return a + QLatin1Char('_') + b; }

}  // namespace

QList<LocaleTag> supportedLocales() {
  QList<LocaleTag> list;
  for (const char* code : {"ar", "az", "de", "en", "es", "fr", "hi", "id", "it", "ja", "ko", "nl", "pl", "pt", "ru",
                           "tr", "uk", "vi", "zh"})
    list.append(LocaleTag{QString::fromLatin1(code), {}, {}});
  list.append(LocaleTag{QStringLiteral("zh"), QStringLiteral("Hant"), {}});
  return list;
}

LocaleTag localeFromCode(const QString& code) {
  static const QRegularExpression separators(QStringLiteral("[_-]"));
  const QStringList parts = code.split(separators);
  LocaleTag tag;
  tag.language = parts.value(0);
  if (parts.size() >= 2 && parts[1].size() == 4) tag.script = parts[1];
  return tag;
}

bool sameLocale(const LocaleTag& a, const LocaleTag& b) {
  return canonicalLanguageCode(a.language) == canonicalLanguageCode(b.language) && a.script == b.script &&
         a.country == b.country;
}

LocaleTag resolveAppLocale(const QList<LocaleTag>& preferred, const QList<LocaleTag>& supportedIn) {
  QList<LocaleTag> supported;
  for (const LocaleTag& tag : supportedIn) supported.append(canonical(tag));
  if (supported.isEmpty()) return LocaleTag{QStringLiteral("en"), {}, {}};
  qsizetype english = 0;
  for (qsizetype i = 0; i < supported.size(); ++i) {
    if (supported[i].language == QLatin1String("en")) {
      english = i;
      break;
    }
  }
  supported.move(english, 0);

  QHash<QString, LocaleTag> full, byLanguageScript, byLanguageCountry, byLanguage, byCountry;
  for (const LocaleTag& tag : supported) {
    const QString fullKey = key(key(tag.language, tag.script), tag.country);
    if (!full.contains(fullKey)) full.insert(fullKey, tag);
    if (!byLanguageScript.contains(key(tag.language, tag.script))) byLanguageScript.insert(key(tag.language, tag.script), tag);
    if (!byLanguageCountry.contains(key(tag.language, tag.country)))
      byLanguageCountry.insert(key(tag.language, tag.country), tag);
    if (!byLanguage.contains(tag.language)) byLanguage.insert(tag.language, tag);
    if (!tag.country.isEmpty() && !byCountry.contains(tag.country)) byCountry.insert(tag.country, tag);
  }

  std::optional<LocaleTag> languageMatch, countryMatch;
  for (qsizetype i = 0; i < preferred.size(); ++i) {
    const LocaleTag user = canonical(preferred[i]);
    if (auto it = full.constFind(key(key(user.language, user.script), user.country)); it != full.constEnd()) return *it;
    if (!user.script.isEmpty()) {
      if (auto it = byLanguageScript.constFind(key(user.language, user.script)); it != byLanguageScript.constEnd())
        return *it;
    }
    if (!user.country.isEmpty()) {
      if (auto it = byLanguageCountry.constFind(key(user.language, user.country)); it != byLanguageCountry.constEnd())
        return *it;
    }
    if (languageMatch) return *languageMatch;
    if (auto it = byLanguage.constFind(user.language); it != byLanguage.constEnd()) {
      languageMatch = *it;
      const bool nextSameLanguage =
          i + 1 < preferred.size() && canonical(preferred[i + 1]).language == user.language;
      if (i == 0 && !nextSameLanguage) return *languageMatch;
    }
    if (!countryMatch && !user.country.isEmpty()) {
      if (auto it = byCountry.constFind(user.country); it != byCountry.constEnd()) countryMatch = *it;
    }
  }
  if (languageMatch) return *languageMatch;
  if (countryMatch) return *countryMatch;
  return supported.constFirst();
}

QList<LocaleTag> systemLocales() {
  QList<LocaleTag> list;
  for (const QString& name : QLocale::system().uiLanguages()) list.append(LocaleTag::parse(name));
  return list;
}

LocaleTag appLocale(const QString& languageSetting, const QList<LocaleTag>& system) {
  if (!languageSetting.isEmpty()) return resolveAppLocale({localeFromCode(languageSetting)}, supportedLocales());
  return resolveAppLocale(system, supportedLocales());
}

AppLanguage::AppLanguage(std::function<QString()> languageSetting, std::function<QList<LocaleTag>()> system)
    : languageSetting_(std::move(languageSetting)), system_(std::move(system)) {
  locale_ = appLocale(languageSetting_(), system_());
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void AppLanguage::check() {
  LocaleTag now = appLocale(languageSetting_(), system_());
  if (sameLocale(now, locale_)) return;
  locale_ = std::move(now);
  emit changed();
}

bool AppLanguage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) check();
  return QObject::eventFilter(watched, event);
}

}  // namespace pylo
