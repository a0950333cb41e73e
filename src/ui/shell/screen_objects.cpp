#include "ui/shell/screen_objects.h"

#include "core/startup/app_locale.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

ScreenObjects::ScreenObjects(TimerSource& timers) : toasts(timers), pulls(timers, toasts) {}

void ScreenObjects::provideTo(QQmlEngine& engine) {
  EngineObjects::provide(engine, toasts);
  EngineObjects::provide(engine, toastChrome);
  EngineObjects::provide(engine, sheets);
  EngineObjects::provide(engine, failures);
  EngineObjects::provide(engine, pulls);
  EngineObjects::provide(engine, accents);
  EngineObjects::provide(engine, texts);
  EngineObjects::provide(engine, words);
  EngineObjects::provide(engine, kit);
  EngineObjects::provide(engine, art);
  EngineObjects::provide(engine, motion);
  EngineObjects::provide(engine, haptics);
  EngineObjects::provide(engine, colours);
}

void ScreenObjects::followLanguage(AppLanguage& language) {
  words.install(language.words());
  texts.catalogueReplaced();
  QObject::connect(&language, &AppLanguage::changed, &words, [this, &language] {
    words.install(language.words());
    texts.catalogueReplaced();
  });
}

void ScreenObjects::followSettings(SettingsController& settings) {
  const auto sync = [this, &settings] {
    accents.setValues({settings.accentColor(), settings.accentTextColor(), settings.pickedAccentColor(),
                       settings.ownPickedAccentColor()});
    motion.setPreferred(settings.reduceMotion());
    haptics.setEnabled(settings.haptics());
  };
  sync();
  QObject::connect(&settings, &SettingsController::changed, &accents, sync);
}

}  // namespace pylo
