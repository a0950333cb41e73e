#include "ui/themes/themes_screen_state.h"

#include <QColor>
#include <QVariantMap>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_preset.h"
#include "core/theme/theme_studio.h"
#include "l10n/lookup.h"
#include "state/settings/settings_controller.h"
#include "ui/themes/theme_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr ThemePreset presetOrder[] = {ThemePreset::slate, ThemePreset::black, ThemePreset::midnight,
                                       ThemePreset::ember};

QVariantMap rowOf(const QString& key, const QString& title, const PyloTheme& theme, bool inUse, bool own) {
  const PyloTheme whole = PyloThemes::derive(theme);
  const auto dotOf = [&](const PyloPalette& p) { return QColor::fromRgba(theme.accent.value_or(p.surfaceHigh)); };
  return {{u"key"_s, key},
          {u"id"_s, own ? theme.id : QString()},
          {u"title"_s, title},
          {u"inUse"_s, inUse},
          {u"own"_s, own},
          {u"darkPage"_s, QColor::fromRgba(whole.dark.page)},
          {u"darkDot"_s, dotOf(whole.dark)},
          {u"lightPage"_s, QColor::fromRgba(whole.light.page)},
          {u"lightDot"_s, dotOf(whole.light)},
          {u"menuLabel"_s, own ? L::of().thmThemeMenu(title) : QString()}};
}

}  // namespace

ThemesScreenState::ThemesScreenState(Ports ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  connect(&ports_.settings, &SettingsController::changed, this, &ThemesScreenState::changed);
}

QVariantList ThemesScreenState::presets() const {
  const L& words = L::of();
  const bool plain = !PyloColors::customBg() && !PyloColors::document();
  QVariantList rows;
  for (ThemePreset preset : presetOrder)
    rows.append(rowOf(themePresetName(preset), themePresetLabel(words, preset), themePresetTheme(preset),
                      plain && PyloColors::preset() == preset, false));
  return rows;
}

QVariantList ThemesScreenState::own() const {
  const std::optional<QString> applied = ports_.settings.appliedCustomThemeId();
  QVariantList rows;
  for (const PyloTheme& theme : ports_.settings.customThemes())
    rows.append(rowOf(theme.id, theme.name, theme, applied == theme.id, true));
  return rows;
}

bool ThemesScreenState::themeAccentOn() const { return ports_.settings.themeAccentOn(); }

void ThemesScreenState::toggleThemeAccent() { ports_.settings.setThemeAccentOn(!ports_.settings.themeAccentOn()); }

void ThemesScreenState::apply(const QString& key) {
  for (ThemePreset preset : presetOrder) {
    if (key != themePresetName(preset)) continue;
    ports_.settings.setThemePreset(preset);
    return;
  }
  ports_.settings.applyCustomTheme(key);
}

void ThemesScreenState::create() {
  if (ports_.openEditor) ports_.openEditor(QString());
}

void ThemesScreenState::edit(const QString& id) {
  for (const PyloTheme& theme : ports_.settings.customThemes())
    if (theme.id == id && ports_.openEditor) ports_.openEditor(PyloThemeCodec::encode(theme));
}

void ThemesScreenState::duplicate(const QString& id) {
  ports_.settings.duplicateCustomTheme(id, L::of().thmCopyName(nameOf(id)));
}

void ThemesScreenState::copyAsText(const QString& id) {
  for (const PyloTheme& theme : ports_.settings.customThemes()) {
    if (theme.id != id) continue;
    if (ports_.copyText) ports_.copyText(PyloThemeCodec::encode(theme));
    if (ports_.toast) ports_.toast(L::of().thmCopied());
  }
}

void ThemesScreenState::rename(const QString& id, const QString& name) {
  if (name.trimmed().isEmpty()) return;
  ports_.settings.renameCustomTheme(id, name.trimmed());
}

void ThemesScreenState::remove(const QString& id) { ports_.settings.deleteCustomTheme(id); }

QString ThemesScreenState::deleteBody(const QString& id) const {
  return ports_.settings.appliedCustomThemeId() == id ? L::of().thmDeleteInUse() : L::of().thmDeleteBody();
}

QString ThemesScreenState::deleteTitle(const QString& id) const { return L::of().thmDeleteTitle(nameOf(id)); }

QString ThemesScreenState::nameOf(const QString& id) const {
  for (const PyloTheme& theme : ports_.settings.customThemes())
    if (theme.id == id) return theme.name;
  return {};
}

}  // namespace pylo
