#pragma once

#include <QDateTime>
#include <optional>

#include "data/podcasts/podcast.h"

namespace pylo {

// A followed show and its settings. Episode states and feed states are the store's
// (core/stores/podcast_store.h).
struct Subscription {
  Podcast show;
  QDateTime addedAt;
  int autoDownload = 0;  // how many of the newest unplayed episodes; 0: none
  bool deleteAfterPlayed = true;
  bool notify = false;
  double speed = 0;  // 0: normal
  bool oldestFirst = false;

  // {"show", "at", "auto", "keep", "notify", "speed", "oldest"}.
  boost::json::object toJson() const;
  // None when not an object, without a readable show, or with a non-number under "auto" or
  // "speed".
  static std::optional<Subscription> fromJson(const boost::json::value& value);
  bool operator==(const Subscription&) const = default;
};

}  // namespace pylo
