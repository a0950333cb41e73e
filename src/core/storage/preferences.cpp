#include "core/storage/preferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFutureWatcher>
#include <QMap>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/json.hpp>

#include <qcoro/qcorofuture.h>

#include "core/async/completion.h"
#include "core/async/in_background.h"
#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "core/storage/file_ops.h"
#include "core/termination_watch.h"

namespace pylo {

namespace json = boost::json;

namespace {

using Values = QMap<QString, PrefValue>;

std::optional<PrefValue> fromJson(const json::value& v) {
  switch (v.kind()) {
    case json::kind::bool_: return v.get_bool();
    case json::kind::int64: return static_cast<qint64>(v.get_int64());
    case json::kind::double_: return v.get_double();
    case json::kind::string: return fromJsonString(v.get_string());
    case json::kind::array: {
      QStringList list;
      list.reserve(qsizetype(v.get_array().size()));
      for (const auto& item : v.get_array()) {
        if (!item.is_string()) return std::nullopt;
        list << fromJsonString(item.get_string());
      }
      return list;
    }
    default: return std::nullopt;
  }
}

json::value toJson(const PrefValue& value) {
  return std::visit(
      [](const auto& v) -> json::value {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>) {
          return toJsonString(v);
        } else if constexpr (std::is_same_v<T, QStringList>) {
          json::array list;
          list.reserve(size_t(v.size()));
          for (const QString& item : v) list.emplace_back(toJsonString(item));
          return list;
        } else if constexpr (std::is_same_v<T, qint64>) {
          return json::value(std::int64_t(v));
        } else {
          return json::value(v);
        }
      },
      value);
}

QByteArray serialize(const Values& values) {
  json::object root;
  root.reserve(size_t(values.size()));
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const QByteArray key = it.key().toUtf8();
    root.emplace(json::string_view(key.constData(), size_t(key.size())), toJson(it.value()));
  }
  return writeJsonBytes(root);
}

struct LoadOutcome {
  enum Kind { absent, read, setAside, keptInPlace } kind = absent;
  Values values;
  QString why;
};

LoadOutcome readPreferences(const QString& path) {
  LoadOutcome outcome;
  auto bytes = fileops::readFile(path);
  if (bytes && !bytes->has_value()) return outcome;
  if (bytes) {
    boost::system::error_code ec;
    const json::value root = json::parse(json::string_view((*bytes)->constData(), size_t((*bytes)->size())), ec);
    if (!ec && root.is_object()) {
      outcome.kind = LoadOutcome::read;
      for (const auto& member : root.get_object()) {
        if (auto value = fromJson(member.value())) outcome.values.insert(fromJsonString(member.key()), *value);
      }
      return outcome;
    }
    outcome.why = ec ? QString::fromStdString(ec.message()) : QStringLiteral("not an object");
  } else {
    outcome.why = bytes.error().message;
  }
  const auto setAside = fileops::quarantineFile(path, path + QStringLiteral(".corrupt"));
  outcome.kind = setAside && *setAside ? LoadOutcome::setAside : LoadOutcome::keptInPlace;
  if (!setAside) outcome.why += QStringLiteral("; ") + setAside.error().message;
  return outcome;
}

}  // namespace

class Preferences::Impl {
 public:
  QString path;
  Values values;

  std::optional<bool> loaded;  // the outcome of load(), once it has finished
  bool loading = false;
  bool persist = true;         // false while an unreadable file could not be set aside

  // What the file is to hold while writes are held: the values at the hold and the restore
  // writes since.
  std::optional<Values> held;

  // Completes, with whether it worked, when the changes made since the running save began
  // are on disk.
  std::optional<Completion<bool>> pending;
  // The save running in the background and the changes it carries.
  QFutureWatcher<StorageResult<>>* saving = nullptr;
  std::optional<Completion<bool>> savingBatch;
  bool saveQueued = false;
  bool lastSaveFailed = false;

  bool savesToDisk() const { return !path.isEmpty() && persist; }
  const Values& toSave() const { return held ? *held : values; }
};

namespace {
int restoreWriteDepth = 0;
}  // namespace

