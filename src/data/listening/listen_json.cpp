#include "data/listening/listen_json.h"

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"

#include <QDateTime>
#include <QHash>

namespace pylo {

namespace json = boost::json;
using namespace Qt::StringLiterals;

namespace {

json::object countsToJson(const OrderedMap<qint64>& counts) {
  json::object object;
  object.reserve(std::size_t(counts.size()));
  for (const QString& key : counts.keys()) object.emplace(toJsonString(key), counts.at(key));
  return object;
}

QString kindName(const json::value& value) {
  switch (value.kind()) {
    case json::kind::string: return u"a text"_s;
    case json::kind::array: return u"a list"_s;
    case json::kind::object: return u"a map"_s;
    case json::kind::bool_: return u"a flag"_s;
    default: return u"a number"_s;
  }
}

QString wrongType(std::string_view key, const json::value& value, const char* wanted) {
  return u"\"%1\" is %2, not %3"_s.arg(QString::fromUtf8(key.data(), qsizetype(key.size())), kindName(value),
                                      QString::fromLatin1(wanted));
}

// A member that must be a number or null: none when absent or null, the wrong type's text
// when it is something else.
Expected<std::optional<qint64>, QString> optionalNumber(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  if (!member || member->is_null()) return std::optional<qint64>();
  if (const std::optional<qint64> number = jsonTruncatedInt(*member)) return number;
  return Unexpected(wrongType(key, *member, "a number"));
}

OrderedMap<qint64> readCounts(const json::object& object, std::string_view key) {
  OrderedMap<qint64> counts;
  const json::value* member = object.if_contains(key);
  if (!member || !member->is_object()) return counts;
  for (const auto& entry : member->get_object()) {
    if (const std::optional<qint64> number = jsonTruncatedInt(entry.value())) {
      counts.set(fromJsonString(entry.key()), *number);
    }
  }
  return counts;
}

template <typename T, typename Read>
Expected<QList<T>, QString> readList(const json::object& object, std::string_view key, Read read) {
  QList<T> items;
  const json::value* member = object.if_contains(key);
  if (!member || member->is_null()) return items;
  if (!member->is_array()) return Unexpected(wrongType(key, *member, "a list"));
  items.reserve(qsizetype(member->get_array().size()));
  for (const json::value& element : member->get_array()) {
    ListenElementRead<T> item = read(element);
    if (!item) return Unexpected(item.error());
    if (*item) items.append(std::move(**item));
  }
  return items;
}

}  // namespace

json::object dayListeningToJson(const DayListening& day) {
  json::object object;
  json::array parts;
  for (const qint64 part : day.partMs) parts.emplace_back(part);
  object.emplace("p", std::move(parts));
  object.emplace("t", countsToJson(day.trackMs));
  if (day.audioMs > 0) object.emplace("a", day.audioMs);
  if (day.completed > 0) object.emplace("c", day.completed);
  if (day.skipped > 0) object.emplace("s", day.skipped);
  if (!day.earlySkips.isEmpty()) object.emplace("sk", countsToJson(day.earlySkips));
  return object;
}

json::object playEventToJson(const PlayEvent& play) {
  return {{"t", toJsonString(play.trackId)}, {"e", play.endMs}, {"m", play.ms}};
}

json::object listenSessionToJson(const ListenSession& session) {
  return {{"s", session.startMs}, {"e", session.endMs}};
}

ListenElementRead<DayListening> dayListeningFromJson(const json::value& value) {
  if (!value.is_object()) return std::optional<DayListening>();
  const json::object& object = value.get_object();
  DayListening day;
  if (const json::value* parts = object.if_contains("p"); parts && parts->is_array()) {
    const json::array& array = parts->get_array();
    for (std::size_t i = 0; i < array.size() && i < std::size_t(kListenDayParts); ++i) {
      if (array[i].is_null()) continue;
      const std::optional<qint64> part = jsonTruncatedInt(array[i]);
      if (!part) return Unexpected(wrongType("p", array[i], "a number"));
      day.partMs[i] = *part;
    }
  }
  day.trackMs = readCounts(object, "t");
  day.earlySkips = readCounts(object, "sk");
  const std::pair<std::string_view, qint64*> counts[] = {{"a", &day.audioMs}, {"c", &day.completed}, {"s", &day.skipped}};
  for (const auto& [key, field] : counts) {
    auto number = optionalNumber(object, key);
    if (!number) return Unexpected(number.error());
    *field = number->value_or(0);
  }
  return std::optional<DayListening>(std::move(day));
}

ListenElementRead<PlayEvent> playEventFromJson(const json::value& value) {
  if (!value.is_object()) return std::optional<PlayEvent>();
  const json::object& object = value.get_object();
  const std::optional<QString> trackId = jsonTextMember(object, "t");
  if (!trackId || trackId->isEmpty()) return std::optional<PlayEvent>();
  auto end = optionalNumber(object, "e");
  if (!end) return Unexpected(end.error());
  auto ms = optionalNumber(object, "m");
  if (!ms) return Unexpected(ms.error());
  if (!*end || !*ms) return std::optional<PlayEvent>();
  return std::optional<PlayEvent>(PlayEvent{*trackId, **end, **ms});
}

ListenElementRead<ListenSession> listenSessionFromJson(const json::value& value) {
  if (!value.is_object()) return std::optional<ListenSession>();
  const json::object& object = value.get_object();
  auto start = optionalNumber(object, "s");
  if (!start) return Unexpected(start.error());
  auto end = optionalNumber(object, "e");
  if (!end) return Unexpected(end.error());
  if (!*start || !*end || **end < **start) return std::optional<ListenSession>();
  return std::optional<ListenSession>(ListenSession{**start, **end});
}

Expected<ListenLogData, StoredValueError> readListenContent(const json::object& object) {
  const auto rejected = [](const QString& why) {
    return Unexpected(StoredValueError::format(u"unexpected shape ("_s + why + u")"_s));
  };
  ListenLogData content;
  if (const json::value* days = object.if_contains("days"); days && !days->is_null()) {
    if (!days->is_object()) return rejected(wrongType("days", *days, "a map"));
    content.days.reserve(qsizetype(days->get_object().size()));
    for (const auto& entry : days->get_object()) {
      ListenElementRead<DayListening> day = dayListeningFromJson(entry.value());
      if (!day) return rejected(day.error());
      if (*day) content.days.set(fromJsonString(entry.key()), std::move(**day));
    }
  }
  auto sessions = readList<ListenSession>(object, "sessions", &listenSessionFromJson);
  if (!sessions) return rejected(sessions.error());
  auto plays = readList<PlayEvent>(object, "plays", &playEventFromJson);
  if (!plays) return rejected(plays.error());
  content.sessions = std::move(*sessions);
  content.plays = std::move(*plays);
  return content;
}

bool isKnownListenVersion(const json::object& object) {
  const json::value* version = object.if_contains("v");
  if (!version || !version->is_number()) return false;
  const double v = version->to_number<double>();
  return v == 1 || v == 2;
}

QString listenVersionText(const json::object& object) {
  const json::value* version = object.if_contains("v");
  return version ? QString::fromStdString(writeJson(*version)) : u"null"_s;
}

bool jsonFlag(const json::object& object, std::string_view key) {
  const json::value* member = object.if_contains(key);
  return member && member->is_bool() && member->get_bool();
}

QString listenIndexText(bool playsTrimmed) {
  return QString::fromStdString(writeJson(json::object{{"v", kListenFileVersion}, {"playsTrimmed", playsTrimmed}}));
}

}  // namespace pylo

