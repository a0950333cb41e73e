#include "core/stores/stored_json.h"

#include "core/json/json_writer.h"

#include <cmath>
#include <limits>

namespace pylo {

namespace json = boost::json;

std::variant<json::value, StoredValueError> parseStoredJson(const QString& text, json::storage_ptr storage) {
  const QByteArray bytes = text.toUtf8();
  json::stream_parser parser;
  parser.reset(std::move(storage));
  boost::system::error_code ec;
  const std::size_t used = parser.write(bytes.constData(), std::size_t(bytes.size()), ec);
  if (!ec) parser.finish(ec);
  if (ec) {
    return StoredValueError::format(QString::fromStdString(ec.message()), qint64(used));
  }
  return parser.release();
}

json::storage_ptr scratchStorage() { return json::make_shared_resource<json::monotonic_resource>(); }

QString storedJsonText(const json::value& value) { return QString::fromStdString(writeJson(value)); }

QString jsonText(const json::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

json::string jsonString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return json::string(json::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::optional<qint64> truncatedInt(double number) {
  // NaN compares false with everything, so it is ruled out before the bounds.
  if (std::isnan(number)) return std::nullopt;
  const double d = std::trunc(number);
  if (d >= 9.2233720368547758e18) return std::numeric_limits<qint64>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<qint64>::min();
  return qint64(d);
}

std::optional<qint64> jsonTruncatedInt(const json::value& value) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  switch (value.kind()) {
    case json::kind::int64: return value.get_int64();
    case json::kind::uint64: return value.get_uint64() > std::uint64_t(kMax) ? kMax : qint64(value.get_uint64());
    case json::kind::double_: return truncatedInt(value.get_double());
    default: return std::nullopt;
  }
}

std::optional<QString> jsonTextMember(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  if (!member || !member->is_string()) return std::nullopt;
  return jsonText(member->get_string());
}

json::object parseStoredObjectOrEmpty(const std::optional<QString>& text) {
  if (!text) return {};
  auto parsed = parseStoredJson(*text);
  auto* value = std::get_if<json::value>(&parsed);
  if (!value || !value->is_object()) return {};
  return std::move(value->get_object());
}

}  // namespace pylo
