#include "data/podcasts/subscription.h"

#include <boost/json.hpp>

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

json::object Subscription::toJson() const {
  json::object object;
  object["show"] = show.toJson();
  object["at"] = detail::epochMs(addedAt);
  if (autoDownload > 0) object["auto"] = autoDownload;
  if (!deleteAfterPlayed) object["keep"] = true;
  if (notify) object["notify"] = true;
  if (speed > 0) object["speed"] = speed;
  if (oldestFirst) object["oldest"] = true;
  return object;
}

std::optional<Subscription> Subscription::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const json::value* showValue = object->if_contains("show");
  std::optional<Podcast> show = showValue ? Podcast::fromJson(*showValue) : std::nullopt;
  if (!show) return std::nullopt;
  RecordReadError error;
  Subscription sub;
  sub.show = std::move(*show);
  const json::value* at = object->if_contains("at");
  sub.addedAt = QDateTime::fromMSecsSinceEpoch(at ? jsonTruncatedInt(*at).value_or(0) : 0);
  sub.autoDownload = int(detail::recordInt(*object, "auto", &error).value_or(0));
  sub.deleteAfterPlayed = !detail::recordFlag(*object, "keep");
  sub.notify = detail::recordFlag(*object, "notify");
  if (const json::value* speed = object->if_contains("speed"); speed && !speed->is_null()) {
    if (!speed->is_number()) return std::nullopt;
    sub.speed = speed->to_number<double>();
  }
  sub.oldestFirst = detail::recordFlag(*object, "oldest");
  if (!error.what.isEmpty()) return std::nullopt;
  return sub;
}

}  // namespace pylo
