#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace pylo {

struct ChannelValue;

// A list value of the standard message encoding.
struct ChannelList {
  std::vector<ChannelValue> items;
  bool operator==(const ChannelList&) const;
};

// A map value; the entries keep the order in which they were written, because the
// encoding is a byte format and its order is observable.
struct ChannelMap {
  std::vector<std::pair<ChannelValue, ChannelValue>> entries;

  void insert(ChannelValue key, ChannelValue value);
  // The value under a text key, or null when there is none.
  const ChannelValue* value(QStringView key) const;
  bool operator==(const ChannelMap&) const;
};

// One value of the standard message encoding. 32- and 64-bit integers stay apart: the
// receiver sees which of the two was sent.
struct ChannelValue {
  using Storage = std::variant<std::monostate, bool, qint32, qint64, double, QString, QByteArray,
                               QList<qint32>, QList<qint64>, QList<double>, ChannelList, ChannelMap,
                               QList<float>>;
  Storage data;

  ChannelValue() = default;
  ChannelValue(bool v) : data(v) {}
  ChannelValue(qint32 v) : data(v) {}
  ChannelValue(qint64 v) : data(v) {}
  ChannelValue(double v) : data(v) {}
  ChannelValue(QString v) : data(std::move(v)) {}
  ChannelValue(const char* v) : data(QString::fromUtf8(v)) {}
  ChannelValue(QByteArray v) : data(std::move(v)) {}
  ChannelValue(QList<qint32> v) : data(std::move(v)) {}
  ChannelValue(QList<qint64> v) : data(std::move(v)) {}
  ChannelValue(QList<double> v) : data(std::move(v)) {}
  ChannelValue(QList<float> v) : data(std::move(v)) {}
  ChannelValue(ChannelList v) : data(std::move(v)) {}
  ChannelValue(ChannelMap v) : data(std::move(v)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(data); }
  template <typename T>
  const T* as() const { return std::get_if<T>(&data); }
  // Either integer encoding, widened.
  std::optional<qint64> integer() const;

  bool operator==(const ChannelValue&) const = default;
};

}  // namespace pylo