namespace pylo {

namespace {

// The span that can hold items of the months, a day wider on each side for any time zone;
// none when a month has no calendar place (the catch-all month).
std::optional<std::pair<qint64, qint64>> monthsWindow(const QStringList& months) {
  std::optional<QDate> first;
  std::optional<QDate> last;
  for (const QString& month : months) {
    const int year = month.left(4).toInt();
    const int number = month.mid(5, 2).toInt();
    if (year < 1 || number < 1 || number > 12) return std::nullopt;
    const QDate start(year, number, 1);
    if (!first || start < *first) first = start;
    if (!last || start > *last) last = start;
  }
  if (!first) return std::nullopt;
  constexpr qint64 kDayMs = 86400000;
  return std::pair{first->startOfDay().toMSecsSinceEpoch() - kDayMs,
                   last->addMonths(1).startOfDay().toMSecsSinceEpoch() + kDayMs};
}

}  // namespace

QList<json::object> listenMonthFiles(const ListenLogData& log, const QStringList& months) {
  if (months.isEmpty()) return {};
  struct Parts {
    json::object days;
    json::array sessions;
    json::array plays;
  };
  QHash<QString, qsizetype> indexOf;
  QList<Parts> parts(months.size());
  for (qsizetype i = 0; i < months.size(); ++i) indexOf.insert(months[i], i);
  const auto partsOf = [&](const QString& month) -> Parts* {
    const auto it = indexOf.constFind(month);
    return it == indexOf.constEnd() ? nullptr : &parts[*it];
  };
  for (const QString& key : log.days.keys()) {
    if (Parts* into = partsOf(listen_days::monthOfDay(key))) {
      into->days.emplace(toJsonString(key), dayListeningToJson(log.days.at(key)));
    }
  }
  const auto window = monthsWindow(months);
  const auto inside = [&window](qint64 ms) { return !window || (ms >= window->first && ms < window->second); };
  for (const ListenSession& session : log.sessions) {
    if (!inside(session.startMs)) continue;
    if (Parts* into = partsOf(listen_days::monthOfMs(session.startMs))) {
      into->sessions.emplace_back(listenSessionToJson(session));
    }
  }
  for (const PlayEvent& play : log.plays) {
    if (!inside(play.endMs)) continue;
    if (Parts* into = partsOf(listen_days::monthOfMs(play.endMs))) into->plays.emplace_back(playEventToJson(play));
  }
  QList<json::object> files;
  files.reserve(months.size());
  for (Parts& part : parts) {
    files.append(json::object{{"v", kListenFileVersion},
                              {"days", std::move(part.days)},
                              {"sessions", std::move(part.sessions)},
                              {"plays", std::move(part.plays)}});
  }
  return files;
}

bool isEmptyMonthFile(const json::object& file) {
  return file.at("days").as_object().empty() && file.at("sessions").as_array().empty() &&
         file.at("plays").as_array().empty();
}

}  // namespace pylo
