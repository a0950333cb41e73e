#include "core/stores/settings_values.h"

#include "core/storage/preferences.h"

namespace pylo::settings_values {

bool boolOr(const Preferences& prefs, const QString& key, bool absent) { return prefs.getBool(key).value_or(absent); }
qint64 intOr(const Preferences& prefs, const QString& key, qint64 absent) { return prefs.getInt(key).value_or(absent); }
double doubleOr(const Preferences& prefs, const QString& key, double absent) {
  return prefs.getDouble(key).value_or(absent);
}
QString textOr(const Preferences& prefs, const QString& key, const QString& absent) {
  return prefs.getString(key).value_or(absent);
}
std::optional<QString> text(const Preferences& prefs, const QString& key) { return prefs.getString(key); }
std::optional<qint64> integer(const Preferences& prefs, const QString& key) { return prefs.getInt(key); }
QStringList list(const Preferences& prefs, const QString& key) {
  return prefs.getStringList(key).value_or(QStringList{});
}

QCoro::Task<> setTextOrRemove(Preferences& prefs, const QString& key, const std::optional<QString>& value) {
  return value ? prefs.setString(key, *value) : prefs.remove(key);
}
QCoro::Task<> setListOrRemove(Preferences& prefs, const QString& key, const QStringList& value) {
  return value.isEmpty() ? prefs.remove(key) : prefs.setStringList(key, value);
}

}  // namespace pylo::settings_values
