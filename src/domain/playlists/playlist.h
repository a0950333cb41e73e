#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <boost/json/value.hpp>

namespace pylo {

// A user's playlist: an ordered list of track ids and placeholder ("missing:") ids. Edits make
// a new value with the same id.
struct Playlist {
  // Stands for the liked songs on pages and actions that take a playlist id; never stored.
  static constexpr qint64 likedId = -1;

  qint64 id = 0;
  QString name;
  QStringList ids;
  QString desc;
  std::optional<QString> cover;
  std::optional<QString> folder;

  // Keys in the stored order; "desc", "cover" and "folder" only when set.
  boost::json::object toJson() const;
  // None for any other shape than the stored one.
  static std::optional<Playlist> fromJson(const boost::json::value& value);

  bool operator==(const Playlist&) const = default;
};

using PlaylistList = QList<Playlist>;

}  // namespace pylo
