#include <QDateTime>
#include <QSet>

#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/theme_studio.h"
#include "state/settings/settings_controller.h"

// The own themes of the settings controller: saved as theme texts in "customThemes", one of
// them applied as the theme document.
namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString documentPreset = u"document"_s;

std::optional<PyloTheme> decodeOwn(const QString& text) { return PyloThemeCodec::decode(text, false).theme; }

}  // namespace

QList<PyloTheme> SettingsController::customThemes() const {
  QList<PyloTheme> themes;
  for (const QString& text : store_.customThemes())
    if (std::optional<PyloTheme> theme = decodeOwn(text)) themes.append(std::move(*theme));
  return themes;
}

std::optional<QString> SettingsController::appliedCustomThemeId() const {
  if (store_.themePresetName() != documentPreset) return std::nullopt;
  const std::optional<PyloTheme> applied = themeDocument();
  if (!applied) return std::nullopt;
  for (const PyloTheme& own : customThemes())
    if (own.id == applied->id) return own.id;
  return std::nullopt;
}

QString SettingsController::newCustomThemeId() const {
  QSet<QString> taken;
  for (const PyloTheme& own : customThemes()) taken.insert(own.id);
  qint64 micros = nowMicros ? nowMicros() : QDateTime::currentMSecsSinceEpoch() * 1000;
  QString id;
  do id = u"my-"_s + QString::number(micros++, 36);
  while (taken.contains(id));
  return id;
}

void SettingsController::saveCustomTheme(const PyloTheme& theme) {
  QStringList stored = store_.customThemes();
  const QString text = PyloThemeCodec::encode(theme);
  bool replaced = false;
  for (QString& entry : stored) {
    const std::optional<PyloTheme> own = decodeOwn(entry);
    if (own && own->id == theme.id) {
      entry = text;
      replaced = true;
      break;
    }
  }
  if (!replaced) stored.append(text);
  const bool applied = appliedCustomThemeId() == theme.id;
  store_.setCustomThemes(stored);
  if (applied) store_.setThemeDocument(text);
}

void SettingsController::applyCustomTheme(const QString& id) {
  for (const PyloTheme& own : customThemes()) {
    if (own.id != id) continue;
    store_.setThemeDocument(PyloThemeCodec::encode(own));
    store_.setThemePresetName(documentPreset);
    return;
  }
}

std::optional<PyloTheme> SettingsController::duplicateCustomTheme(const QString& id, const QString& name) {
  for (const PyloTheme& own : customThemes()) {
    if (own.id != id) continue;
    PyloTheme copy = ThemeStudio::withName(own, name);
    copy.id = newCustomThemeId();
    saveCustomTheme(copy);
    return copy;
  }
  return std::nullopt;
}

void SettingsController::renameCustomTheme(const QString& id, const QString& name) {
  for (const PyloTheme& own : customThemes())
    if (own.id == id) saveCustomTheme(ThemeStudio::withName(own, name));
}

void SettingsController::deleteCustomTheme(const QString& id) {
  const bool applied = appliedCustomThemeId() == id;
  QStringList stored = store_.customThemes();
  stored.removeIf([&id](const QString& entry) {
    const std::optional<PyloTheme> own = decodeOwn(entry);
    return own && own->id == id;
  });
  store_.setCustomThemes(stored);
  if (applied) {
    store_.setThemeDocument(std::nullopt);
    setThemePreset(ThemePreset::slate);
  }
}

}  // namespace pylo
