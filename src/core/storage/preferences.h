#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include <qcoro/qcorotask.h>

namespace pylo {

// One stored preference: the value types of the preferences file.
using PrefValue = std::variant<bool, qint64, double, QString, QStringList>;

// The key-value preferences store: one JSON object in "preferences.json" that maps each key
// to a typed value. Opened once; reads are answered from memory; writes and removals change
// the memory copy at once and are saved in the background (atomic replace), coalesced, and
// flushed at exit. The returned task completes when the change is on disk.
class Preferences : public QObject {
  Q_OBJECT
 public:
  // A store that only lives in memory (tests, and the fallback when the file cannot be opened).
  Preferences();
  // A store backed by the file at `path`; load() reads it.
  explicit Preferences(QString path);
  ~Preferences() override;

  QCoro::Task<bool> load();

  bool contains(const QString& key) const;
  std::optional<PrefValue> value(const QString& key) const;
  QStringList keys() const;

  // Typed reads: none when the key is absent or holds another type.
  std::optional<bool> getBool(const QString& key) const;
  std::optional<qint64> getInt(const QString& key) const;
  std::optional<double> getDouble(const QString& key) const;
  std::optional<QString> getString(const QString& key) const;
  std::optional<QStringList> getStringList(const QString& key) const;

  QCoro::Task<> setBool(const QString& key, bool value);
  QCoro::Task<> setInt(const QString& key, qint64 value);
  QCoro::Task<> setDouble(const QString& key, double value);
  QCoro::Task<> setString(const QString& key, const QString& value);
  QCoro::Task<> setStringList(const QString& key, const QStringList& value);
  QCoro::Task<> set(const QString& key, const PrefValue& value);
  QCoro::Task<> remove(const QString& key);

  // Writes what is pending now, synchronously (quit, hide, SIGTERM).
  void flush();

 signals:
  void changed(const QString& key);

 private:
  class Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace pylo
