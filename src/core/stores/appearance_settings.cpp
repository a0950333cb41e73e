#include "core/stores/appearance_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

QString AppearanceSettings::accentName() const { return textOr(*prefs_, u"accent"_s, u"pylo"_s); }
QCoro::Task<> AppearanceSettings::setAccentName(const QString& v) { return prefs_->setString(u"accent"_s, v); }
std::optional<qint64> AppearanceSettings::customAccentValue() const { return integer(*prefs_, u"customAccent"_s); }
QCoro::Task<> AppearanceSettings::setCustomAccentValue(qint64 v) { return prefs_->setInt(u"customAccent"_s, v); }
bool AppearanceSettings::themeAccentOn() const { return boolOr(*prefs_, u"themeAccentOn"_s, true); }
QCoro::Task<> AppearanceSettings::setThemeAccentOn(bool v) { return prefs_->setBool(u"themeAccentOn"_s, v); }
QString AppearanceSettings::themePresetName() const { return textOr(*prefs_, u"themePreset"_s, u"slate"_s); }
QCoro::Task<> AppearanceSettings::setThemePresetName(const QString& v) {
  return prefs_->setString(u"themePreset"_s, v);
}
std::optional<qint64> AppearanceSettings::customThemeValue() const { return integer(*prefs_, u"customTheme"_s); }
QCoro::Task<> AppearanceSettings::setCustomThemeValue(qint64 v) { return prefs_->setInt(u"customTheme"_s, v); }
std::optional<QString> AppearanceSettings::themeDocument() const { return text(*prefs_, u"themeDoc"_s); }
QCoro::Task<> AppearanceSettings::setThemeDocument(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"themeDoc"_s, v);
}
QStringList AppearanceSettings::customThemes() const { return list(*prefs_, u"customThemes"_s); }
QCoro::Task<> AppearanceSettings::setCustomThemes(const QStringList& v) {
  return setListOrRemove(*prefs_, u"customThemes"_s, v);
}
std::optional<QString> AppearanceSettings::backdropRaw() const { return text(*prefs_, u"backdrop"_s); }
QCoro::Task<> AppearanceSettings::setBackdropRaw(const QString& v) { return prefs_->setString(u"backdrop"_s, v); }
std::optional<QString> AppearanceSettings::backgroundImagePath() const { return text(*prefs_, u"bgImage"_s); }
QCoro::Task<> AppearanceSettings::setBackgroundImagePath(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"bgImage"_s, v);
}
std::optional<QString> AppearanceSettings::bakedBackdropRaw() const { return text(*prefs_, u"bgBaked"_s); }
QCoro::Task<> AppearanceSettings::setBakedBackdropRaw(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"bgBaked"_s, v);
}
bool AppearanceSettings::transparentWindow() const { return boolOr(*prefs_, u"transparentWindow"_s, false); }
QCoro::Task<> AppearanceSettings::setTransparentWindow(bool v) { return prefs_->setBool(u"transparentWindow"_s, v); }
std::optional<QString> AppearanceSettings::appearance() const { return text(*prefs_, u"appearance"_s); }
QCoro::Task<> AppearanceSettings::setAppearance(const QString& v) { return prefs_->setString(u"appearance"_s, v); }
bool AppearanceSettings::reduceEffects() const { return boolOr(*prefs_, u"reduceEffects"_s, false); }
QCoro::Task<> AppearanceSettings::setReduceEffects(bool v) { return prefs_->setBool(u"reduceEffects"_s, v); }
bool AppearanceSettings::reduceMotion() const { return boolOr(*prefs_, u"reduceMotion"_s, false); }
QCoro::Task<> AppearanceSettings::setReduceMotion(bool v) { return prefs_->setBool(u"reduceMotion"_s, v); }
bool AppearanceSettings::haptics() const { return boolOr(*prefs_, u"haptics"_s, true); }
QCoro::Task<> AppearanceSettings::setHaptics(bool v) { return prefs_->setBool(u"haptics"_s, v); }
bool AppearanceSettings::artTintOn() const { return boolOr(*prefs_, u"artTint"_s, true); }
QCoro::Task<> AppearanceSettings::setArtTintOn(bool v) { return prefs_->setBool(u"artTint"_s, v); }
bool AppearanceSettings::fontShareConfirmed() const { return boolOr(*prefs_, u"fontShareConfirmed"_s, false); }
QCoro::Task<> AppearanceSettings::setFontShareConfirmed(bool v) { return prefs_->setBool(u"fontShareConfirmed"_s, v); }

}  // namespace pylo
