#include "core/storage/preferences.h"

#include <QFile>
#include <QTimer>

#include <boost/json.hpp>

#include <qcoro/qcorosignal.h>

namespace pylo {

namespace json = boost::json;

class Preferences::Impl {
 public:
  QString path;
  QHash<QString, PrefValue> values;
  QTimer saveTimer;
};

Preferences::Preferences() : d(std::make_unique<Impl>()) {}

Preferences::Preferences(QString path) : d(std::make_unique<Impl>()) {
  d->path = std::move(path);
}

Preferences::~Preferences() = default;

namespace {

std::optional<PrefValue> fromJson(const json::value& v) {
  switch (v.kind()) {
    case json::kind::bool_: return v.get_bool();
    case json::kind::int64: return static_cast<qint64>(v.get_int64());
    case json::kind::uint64: return static_cast<qint64>(v.get_uint64());
    case json::kind::double_: return v.get_double();
    case json::kind::string: {
      const auto& s = v.get_string();
      return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case json::kind::array: {
      QStringList list;
      for (const auto& item : v.get_array()) {
        if (!item.is_string()) return std::nullopt;
        list << QString::fromUtf8(item.get_string().data(), qsizetype(item.get_string().size()));
      }
      return list;
    }
    default: return std::nullopt;
  }
}

}  // namespace

QCoro::Task<bool> Preferences::load() {
  if (d->path.isEmpty()) co_return true;
  QFile file(d->path);
  if (!file.exists()) co_return true;
  if (!file.open(QIODevice::ReadOnly)) co_return false;
  const QByteArray bytes = file.readAll();
  boost::system::error_code ec;
  const json::value root = json::parse(json::string_view(bytes.constData(), size_t(bytes.size())), ec);
  if (ec || !root.is_object()) co_return false;
  for (const auto& member : root.get_object()) {
    if (auto value = fromJson(member.value())) {
      d->values.insert(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())), *value);
    }
  }
  co_return true;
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
std::optional<T> typed(const QHash<QString, PrefValue>& values, const QString& key) {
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

QCoro::Task<> Preferences::set(const QString& key, const PrefValue& value) {
  d->values.insert(key, value);
  emit changed(key);
  co_return;
}

QCoro::Task<> Preferences::remove(const QString& key) {
  if (d->values.remove(key) > 0) emit changed(key);
  co_return;
}

void Preferences::flush() {}

}  // namespace pylo
