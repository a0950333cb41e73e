#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The typed reads and the removing writes that every settings area shares: a getter gives its
// default when the key is absent, and a few setters remove the key for an empty value.
namespace settings_values {

bool boolOr(const Preferences& prefs, const QString& key, bool absent);
qint64 intOr(const Preferences& prefs, const QString& key, qint64 absent);
double doubleOr(const Preferences& prefs, const QString& key, double absent);
QString textOr(const Preferences& prefs, const QString& key, const QString& absent = {});
std::optional<QString> text(const Preferences& prefs, const QString& key);
std::optional<qint64> integer(const Preferences& prefs, const QString& key);
QStringList list(const Preferences& prefs, const QString& key);
QCoro::Task<> setTextOrRemove(Preferences& prefs, const QString& key, const std::optional<QString>& value);
QCoro::Task<> setListOrRemove(Preferences& prefs, const QString& key, const QStringList& value);

}  // namespace settings_values
}  // namespace pylo
