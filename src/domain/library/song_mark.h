#pragma once

#include <QString>
#include <algorithm>
#include <optional>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

namespace pylo {

// A rating in half stars: 0 to 10 (10 = five stars).
inline int clampStars(qint64 stars) { return int(std::clamp<qint64>(stars, 0, 10)); }

// The user's own marks on one song.
struct SongMark {
  std::optional<int> stars;  // none = not rated; 0 is a rating of no stars
  QString note;
  bool neverPlay = false;

  bool isEmpty() const { return !stars && note.isEmpty() && !neverPlay; }
  // {"s", "n", "x"}, each only when set.
  boost::json::object toJson() const;
  // Anything unreadable reads as unset; a value that is not an object reads as empty.
  static SongMark fromJson(const boost::json::value& value);
  bool operator==(const SongMark&) const = default;
};

// The user's marks on one artist.
struct ArtistMark {
  bool liked = false;
  std::optional<int> stars;

  bool isEmpty() const { return !liked && !stars; }
  // {"l", "s"}, each only when set.
  boost::json::object toJson() const;
  static ArtistMark fromJson(const boost::json::value& value);
  bool operator==(const ArtistMark&) const = default;
};

}  // namespace pylo
