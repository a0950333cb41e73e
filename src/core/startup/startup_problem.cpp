#include "core/startup/startup_problem.h"

#include <QStringList>

#include "core/startup/app_locale.h"

namespace pylo {

std::optional<LocaleTag> failureLocalePicked(const std::optional<QString>& savedLanguage) {
  if (!savedLanguage || savedLanguage->isEmpty()) return std::nullopt;
  for (const LocaleTag& tag : supportedLocales()) {
    const QString code = tag.script.isEmpty() ? canonicalLanguageCode(tag.language) : QString();
    if (!code.isEmpty() && code == *savedLanguage) return tag;
  }
  return std::nullopt;
}

LocaleTag systemLanguageOrEnglish(const QList<LocaleTag>& system) {
  for (const LocaleTag& wanted : system) {
    const QString language = canonicalLanguageCode(wanted.language.toLower());
    for (const LocaleTag& tag : supportedLocales()) {
      if (canonicalLanguageCode(tag.language) == language) return tag;
    }
  }
  return LocaleTag{QStringLiteral("en"), {}, {}};
}

LocaleTag failureLocale(const std::optional<QString>& savedLanguage, const QList<LocaleTag>& system) {
  if (auto picked = failureLocalePicked(savedLanguage)) return *picked;
  return systemLanguageOrEnglish(system);
}

QString startupFailureReport(const StartupProblem& problem, const Host& host, const std::optional<QString>& logPath,
                             const QString& transcript) {
  QStringList lines{QStringLiteral("Pylo could not start."),
                    QStringLiteral("Step: ") + problem.step.value_or(QStringLiteral("starting up")),
                    QStringLiteral("Error: ") + problem.error,
                    QStringLiteral("Platform: ") + host.platformName + QLatin1Char(' ') + host.osVersion};
  if (logPath) lines << QStringLiteral("Log: ") + *logPath;
  lines << QString() << transcript << QString() << problem.stack;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace pylo
