#include "state/playlists/playlist_store.h"

#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kPlaylists = u"playlists"_s;
const QString kSetAside = u"playlists.corrupt"_s;
const QString kMissing = u"playlistMissing"_s;
const QString kNextId = u"nextPlaylistId"_s;

std::variant<PlaylistList, StoredValueError> readPlaylists(const QString& text) {
  auto decoded = parseStoredJson(text, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) return *error;
  const json::array* array = std::get<json::value>(decoded).if_array();
  if (!array) return StoredValueError::format(u"not a list"_s);
  PlaylistList playlists;
  playlists.reserve(qsizetype(array->size()));
  for (const json::value& element : *array) {
    std::optional<Playlist> playlist = Playlist::fromJson(element);
    if (!playlist) return StoredValueError::format(u"a playlist of another shape"_s);
    playlists.append(std::move(*playlist));
  }
  return playlists;
}

}  // namespace

PlaylistStore::PlaylistStore(Preferences& preferences) : prefs_(preferences) {}

PlaylistList PlaylistStore::load() const {
  const std::optional<QString> stored = prefs_.getString(kPlaylists);
  if (!stored) return {};
  auto read = readPlaylists(*stored);
  if (auto* error = std::get_if<StoredValueError>(&read)) {
    quarantineCorruptPref(prefs_, kPlaylists, *stored, *error);
    return {};
  }
  return std::get<PlaylistList>(std::move(read));
}

void PlaylistStore::save(const PlaylistList& playlists) { writePlaylists(playlists); }

QCoro::Task<PrefWrite> PlaylistStore::writePlaylists(const PlaylistList& playlists) {
  json::array array(scratchStorage());
  array.reserve(std::size_t(playlists.size()));
  for (const Playlist& playlist : playlists) array.emplace_back(playlist.toJson());
  return prefs_.write(kPlaylists, PrefValue(storedJsonText(array)));
}

MissingSongMap PlaylistStore::loadMissing() const {
  const std::optional<QString> stored = prefs_.getString(kMissing);
  if (!stored || stored->isEmpty()) return {};
  // Damage is set aside rather than overwritten by the next save: its records may be the only
  // copy of what the placeholders stood for.
  auto decoded = parseStoredJson(*stored, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, kMissing, *stored, *error);
    return {};
  }
  if (!std::get<json::value>(decoded).is_object()) {
    quarantineCorruptPref(prefs_, kMissing, *stored, StoredValueError::format(u"not a map"_s));
    return {};
  }
  return missingSongsFromJson(stored);
}

void PlaylistStore::saveMissing(const MissingSongMap& map) { writeMissing(map); }

QCoro::Task<PrefWrite> PlaylistStore::writeMissing(const MissingSongMap& map) {
  if (map.isEmpty()) return prefs_.write(kMissing, std::nullopt);
  return prefs_.write(kMissing, PrefValue(missingSongsJson(map)));
}

qint64 PlaylistStore::nextId() const { return prefs_.getInt(kNextId).value_or(1); }

void PlaylistStore::setNextId(qint64 id) { prefs_.setInt(kNextId, id); }

bool PlaylistStore::playlistsSetAside() const { return prefs_.contains(kSetAside); }

}  // namespace pylo
