#include "state/wiring/language_wiring.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"

namespace pylo {

LanguageWiring::LanguageWiring(std::unique_ptr<AppLanguage> language) : language_(std::move(language)) {}

std::unique_ptr<LanguageWiring> LanguageWiring::wire(SettingsController& settings,
                                                     std::function<QList<LocaleTag>()> system) {
  Preferences* prefs = &settings.store().preferences();
  auto language = std::make_unique<AppLanguage>(
      [prefs] { return prefs->getString(QStringLiteral("language")).value_or(QString()); }, std::move(system));
  AppLanguage* current = language.get();
  installSharedWords(current->words());
  // Connected first, so the shared words are new before any later listener of the language runs.
  QObject::connect(current, &AppLanguage::changed, current, [current] { installSharedWords(current->words()); });
  QObject::connect(&settings, &SettingsController::changed, current, [current] { current->check(); });
  return std::unique_ptr<LanguageWiring>(new LanguageWiring(std::move(language)));
}

}  // namespace pylo
