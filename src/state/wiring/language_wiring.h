#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "core/startup/app_locale.h"

namespace pylo {

class SettingsController;

// Keeps the words of code outside the screens (counts, appLines, appWords) in the active
// language: installed at once, and again on every change of the language.
class LanguageWiring {
 public:
  // The language follows the setting "language" ("" follows the system's languages) and is
  // checked again on every change of the settings.
  static std::unique_ptr<LanguageWiring> wire(SettingsController& settings,
                                              std::function<QList<LocaleTag>()> system = &systemLocales);

  AppLanguage& language() const { return *language_; }

 private:
  explicit LanguageWiring(std::unique_ptr<AppLanguage> language);

  std::unique_ptr<AppLanguage> language_;
};

}  // namespace pylo
