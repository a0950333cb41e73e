#include "domain/playlists/smart_playlist.h"

#include <algorithm>
#include <array>
#include <limits>

#include <boost/json.hpp>

#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QList<SmartField> kFields{SmartField::title,  SmartField::artist,    SmartField::album,    SmartField::genre,
                                SmartField::tag,    SmartField::source,    SmartField::year,     SmartField::rating,
                                SmartField::plays,  SmartField::skips,     SmartField::duration, SmartField::added,
                                SmartField::lastPlayed, SmartField::liked, SmartField::neverPlay};
const QList<SmartSort> kSorts{SmartSort::added, SmartSort::plays,    SmartSort::leastPlayed, SmartSort::rating,
                              SmartSort::lastPlayed, SmartSort::title, SmartSort::artist,    SmartSort::year,
                              SmartSort::duration, SmartSort::random};

constexpr std::array kFieldNames{"title", "artist", "album", "genre",    "tag",   "source",     "year",     "rating",
                                 "plays", "skips",  "duration", "added", "lastPlayed", "liked", "neverPlay"};
constexpr std::array kOpNames{"is_", "isNot", "contains", "atLeast", "atMost", "inLastDays", "notInLastDays"};
constexpr std::array kSortNames{"added", "plays",  "leastPlayed", "rating",   "lastPlayed",
                                "title", "artist", "year",        "duration", "random"};

template <typename Enum, std::size_t N>
std::optional<Enum> named(const std::array<const char*, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == QLatin1String(names[i])) return Enum(i);
  return std::nullopt;
}

std::optional<QString> textOf(const json::object& object, std::string_view key) {
  return jsonTextMember(object, key);
}

}  // namespace

namespace Smart {

const QList<SmartField>& fields() { return kFields; }
const QList<SmartSort>& sorts() { return kSorts; }

SmartKind kindOf(SmartField field) {
  switch (field) {
    case SmartField::year: case SmartField::rating: case SmartField::plays: case SmartField::skips:
    case SmartField::duration: return SmartKind::number;
    case SmartField::added: case SmartField::lastPlayed: return SmartKind::date;
    case SmartField::liked: case SmartField::neverPlay: return SmartKind::flag;
    default: return SmartKind::text;
  }
}

const QList<SmartOp>& opsFor(SmartKind kind) {
  static const QList<SmartOp> text{SmartOp::is_, SmartOp::isNot, SmartOp::contains};
  static const QList<SmartOp> number{SmartOp::is_, SmartOp::atLeast, SmartOp::atMost};
  static const QList<SmartOp> date{SmartOp::inLastDays, SmartOp::notInLastDays};
  static const QList<SmartOp> flag{SmartOp::is_};
  switch (kind) {
    case SmartKind::text: return text;
    case SmartKind::number: return number;
    case SmartKind::date: return date;
    case SmartKind::flag: return flag;
  }
  return text;
}

bool allows(SmartField field, SmartOp op) { return opsFor(kindOf(field)).contains(op); }

QString nameOf(SmartField field) { return QLatin1String(kFieldNames[std::size_t(field)]); }
QString nameOf(SmartOp op) { return QLatin1String(kOpNames[std::size_t(op)]); }
QString nameOf(SmartSort sort) { return QLatin1String(kSortNames[std::size_t(sort)]); }
std::optional<SmartField> fieldNamed(const QString& name) { return named<SmartField>(kFieldNames, name); }
std::optional<SmartOp> opNamed(const QString& name) { return named<SmartOp>(kOpNames, name); }
std::optional<SmartSort> sortNamed(const QString& name) { return named<SmartSort>(kSortNames, name); }

}  // namespace Smart

SmartRule SmartRule::copyWith(const SmartRuleChanges& changes) const {
  SmartRule rule{changes.field.value_or(field), changes.op.value_or(op), changes.value.value_or(value)};
  if (!Smart::allows(rule.field, rule.op)) rule.op = Smart::opsFor(Smart::kindOf(rule.field)).first();
  return rule;
}

json::object SmartRule::toJson() const {
  json::object object;
  object["f"] = jsonString(Smart::nameOf(field));
  object["o"] = jsonString(Smart::nameOf(op));
  object["v"] = jsonString(value);
  return object;
}

std::optional<SmartRule> SmartRule::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const std::optional<QString> fieldName = textOf(*object, "f");
  const std::optional<QString> opName = textOf(*object, "o");
  const std::optional<SmartField> field = fieldName ? Smart::fieldNamed(*fieldName) : std::nullopt;
  const std::optional<SmartOp> op = opName ? Smart::opNamed(*opName) : std::nullopt;
  if (!field || !op || !Smart::allows(*field, *op)) return std::nullopt;
  return SmartRule{*field, *op, textOf(*object, "v").value_or(QString())};
}

SmartPlaylist SmartPlaylist::copyWith(const SmartPlaylistChanges& changes) const {
  SmartPlaylist copy = *this;
  if (changes.name) copy.name = *changes.name;
  if (changes.rules) {
    copy.rules = *changes.rules;
    copy.unreadableRules.clear();
  }
  if (changes.matchAll) copy.matchAll = *changes.matchAll;
  if (changes.sort) copy.sort = *changes.sort;
  if (changes.clearCap) copy.cap.reset();
  else if (changes.cap) copy.cap = changes.cap;
  return copy;
}

json::object SmartPlaylist::toJson() const {
  json::object object;
  object["id"] = id;
  object["name"] = jsonString(name);
  object["all"] = matchAll;
  object["sort"] = jsonString(Smart::nameOf(sort));
  if (cap) object["cap"] = *cap;
  json::array list;
  for (const SmartRule& rule : rules) list.push_back(rule.toJson());
  for (const QString& raw : unreadableRules) {
    auto parsed = parseStoredJson(raw);
    if (auto* kept = std::get_if<json::value>(&parsed)) list.push_back(std::move(*kept));
  }
  object["rules"] = std::move(list);
  return object;
}

std::optional<SmartPlaylist> SmartPlaylist::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const json::value* id = object->if_contains("id");
  const std::optional<qint64> idNumber = id ? jsonTruncatedInt(*id) : std::nullopt;
  const std::optional<QString> name = textOf(*object, "name");
  if (!idNumber || !name) return std::nullopt;
  SmartPlaylist playlist{*idNumber, *name};
  const json::value* all = object->if_contains("all");
  playlist.matchAll = !(all && all->is_bool() && !all->get_bool());
  if (const std::optional<QString> sort = textOf(*object, "sort"))
    playlist.sort = Smart::sortNamed(*sort).value_or(SmartSort::added);
  if (const json::value* cap = object->if_contains("cap"); cap && !cap->is_null()) {
    const std::optional<qint64> number = jsonTruncatedInt(*cap);
    if (!number) return std::nullopt;
    playlist.cap = int(std::clamp<qint64>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  if (const json::value* rules = object->if_contains("rules"); rules && !rules->is_null()) {
    const json::array* list = rules->if_array();
    if (!list) return std::nullopt;
    for (const json::value& entry : *list) {
      if (std::optional<SmartRule> rule = SmartRule::fromJson(entry)) playlist.rules.append(*rule);
      else playlist.unreadableRules.append(storedJsonText(entry));
    }
  }
  return playlist;
}

}  // namespace pylo
