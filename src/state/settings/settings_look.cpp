#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "state/settings/settings_controller.h"

// The look members of the settings controller: appearance, theme and accent, and what they
// put into `PyloColors`.
namespace pylo {
namespace {

const QString documentPreset = QStringLiteral("document");
const QString customPreset = QStringLiteral("custom");

Brightness brightnessFor(PyloAppearance appearance, Brightness platform) {
  switch (appearance) {
    case PyloAppearance::light: return Brightness::light;
    case PyloAppearance::dark: return Brightness::dark;
    case PyloAppearance::system: break;
  }
  return platform;
}

QString storedAppearance(const SettingsStore& store) {
  if (const std::optional<QString> stored = store.appearance()) return *stored;
  return store.onboardingDone() ? QStringLiteral("dark") : QStringLiteral("system");
}

std::optional<PyloTheme> decodeDocument(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  return PyloThemeCodec::decode(*text, false).theme;
}

}  // namespace

SettingsController::LaunchPage SettingsController::launchPage(const SettingsStore& store, Brightness platform) {
  const Brightness brightness = brightnessFor(appearanceFromName(storedAppearance(store)), platform);
  const QString preset = store.themePresetName();
  if (preset == documentPreset) {
    if (const std::optional<PyloTheme> document = decodeDocument(store.themeDocument()))
      return {brightness, PyloThemes::derive(*document).palette(brightness).page};
  }
  if (preset == customPreset) {
    if (const std::optional<qint64> base = store.customThemeValue()) {
      const Argb readable = PyloColors::readableBase(Argb(*base));
      return {brightness, brightness == Brightness::dark ? readable : PyloThemes::lightPageFor(readable)};
    }
  }
  return {brightness, themePresetTheme(themePresetFromName(preset)).palette(brightness).page};
}

PyloAppearance SettingsController::appearance() const {
  return appearanceFromName(store_.appearance().value_or(QString()));
}

void SettingsController::setAppearance(PyloAppearance appearance) {
  if (appearance == this->appearance()) return;
  store_.setAppearance(appearanceName(appearance));
}

void SettingsController::notePlatformBrightness(Brightness brightness) {
  if (brightness == platformBrightness_) return;
  platformBrightness_ = brightness;
  const Brightness before = PyloColors::brightness();
  syncPalette();
  if (PyloColors::brightness() != before) emit changed();
}

ThemePreset SettingsController::themePreset() const { return themePresetFromName(store_.themePresetName()); }

void SettingsController::setThemePreset(ThemePreset preset) { store_.setThemePresetName(themePresetName(preset)); }

std::optional<Argb> SettingsController::customThemeColor() const {
  const std::optional<qint64> stored = store_.customThemeValue();
  if (!stored) return std::nullopt;
  return PyloColors::readableBase(Argb(*stored));
}

void SettingsController::setCustomTheme(Argb colour) {
  store_.setCustomThemeValue(qint64(colour));
  store_.setThemePresetName(customPreset);
}

std::optional<PyloTheme> SettingsController::themeDocument() const {
  const std::optional<QString> text = store_.themeDocument();
  if (!text) return std::nullopt;
  if (*text != documentText_ || !document_) {
    documentText_ = *text;
    document_ = decodeDocument(text);
  }
  return document_;
}

PyloAccent SettingsController::accent() const { return accentFromName(store_.accentName()); }

bool SettingsController::customAccentOn() const {
  return store_.accentName() == customPreset && store_.customAccentValue().has_value();
}

bool SettingsController::systemAccentOn() const {
  return store_.accentName() == QLatin1String("system") && systemAccent_.has_value();
}

std::optional<Argb> SettingsController::customAccentColor() const {
  const std::optional<qint64> stored = store_.customAccentValue();
  if (!stored) return std::nullopt;
  return Argb(*stored);
}

bool SettingsController::themeAccentOn() const { return store_.themeAccentOn(); }

void SettingsController::setThemeAccentOn(bool value) {
  if (value != store_.themeAccentOn()) store_.setThemeAccentOn(value);
}

void SettingsController::setAccent(PyloAccent accent) {
  store_.setAccentName(accentName(accent));
  takeAccentBack();
}

void SettingsController::setCustomAccent(Argb colour) {
  store_.setCustomAccentValue(qint64(colour));
  store_.setAccentName(customPreset);
  takeAccentBack();
}

void SettingsController::setSystemAccent() {
  store_.setAccentName(QStringLiteral("system"));
  takeAccentBack();
}

Argb SettingsController::pickedAccentColor() const {
  const std::optional<PyloTheme>& applied = PyloColors::document();
  if (store_.themeAccentOn() && applied && applied->accent) return *applied->accent;
  return ownPickedAccentColor();
}

Argb SettingsController::ownPickedAccentColor() const {
  if (systemAccentOn()) return *systemAccent_;
  if (customAccentOn()) return Argb(*store_.customAccentValue());
  return accentColour(accent());
}

void SettingsController::noteSystemAccent(std::optional<Argb> colour) {
  if (colour == systemAccent_) return;
  systemAccent_ = colour;
  syncAccent();
  emit changed();
}

void SettingsController::noteContrast() { syncAccent(); }

void SettingsController::applyTheme() {
  const bool documentChosen = store_.themePresetName() == documentPreset;
  const std::optional<PyloTheme> document = documentChosen ? themeDocument() : std::nullopt;
  PyloColors::setDocument(document);
  if (document) {
    PyloColors::setPreset(ThemePreset::slate);
    PyloColors::setCustomBg(std::nullopt);
    return;
  }
  PyloColors::setPreset(themePreset());
  const bool custom = store_.themePresetName() == customPreset;
  PyloColors::setCustomBg(custom ? customThemeColor() : std::nullopt);
}

void SettingsController::syncPalette() {
  PyloColors::setBrightness(brightnessFor(appearance(), platformBrightness_));
  syncAccent();
}

void SettingsController::syncAccent() {
  accentColor_ = PyloColors::accentFor(pickedAccentColor());
  PyloColors::setAccentLight(colour::luminance(PyloColors::inkOn(accentColor_)) < 0.5);
  accentTextColor_ = PyloColors::accentText(accentColor_);
}

// A choice of accent shows at once, even over a theme with its own: the applied document is
// kept without its accent, while the saved custom theme keeps it.
void SettingsController::takeAccentBack() {
  const std::optional<PyloTheme>& applied = PyloColors::document();
  if (!applied || !applied->accent || !store_.themeAccentOn()) return;
  PyloTheme plain = *applied;
  plain.accent.reset();
  store_.setThemeDocument(PyloThemeCodec::encode(plain));
}

}  // namespace pylo
