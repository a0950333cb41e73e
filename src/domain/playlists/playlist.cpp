#include "domain/playlists/playlist.h"

#include <boost/json.hpp>

namespace pylo {

boost::json::object Playlist::toJson() const { return {}; }

std::optional<Playlist> Playlist::fromJson(const boost::json::value&) { return std::nullopt; }

}  // namespace pylo
