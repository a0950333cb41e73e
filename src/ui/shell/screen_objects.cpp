#include "ui/shell/screen_objects.h"

#include "core/startup/app_locale.h"
#include "l10n/lookup.h"
#include "core/theme/pylo_colors.h"
#include "state/settings/settings_controller.h"
#include "ui/kit/engine_objects.h"
#include "ui/pictures/text_pictures.h"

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
  EngineObjects::provide(engine, backdrop);
  EngineObjects::provide(engine, glass);
  engine.addImageProvider(QStringLiteral("pylo-glyph"), new TextPictureProvider);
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
    const ScrimGround ground{PyloColors::bg(), PyloColors::text(), PyloColors::secondary(),
                             PyloColors::backgroundScrim(), PyloColors::highContrast()};
    backdrop.show(settings.backdropLook(), ground,
                  backdropMotionAllowed(motion.reduced(), settings.reduceEffects(), false));
    // This host grants no window material, so see-through never holds here.
    const PyloGlassTokens& tokens = PyloColors::theme().glass;
    glass.show(glassLookOf(PyloColors::highContrast(), settings.reduceEffects(), settings.transparentWindow(), false),
               {PyloColors::bg(), PyloColors::backgroundScrim(), PyloColors::isLight() ? tokens.tintLight : tokens.tintDark,
                tokens.blur});
  };
  sync();
  QObject::connect(&settings, &SettingsController::changed, &accents, sync);
  QObject::connect(PyloColors::notifier(), &PyloColorsSignals::changed, &backdrop, sync);
  QObject::connect(&motion, &PyloMotion::reducedChanged, &backdrop, sync);
}

}  // namespace pylo
