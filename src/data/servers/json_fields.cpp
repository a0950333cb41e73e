#include "data/servers/json_fields.h"

#include <QByteArray>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"

namespace pylo {

namespace json = boost::json;

std::optional<QString> jsonText(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->get_string());
}

QString jsonTextOr(const json::object& object, std::string_view key) {
  return jsonText(object, key).value_or(QString());
}

Expected<std::optional<qint64>, QString> jsonNumber(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  if (!value || value->is_null()) return std::optional<qint64>();
  if (value->is_int64()) return std::optional<qint64>(value->get_int64());
  if (value->is_uint64()) return std::optional<qint64>(qint64(value->get_uint64()));
  if (value->is_double()) return std::optional<qint64>(qint64(value->get_double()));
  return Unexpected(QStringLiteral("%1 is not a number").arg(QString::fromUtf8(key.data(), qsizetype(key.size()))));
}

const json::object* jsonObject(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  return value ? value->if_object() : nullptr;
}

std::optional<json::value> parseJsonBody(const QByteArray& body) {
  json::error_code error;
  json::value value = json::parse(std::string_view(body.constData(), size_t(body.size())), error);
  if (error) return std::nullopt;
  return value;
}

}  // namespace pylo
