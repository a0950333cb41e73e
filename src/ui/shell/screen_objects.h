#pragma once

#include "core/util/timer_source.h"
#include "ui/art/art_image_provider.h"
#include "ui/backdrop/page_backdrop.h"
#include "ui/backdrop/pylo_glass.h"
#include "ui/kit/button_rules.h"
#include "ui/kit/failure_report.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/kit_words.h"
#include "ui/kit/pylo_context.h"
#include "ui/kit/refresh.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_chrome.h"
#include "ui/kit/toast_queue.h"
#include "ui/motion/pylo_haptics.h"
#include "ui/motion/pylo_motion.h"
#include "ui/theme/current_theme_qml.h"

class QQmlEngine;

namespace pylo {

class AppLanguage;
class SettingsController;

// The objects with state that the screens bind to, one set per QML engine: the start-up makes
// the program's set before the first screen loads, and each test makes its own.
struct ScreenObjects {
  explicit ScreenObjects(TimerSource& timers = TimerSource::system());
  ScreenObjects(const ScreenObjects&) = delete;
  ScreenObjects& operator=(const ScreenObjects&) = delete;

  // Hands every object to the engine's singletons; the set must outlive the engine's screens.
  void provideTo(QQmlEngine& engine);
  // Keeps the kit's words and texts in the active language: at once, and on every change.
  void followLanguage(AppLanguage& language);
  // Keeps the app's accents, the reduced motion, the press feedback and the page backdrop as
  // the settings say.
  void followSettings(SettingsController& settings);

  ToastQueue toasts;
  ToastChrome toastChrome{toasts};
  SheetStack sheets{nullptr};
  FailureLog failures;
  PullRunner pulls;
  AppAccents accents{nullptr};
  KitTexts texts{nullptr};
  KitWords words{nullptr};
  PyloKit kit{nullptr};
  PyloArt art{nullptr};
  PyloMotion motion{nullptr};
  PyloHaptics haptics{nullptr};
  PyloColorsQml colours{nullptr};
  PageBackdrop backdrop{nullptr};
  PyloGlass glass{nullptr};
};

}  // namespace pylo
