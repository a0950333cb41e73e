#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include <boost/json/object.hpp>

#include "core/expected.h"

namespace pylo {

// The fields of a media server's answer, read the way both protocols need them.

// The text under `key`; none when absent or not a text.
std::optional<QString> jsonText(const boost::json::object& object, std::string_view key);
// The text under `key`, empty when absent or not a text.
QString jsonTextOr(const boost::json::object& object, std::string_view key);
// A number truncated to an integer; none when absent or null; an error naming the key when it
// holds anything else.
Expected<std::optional<qint64>, QString> jsonNumber(const boost::json::object& object, std::string_view key);
// The object under `key`, or null.
const boost::json::object* jsonObject(const boost::json::object& object, std::string_view key);
// A body parsed as JSON, strict UTF-8; null when it is not.
std::optional<boost::json::value> parseJsonBody(const QByteArray& body);

}  // namespace pylo
