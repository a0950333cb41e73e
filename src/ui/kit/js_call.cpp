#include "ui/kit/js_call.h"

namespace pylo {

QJSValue jsValueOf(const std::optional<QVariant>& value) {
  if (!value || !value->isValid()) return QJSValue(QJSValue::UndefinedValue);
  switch (value->typeId()) {
    case QMetaType::Bool: return QJSValue(value->toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return QJSValue(value->toDouble());
    case QMetaType::QString: return QJSValue(value->toString());
    default: return QJSValue(QJSValue::UndefinedValue);
  }
}

void callJs(const QJSValue& function, const QJSValueList& args) {
  if (!function.isCallable()) return;
  QJSValue(function).call(args);
}

}  // namespace pylo
