#include "data/radio/radio_records.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include <boost/json.hpp>

#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

// The first of the keys that is present and not null.
const json::value* firstOf(const json::object& object, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    const json::value* v = object.if_contains(key);
    if (v && !v->is_null()) return v;
  }
  return nullptr;
}

QString textForm(const json::value* v) {
  if (!v) return {};
  if (v->is_string()) return jsonText(v->get_string());
  if (v->is_int64()) return QString::number(v->get_int64());
  if (v->is_uint64()) return QString::number(v->get_uint64());
  if (v->is_double()) return QString::number(v->get_double(), 'g', 17);
  if (v->is_bool()) return v->get_bool() ? u"true"_s : u"false"_s;
  return QString::fromStdString(json::serialize(*v));
}

QString textMember(const json::object& object, std::string_view key) {
  const json::value* v = object.if_contains(key);
  return v && v->is_string() ? jsonText(v->get_string()) : QString();
}

bool onlyDigitsAndDots(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (!(c == u'.' || (c >= u'0' && c <= u'9'))) return false;
  }
  return true;
}

const std::pair<RadioOrder, const char16_t*> kOrders[] = {{RadioOrder::clicks, u"clicks"},
                                                          {RadioOrder::votes, u"votes"},
                                                          {RadioOrder::recent, u"recent"},
                                                          {RadioOrder::name, u"name"},
                                                          {RadioOrder::bitrate, u"bitrate"}};

}  // namespace

int directoryNumber(const json::value& value) {
  constexpr qint64 kMax = std::numeric_limits<int>::max();
  constexpr qint64 kMin = std::numeric_limits<int>::min();
  return int(std::clamp(jsonTruncatedInt(value).value_or(0), kMin, kMax));
}

json::object stationToJson(const Station& s) {
  json::object o;
  o["u"] = jsonString(s.key);
  o["n"] = jsonString(s.name);
  o["l"] = jsonString(s.stream);
  o["f"] = jsonString(s.favicon);
  o["c"] = jsonString(s.country);
  o["t"] = jsonString(s.tags);
  o["b"] = s.bitrate;
  o["x"] = jsonString(s.codec);
  return o;
}

std::optional<Station> stationFromJson(const json::value& value) {
  const json::object* o = value.if_object();
  if (!o) return std::nullopt;
  const json::value* name = firstOf(*o, {"n", "name"});
  const json::value* url = firstOf(*o, {"l", "url_resolved", "url"});
  if (!name || !name->is_string() || !url || !url->is_string() || url->get_string().empty()) return std::nullopt;
  Station s;
  s.name = jsonText(name->get_string()).trimmed();
  s.stream = jsonText(url->get_string());
  const json::value* id = firstOf(*o, {"u", "stationuuid"});
  s.key = id ? textForm(id) : s.stream;
  s.favicon = textForm(firstOf(*o, {"f", "favicon"}));
  s.country = textForm(firstOf(*o, {"c", "country"}));
  s.tags = textForm(firstOf(*o, {"t", "tags"}));
  if (const json::value* b = firstOf(*o, {"b", "bitrate"})) s.bitrate = directoryNumber(*b);
  s.codec = textForm(firstOf(*o, {"x", "codec"}));
  return s;
}

QString stationSubtitle(const Station& s) {
  QString tag = s.tags.section(u',', 0, 0).trimmed();
  if (tag.toLower() == s.name.trimmed().toLower() || onlyDigitsAndDots(tag)) tag.clear();
  QStringList parts;
  if (!tag.isEmpty()) parts << tag.left(1).toUpper() + tag.mid(1);
  if (!s.country.isEmpty()) parts << s.country;
  if (s.bitrate > 0) parts << QString::number(s.bitrate) + u" kbps"_s;
  return parts.join(u" \u00B7 "_s);
}

bool isCustomStation(const Station& s) { return s.key.startsWith(u"custom:"_s); }

QString radioOrderName(RadioOrder order) {
  for (const auto& [value, name] : kOrders) {
    if (value == order) return QString::fromUtf16(name);
  }
  return u"clicks"_s;
}

QString radioOrderSortKey(RadioOrder order) {
  switch (order) {
    case RadioOrder::clicks: return u"clickcount"_s;
    case RadioOrder::votes: return u"votes"_s;
    case RadioOrder::recent: return u"clicktrend"_s;
    case RadioOrder::name: return u"name"_s;
    case RadioOrder::bitrate: return u"bitrate"_s;
  }
  return u"clickcount"_s;
}

std::optional<RadioOrder> radioOrderNamed(const QString& name) {
  for (const auto& [value, n] : kOrders) {
    if (name == QString::fromUtf16(n)) return value;
  }
  return std::nullopt;
}

RadioFilter RadioFilter::withoutNarrowing() const {
  RadioFilter plain;
  plain.query = query;
  plain.tag = tag;
  return plain;
}

int RadioFilter::narrowedBy() const {
  return int(!country.isEmpty()) + int(!language.isEmpty()) + int(!codec.isEmpty()) + int(minBitrate > 0) +
         int(order != RadioOrder::clicks);
}

bool RadioFilter::isEmpty() const { return query.isEmpty() && tag.isEmpty() && narrowedBy() == 0; }

json::object RadioFilter::toMap() const {
  json::object o;
  o["q"] = jsonString(query);
  o["t"] = jsonString(tag);
  o["c"] = jsonString(country);
  o["cn"] = jsonString(countryName);
  o["l"] = jsonString(language);
  o["x"] = jsonString(codec);
  o["b"] = minBitrate;
  o["o"] = jsonString(radioOrderName(order));
  return o;
}

RadioFilter RadioFilter::fromMap(const json::value& value) {
  RadioFilter f;
  const json::object* o = value.if_object();
  if (!o) return f;
  f.query = textMember(*o, "q");
  f.tag = textMember(*o, "t");
  f.country = textMember(*o, "c");
  f.countryName = textMember(*o, "cn");
  f.language = textMember(*o, "l");
  f.codec = textMember(*o, "x");
  if (const json::value* b = o->if_contains("b"); b && (b->is_int64() || b->is_uint64())) f.minBitrate = directoryNumber(*b);
  f.order = radioOrderNamed(textMember(*o, "o")).value_or(RadioOrder::clicks);
  return f;
}

bool RadioFilter::operator==(const RadioFilter& other) const {
  return query == other.query && tag == other.tag && country == other.country && language == other.language &&
         codec == other.codec && minBitrate == other.minBitrate && order == other.order;
}

}  // namespace pylo
