#pragma once

#include <QString>
#include <optional>

namespace pylo {

// Why a stored value could not be read. Reported only by its shape: a format error with its
// message and offset, any other kind by its name alone (messages may quote stored data).
struct StoredValueError {
  enum class Kind { Format, State, Type };

  Kind kind = Kind::Format;
  QString message;
  std::optional<qint64> offset;

  static StoredValueError format(QString message, std::optional<qint64> offset = std::nullopt) {
    return {Kind::Format, std::move(message), offset};
  }
  static StoredValueError state(QString message) { return {Kind::State, std::move(message), std::nullopt}; }
  static StoredValueError type(QString message) { return {Kind::Type, std::move(message), std::nullopt}; }

  QString shape() const;
};

}  // namespace pylo
