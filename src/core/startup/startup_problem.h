#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/startup/host.h"
#include "l10n/lookup.h"

namespace pylo {

// The locale of the failure screen: the saved language when one of the supported locales has
// exactly that canonical language code, else the first system locale with a supported
// language, else English.
std::optional<LocaleTag> failureLocalePicked(const std::optional<QString>& savedLanguage);
LocaleTag systemLanguageOrEnglish(const QList<LocaleTag>& system);
LocaleTag failureLocale(const std::optional<QString>& savedLanguage, const QList<LocaleTag>& system);

// What ended the start-up: the step (none outside any step) and the error's text.
struct StartupProblem {
  std::optional<QString> step;
  QString error;
  QString stack;
};

// The report the failure screen copies: what failed, on which platform, where the log is,
// the whole transcript and the stack.
QString startupFailureReport(const StartupProblem& problem, const Host& host, const std::optional<QString>& logPath,
                             const QString& transcript);

}  // namespace pylo