Preferences::RestoreWrites::RestoreWrites() { ++restoreWriteDepth; }
Preferences::RestoreWrites::~RestoreWrites() { --restoreWriteDepth; }
bool Preferences::RestoreWrites::active() { return restoreWriteDepth > 0; }

Preferences::Preferences() : d(std::make_shared<Impl>()) {}

Preferences::Preferences(QString path, TerminationWatch* termination) : d(std::make_shared<Impl>()) {
  d->path = std::move(path);
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, &Preferences::flush);
  if (termination) connect(termination, &TerminationWatch::terminating, this, &Preferences::flush);
}

Preferences::~Preferences() {
  flush();
  // What could not be written now never will be: its writers are answered, so that no
  // awaiting task is left suspended for ever.
  failUnsaved();
}

void Preferences::failUnsaved() {
  if (d->pending) std::exchange(d->pending, std::nullopt)->complete(false);
  if (d->savingBatch) std::exchange(d->savingBatch, std::nullopt)->complete(false);
}

QString Preferences::defaultPath() { return applicationSupportFolder() + QStringLiteral("/preferences.json"); }

QCoro::Task<bool> Preferences::load() {
  if (d->loaded) co_return *d->loaded;
  if (d->path.isEmpty() || d->loading) co_return true;
  d->loading = true;
  auto read = [path = d->path] { return readPreferences(path); };  // named: see inBackground
  const std::weak_ptr<Impl> alive = d;
  LoadOutcome outcome = co_await inBackground(std::move(read));
  // The store may have gone while the file was read.
  if (alive.expired()) co_return false;
  d->loading = false;
  for (auto it = outcome.values.cbegin(); it != outcome.values.cend(); ++it) {
    if (!d->values.contains(it.key())) d->values.insert(it.key(), it.value());
  }
  switch (outcome.kind) {
    case LoadOutcome::absent:
    case LoadOutcome::read: d->loaded = true; break;
    case LoadOutcome::setAside:
      qWarning().noquote() << QStringLiteral("Pylo: preferences unreadable, set aside as preferences.json.corrupt (%1)")
                                  .arg(outcome.why);
      d->loaded = false;
      break;
    case LoadOutcome::keptInPlace:
      qWarning().noquote() << QStringLiteral("Pylo: preferences unreadable and not set aside, not saving (%1)")
                                  .arg(outcome.why);
      d->persist = false;
      d->loaded = false;
      break;
  }
  if (d->savesToDisk()) {
    if (d->pending) startSave();
  } else {
    failUnsaved();
  }
  co_return *d->loaded;
}

bool Preferences::contains(const QString& key) const { return d->values.contains(key); }

std::optional<PrefValue> Preferences::value(const QString& key) const {
  auto it = d->values.constFind(key);
  if (it == d->values.constEnd()) return std::nullopt;
  return *it;
}

QStringList Preferences::keys() const { return d->values.keys(); }

namespace {
template <typename T>
std::optional<T> typed(const Values& values, const QString& key) {
  auto it = values.constFind(key);
  if (it == values.constEnd()) return std::nullopt;
  if (const T* v = std::get_if<T>(&*it)) return *v;
  return std::nullopt;
}
}  // namespace

std::optional<bool> Preferences::getBool(const QString& key) const { return typed<bool>(d->values, key); }
std::optional<qint64> Preferences::getInt(const QString& key) const { return typed<qint64>(d->values, key); }
std::optional<double> Preferences::getDouble(const QString& key) const { return typed<double>(d->values, key); }
std::optional<QString> Preferences::getString(const QString& key) const { return typed<QString>(d->values, key); }
std::optional<QStringList> Preferences::getStringList(const QString& key) const {
  return typed<QStringList>(d->values, key);
}

QCoro::Task<> Preferences::setBool(const QString& key, bool value) { return set(key, value); }
QCoro::Task<> Preferences::setInt(const QString& key, qint64 value) { return set(key, value); }
QCoro::Task<> Preferences::setDouble(const QString& key, double value) { return set(key, value); }
QCoro::Task<> Preferences::setString(const QString& key, const QString& value) { return set(key, value); }
QCoro::Task<> Preferences::setStringList(const QString& key, const QStringList& value) { return set(key, value); }

