#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include <boost/json/string.hpp>
#include <boost/json/string_view.hpp>
#include <boost/json/value.hpp>

namespace pylo {

// How a JSON document is laid out: on one line without spaces, or indented by two spaces
// per level with ": " between a key and its value.
enum class JsonLayout { compact, indented };

// Prints a JSON value the way our stored files are written: member order kept, whole reals
// as "24.0", other reals in their shortest round-trip form (exponent from 1e21 and below
// 1e-6), non-ASCII text as UTF-8, control characters escaped. Reals that JSON cannot hold
// (NaN, infinities) are written as null. Parsing what it wrote gives the same value back.
std::string writeJson(const boost::json::value& value, JsonLayout layout = JsonLayout::compact);
QByteArray writeJsonBytes(const boost::json::value& value, JsonLayout layout = JsonLayout::compact);

// The text form of a real alone ("24.0", "0.1", "1e+21").
std::string formatJsonReal(double value);

QString fromJsonString(boost::json::string_view text);
boost::json::string toJsonString(const QString& text);

}  // namespace pylo
