#include "core/stores/stored_value_error.h"

namespace pylo {

QString StoredValueError::shape() const {
  switch (kind) {
    case Kind::Format: {
      QString text = QStringLiteral("FormatException: ") + message;
      if (offset) text += QStringLiteral(" at ") + QString::number(*offset);
      return text;
    }
    case Kind::State: return QStringLiteral("StateError");
    case Kind::Type: return QStringLiteral("TypeError");
  }
  return {};
}

}  // namespace pylo