QCoro::Task<> Preferences::set(QString key, PrefValue value) { co_await write(std::move(key), std::move(value)); }

QCoro::Task<> Preferences::remove(QString key) { co_await write(std::move(key), std::nullopt); }

QCoro::Task<PrefWrite> Preferences::write(QString key, std::optional<PrefValue> value) {
  const auto it = d->values.constFind(key);
  const bool same = value ? (it != d->values.constEnd() && *it == *value) : it == d->values.constEnd();
  if (!same) {
    if (value) {
      d->values.insert(key, *value);
    } else {
      d->values.remove(key);
    }
    emit changed(key);
  }
  if (d->held) {
    if (!RestoreWrites::active()) co_return PrefWrite::held;
    const auto kept = d->held->constFind(key);
    const bool keptSame = value ? (kept != d->held->constEnd() && *kept == *value) : kept == d->held->constEnd();
    if (keptSame) co_return co_await whenSaved();
    if (value) {
      d->held->insert(key, *value);
    } else {
      d->held->remove(key);
    }
  } else if (same) {
    co_return co_await whenSaved();
  }
  if (d->path.isEmpty()) co_return PrefWrite::saved;
  if (!d->savesToDisk()) co_return PrefWrite::failed;
  co_return co_await markUnsaved();
}

void Preferences::holdWrites() {
  if (!d->held) d->held = d->values;
}

bool Preferences::writesHeld() const { return d->held.has_value(); }

void Preferences::releaseWrites() {
  if (!d->held) return;
  const bool differs = *d->held != d->values;
  d->held.reset();
  if (differs && d->savesToDisk()) markUnsaved();
}

QCoro::Task<PrefWrite> Preferences::markUnsaved() {
  if (!d->pending) d->pending = Completion<bool>();
  const Completion<bool> batch = *d->pending;
  if (!d->saveQueued && !d->saving) {
    d->saveQueued = true;
    QTimer::singleShot(0, this, [this] {
      d->saveQueued = false;
      startSave();
    });
  }
  const bool ok = co_await batch;
  co_return ok ? PrefWrite::saved : PrefWrite::failed;
}

QCoro::Task<PrefWrite> Preferences::whenSaved() {
  std::optional<Completion<bool>> batch = d->pending ? d->pending : d->savingBatch;
  if (!batch) co_return d->lastSaveFailed ? PrefWrite::failed : PrefWrite::saved;
  const bool ok = co_await *batch;
  co_return ok ? PrefWrite::saved : PrefWrite::failed;
}

void Preferences::startSave() {
  if (d->saving || d->loading || !d->pending || !d->savesToDisk()) return;
  d->savingBatch = std::exchange(d->pending, std::nullopt);
  d->saving = new QFutureWatcher<StorageResult<>>(this);
  connect(d->saving, &QFutureWatcherBase::finished, this, [this] { finishSave(true); });
  d->saving->setFuture(QtConcurrent::run([path = d->path, values = d->toSave()] {
    return fileops::writeFileAtomically(path, serialize(values));
  }));
}

void Preferences::finishSave(bool startNext) {
  QFutureWatcher<StorageResult<>>* watcher = std::exchange(d->saving, nullptr);
  watcher->disconnect(this);
  watcher->deleteLater();
  const StorageResult<> result = watcher->future().result();
  noteSaved(result);
  if (d->savingBatch) std::exchange(d->savingBatch, std::nullopt)->complete(result.has_value());
  if (startNext) startSave();
}

void Preferences::noteSaved(const StorageResult<>& result) {
  d->lastSaveFailed = !result;
  if (!result) qWarning().noquote() << QStringLiteral("Pylo: preferences save failed (%1)").arg(result.error().message);
}

void Preferences::flush() {
  if (d->saving) {
    d->saving->waitForFinished();
    finishSave(false);
  }
  if (!d->savesToDisk() || d->loading || (!d->pending && !d->lastSaveFailed)) return;
  std::optional<Completion<bool>> batch = std::exchange(d->pending, std::nullopt);
  const StorageResult<> result = fileops::writeFileAtomically(d->path, serialize(d->toSave()));
  noteSaved(result);
  if (batch) batch->complete(result.has_value());
}

}  // namespace pylo
