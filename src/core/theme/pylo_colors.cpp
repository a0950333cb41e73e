#include "core/theme/pylo_colors.h"

#include "core/theme/pylo_themes.h"

namespace pylo {

namespace {

struct State {
  ThemePreset preset = ThemePreset::slate;
  std::optional<Argb> customBg;
  std::optional<PyloTheme> document;
  Brightness brightness = Brightness::dark;
  bool highContrast = false;
  bool accentLight = false;
  std::shared_ptr<const PyloTheme> theme = std::make_shared<const PyloTheme>(PyloThemes::slate());
  std::shared_ptr<const PyloPaint> paint;
  const PyloTheme* paintTheme = nullptr;  // the resolved theme the cached paint was made for
};

State& state() {
  static State s;
  return s;
}

void notify() { emit PyloColors::notifier()->changed(); }

void resolve() {
  State& s = state();
  if (s.document) s.theme = std::make_shared<const PyloTheme>(*s.document);
  else if (s.customBg) s.theme = std::make_shared<const PyloTheme>(PyloThemes::fromBase(*s.customBg));
  else s.theme = std::make_shared<const PyloTheme>(themePresetTheme(s.preset));
  notify();
}

constexpr Argb lightInk = 0xFFF2EDE4;

bool inkReads(double alpha, double ratio, Argb ground) {
  return colour::contrast(colour::alphaBlend(colour::withOpacity(lightInk, alpha), ground), ground) >= ratio;
}

bool inkReadsOnAll(double alpha, double ratio, std::initializer_list<Argb> grounds) {
  for (Argb g : grounds) {
    if (!inkReads(alpha, ratio, g)) return false;
  }
  return true;
}

}  // namespace

ThemePreset PyloColors::preset() { return state().preset; }

void PyloColors::setPreset(ThemePreset preset) {
  state().preset = preset;
  resolve();
}

std::optional<Argb> PyloColors::customBg() { return state().customBg; }

void PyloColors::setCustomBg(std::optional<Argb> colour) {
  state().customBg = colour;
  resolve();
}

const std::optional<PyloTheme>& PyloColors::document() { return state().document; }

void PyloColors::setDocument(const std::optional<PyloTheme>& document) {
  state().document = document ? std::optional<PyloTheme>(PyloThemes::derive(*document)) : std::nullopt;
  resolve();
}

Brightness PyloColors::brightness() { return state().brightness; }

void PyloColors::setBrightness(Brightness brightness) {
  if (state().brightness == brightness) return;
  state().brightness = brightness;
  notify();
}

bool PyloColors::highContrast() { return state().highContrast; }

void PyloColors::setHighContrast(bool on) {
  if (state().highContrast == on) return;
  state().highContrast = on;
  notify();
}

bool PyloColors::accentLight() { return state().accentLight; }

void PyloColors::setAccentLight(bool light) {
  if (state().accentLight == light) return;
  state().accentLight = light;
  notify();
}

const PyloTheme& PyloColors::theme() { return *state().theme; }

std::shared_ptr<const PyloPaint> PyloColors::sharedPaint() {
  State& s = state();
  if (!s.paint || s.paintTheme != s.theme.get() || s.paint->brightness() != s.brightness ||
      s.paint->highContrast() != s.highContrast) {
    s.paint = std::make_shared<const PyloPaint>(*s.theme, s.brightness, s.highContrast);
    s.paintTheme = s.theme.get();
  }
  return s.paint;
}

const PyloPaint& PyloColors::paint() { return *sharedPaint(); }

PyloColorsSignals* PyloColors::notifier() {
  static PyloColorsSignals instance;
  return &instance;
}

void PyloColors::fontsLoaded() { notify(); }

void PyloColors::reset() {
  state() = State();
  notify();
}

Argb PyloColors::onAccentOf(const PyloPaint& paint) {
  const bool light = paint.accentLight().value_or(accentLight());
  return light ? paint.theme().inkOnLightFill : paint.theme().inkOnDarkFill;
}

bool PyloColors::baseReads(Argb c) {
  using colour::alphaBlend;
  const QList<Argb> ladder = PyloThemes::ladderFor(c);
  const Argb s = ladder.value(0);
  const Argb r = ladder.value(1);
  return inkReadsOnAll(0x96 / 255.0, 4.5, {c, s, r}) && inkReadsOnAll(0xB8 / 255.0, 7, {c, s}) &&
         inkReads(0xA6 / 255.0, 4.5, alphaBlend(0x14FFFFFF, r)) &&
         inkReadsOnAll(0.95, 7,
                       {c, s, alphaBlend(0x24FFFFFF, c), alphaBlend(0x24FFFFFF, s),
                        alphaBlend(colour::withOpacity(c, 0.92), colour::white)});
}

Argb PyloColors::readableBase(Argb c) {
  if (baseReads(c)) return c;
  colour::Hsv hsv = colour::toHsv(c);
  for (int step = 1; hsv.value - step * 0.005 > 0; ++step) {
    colour::Hsv lower = hsv;
    lower.value = hsv.value - step * 0.005;
    const Argb candidate = colour::fromHsv(lower);
    if (baseReads(candidate)) return candidate;
  }
  return colour::black;
}

}  // namespace pylo
