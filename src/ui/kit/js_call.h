#pragma once

#include <QJSValue>
#include <QVariant>
#include <optional>

namespace pylo {

// A plain value (bool, number, text) for a QML callback; none and other kinds are undefined.
QJSValue jsValueOf(const std::optional<QVariant>& value);

// Calls a QML function with the given plain values; does nothing when it is not callable.
void callJs(const QJSValue& function, const QJSValueList& args);

}  // namespace pylo
