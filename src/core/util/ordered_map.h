#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace pylo {

// A map from text keys that remembers the order in which keys arrived: an existing key keeps
// its place when its value changes, a new key goes last.
template <typename V>
class OrderedMap {
 public:
  const V* find(const QString& key) const {
    const auto it = values_.constFind(key);
    return it == values_.constEnd() ? nullptr : &*it;
  }
  V* find(const QString& key) {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
  }
  bool contains(const QString& key) const { return values_.contains(key); }
  void set(const QString& key, V value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
      *it = std::move(value);
      return;
    }
    values_.insert(key, std::move(value));
    order_.append(key);
  }
  bool remove(const QString& key) {
    if (!values_.remove(key)) return false;
    order_.removeOne(key);
    return true;
  }
  // Drops the keys for which `drop(key, value)` holds; one pass.
  template <typename Drop>
  qsizetype removeIf(Drop drop) {
    QStringList kept;
    kept.reserve(order_.size());
    for (const QString& key : std::as_const(order_)) {
      if (drop(key, values_.value(key))) {
        values_.remove(key);
      } else {
        kept.append(key);
      }
    }
    const qsizetype removed = order_.size() - kept.size();
    order_ = std::move(kept);
    return removed;
  }
  void clear() {
    values_.clear();
    order_.clear();
  }
  void reserve(qsizetype size) {
    values_.reserve(size);
    order_.reserve(size);
  }
  const QStringList& keys() const { return order_; }
  const V& at(const QString& key) const { return *find(key); }
  qsizetype size() const { return order_.size(); }
  bool isEmpty() const { return order_.isEmpty(); }

 private:
  QHash<QString, V> values_;
  QStringList order_;
};

}  // namespace pylo
