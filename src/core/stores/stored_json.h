#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include <boost/json.hpp>

#include "core/stores/stored_value_error.h"

namespace pylo {

// JSON inside preference values: parsing, the one writer of JSON texts, and the small
// conversions every store needs.

// The parsed value, or the format error with the byte offset where decoding stopped. A value
// read only to be converted can be parsed into a `scratchStorage()`.
std::variant<boost::json::value, StoredValueError> parseStoredJson(const QString& text,
                                                                   boost::json::storage_ptr storage = {});

// Storage for a document that lives only while it is read or built: one arena, freed at once.
boost::json::storage_ptr scratchStorage();

// The JSON text of a value, as stored.
QString storedJsonText(const boost::json::value& value);

QString jsonText(const boost::json::string& s);
boost::json::string jsonString(const QString& text);

// A JSON number as an integer, fractions truncated and out-of-range values clamped;
// none for anything that is not a number, NaN included (the parser reads "0e355" as NaN).
// Every reader of stored or downloaded numbers converts through these two.
std::optional<qint64> jsonTruncatedInt(const boost::json::value& value);
std::optional<qint64> truncatedInt(double number);

// The member's value when it is a text.
std::optional<QString> jsonTextMember(const boost::json::object& object, std::string_view key);

// The object parsed from a stored text; the empty object when the text is absent, does not
// decode or holds something else. For values that are read tolerantly.
boost::json::object parseStoredObjectOrEmpty(const std::optional<QString>& text);

}  // namespace pylo
