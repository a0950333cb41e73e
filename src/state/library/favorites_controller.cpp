#include "state/library/favorites_controller.h"

#include <algorithm>

#include "core/storage/preferences.h"
#include "core/stores/compact_track.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "domain/library/track_snapshot.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kLocal = u"local"_s;

}  // namespace

FavoritesStore::FavoritesStore(Preferences& preferences, QString idsKey, QString snapshotsKey)
    : prefs_(preferences), idsKey_(std::move(idsKey)), snapshotsKey_(std::move(snapshotsKey)) {}

QStringList FavoritesStore::loadIds() const {
  QStringList ids = prefs_.getStringList(idsKey_).value_or(QStringList());
  ids.removeDuplicates();
  return ids;
}

QHash<QString, TrackPtr> FavoritesStore::loadSnapshots() const {
  QHash<QString, TrackPtr> snapshots;
  const std::optional<QString> stored = prefs_.getString(snapshotsKey_);
  if (!stored) return snapshots;
  auto decoded = parseStoredJson(*stored, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, snapshotsKey_, *stored, *error);
    return {};
  }
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) {
    quarantineCorruptPref(prefs_, snapshotsKey_, *stored, StoredValueError::format(u"not a map"_s));
    return {};
  }
  snapshots.reserve(qsizetype(object->size()));
  for (const auto& entry : *object) {
    CompactTrackRead read = compactTrackFromJson(entry.value());
    if (read.error) {
      quarantineCorruptPref(prefs_, snapshotsKey_, *stored, *read.error);
      return {};
    }
    if (!read.track) continue;
    snapshots.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())),
                     trackOfCompact(*read.track));
  }
  return snapshots;
}

void FavoritesStore::save(const QStringList& ids, const QHash<QString, TrackPtr>& snapshots) {
  prefs_.setStringList(idsKey_, ids);
  json::object object(scratchStorage());
  for (const QString& id : ids) {
    if (const TrackPtr track = snapshots.value(id)) object[jsonString(id)] = compactTrackToJson(compactOf(*track));
  }
  prefs_.setString(snapshotsKey_, storedJsonText(object));
}

FavoritesController::FavoritesController(FavoritesStore& store, QSet<QString> refuses, QObject* parent)
    : QObject(parent), store_(store), refuses_(std::move(refuses)) {
  for (const QString& id : store_.loadIds()) add(id);
  snapshots_ = store_.loadSnapshots();
}

QStringList FavoritesController::idsNewestFirst() const {
  QStringList ids = liked_;
  std::reverse(ids.begin(), ids.end());
  return ids;
}

void FavoritesController::add(const QString& id) {
  if (likedSet_.contains(id)) return;
  likedSet_.insert(id);
  liked_.append(id);
}

void FavoritesController::keepSnapshot(const Track& track) {
  if (track.sourceId != kLocal) snapshots_.insert(track.id, snapshotOf(track));
}

void FavoritesController::toggle(const QString& id, const Track& track) {
  if (likedSet_.remove(id)) {
    liked_.removeOne(id);
    snapshots_.remove(id);
  } else {
    if (refuses_.contains(track.sourceId)) return;
    add(id);
    if (track.id == id) keepSnapshot(track);
  }
  save();
}

QStringList FavoritesController::addAll(const TrackList& tracks) {
  QStringList added;
  for (const TrackPtr& track : tracks) {
    if (refuses_.contains(track->sourceId) || likedSet_.contains(track->id)) continue;
    add(track->id);
    added.append(track->id);
    keepSnapshot(*track);
  }
  if (!added.isEmpty()) save();
  return added;
}

void FavoritesController::removeAll(const QStringList& ids) {
  bool removed = false;
  for (const QString& id : ids) {
    if (!likedSet_.remove(id)) continue;
    liked_.removeOne(id);
    snapshots_.remove(id);
    removed = true;
  }
  if (removed) save();
}

TrackList FavoritesController::resolve(const QHash<QString, TrackPtr>& byId) const {
  TrackList tracks;
  for (auto it = liked_.crbegin(); it != liked_.crend(); ++it) {
    TrackPtr track = byId.value(*it);
    if (!track) track = snapshots_.value(*it);
    if (!track || refuses_.contains(track->sourceId)) continue;
    tracks.append(track);
  }
  return tracks;
}

void FavoritesController::restore(const TrackList& tracks, const QStringList& order) {
  QSet<QString> reliked;
  for (const TrackPtr& track : tracks) {
    if (likedSet_.contains(track->id) || refuses_.contains(track->sourceId)) continue;
    reliked.insert(track->id);
    keepSnapshot(*track);
  }
  if (reliked.isEmpty()) return;
  const QStringList before = liked_;
  const QSet<QString> beforeSet = likedSet_;
  liked_.clear();
  likedSet_.clear();
  for (const QString& id : order) {
    if (beforeSet.contains(id) || reliked.contains(id)) add(id);
  }
  for (const QString& id : before) add(id);
  save();
}

void FavoritesController::save() {
  store_.save(liked_, snapshots_);
  emit changed();
}

}  // namespace pylo
