#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <variant>

#include <qcoro/qcorotask.h>

#include "core/storage/storage_error.h"

namespace pylo {

// One stored preference: the value types of the preferences file.
using PrefValue = std::variant<bool, qint64, double, QString, QStringList>;

// What became of one write or removal.
enum class PrefWrite {
  saved,   // on disk (or the store lives in memory only)
  held,    // kept in memory only: writes are held until a restart (see holdWrites)
  failed,  // the file could not be written
};

// The key-value preferences store: one JSON object in "preferences.json" that maps each key
// to a typed value (a real stays a real: 2.0 is written "2.0"). Opened once; reads are answered
// from memory; writes and removals change the memory copy at once and are saved in the
// background (atomic replace), coalesced; a setter's task completes when its change has been
// written. Pending saves are written at quit and on the SIGTERM its watch tells. An unreadable file is set aside
// as "preferences.json.corrupt" (the first damaged copy is kept) and the store starts empty.
class TerminationWatch;

class Preferences : public QObject {
  Q_OBJECT
 public:
  // A store that only lives in memory (tests, and the fallback when the file cannot be opened).
  Preferences();
  // A store backed by the file at `path`; load() reads it. With a `termination` watch, what is
  // pending is written when it tells.
  explicit Preferences(QString path, TerminationWatch* termination = nullptr);
  ~Preferences() override;

  // "preferences.json" in the application-support folder.
  static QString defaultPath();

  // Reads the file once; later calls answer the first outcome. False when the file was
  // unreadable; when it also could not be set aside, nothing is saved so that it is not
  // overwritten.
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

  // Setting the value a key already holds changes nothing and writes nothing.
  QCoro::Task<> setBool(const QString& key, bool value);
  QCoro::Task<> setInt(const QString& key, qint64 value);
  QCoro::Task<> setDouble(const QString& key, double value);
  QCoro::Task<> setString(const QString& key, const QString& value);
  QCoro::Task<> setStringList(const QString& key, const QStringList& value);
  QCoro::Task<> set(QString key, PrefValue value);
  QCoro::Task<> remove(QString key);
  // Sets (a value) or removes (none) and tells what became of it.
  QCoro::Task<PrefWrite> write(QString key, std::optional<PrefValue> value);

  // From now on only restore writes (made while a RestoreWrites is alive) reach the disk;
  // the others change the memory copy and answer `held`. Later calls change nothing.
  void holdWrites();
  bool writesHeld() const;
  // Ends the hold: what the program holds in memory is saved again.
  void releaseWrites();

  // While one is alive, writes pass a hold. Process-wide, UI thread only.
  class RestoreWrites {
   public:
    RestoreWrites();
    ~RestoreWrites();
    RestoreWrites(const RestoreWrites&) = delete;
    RestoreWrites& operator=(const RestoreWrites&) = delete;
    static bool active();
  };

  // Writes what is pending now, synchronously (quit, hide, SIGTERM).
  void flush();

 signals:
  void changed(const QString& key);

 private:
  class Impl;
  QCoro::Task<PrefWrite> markUnsaved();
  QCoro::Task<PrefWrite> whenSaved();
  void startSave();
  void finishSave(bool startNext);
  void noteSaved(const Expected<void, StorageError>& result);
  void failUnsaved();

  // Shared only so that a load still reading when the store goes can tell.
  std::shared_ptr<Impl> d;
};

}  // namespace pylo
