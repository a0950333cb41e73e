#include "state/library/track_memory.h"

#include <chrono>

#include "core/storage/preferences.h"
#include "core/stores/compact_track.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "core/util/timer_source.h"
#include "domain/library/track_snapshot.h"
#include "state/library/flush_at_quit.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace json = boost::json;

namespace {

const QString kMemory = u"trackMemory"_s;

}  // namespace

TrackMemoryStore::TrackMemoryStore(Preferences& preferences) : prefs_(preferences) {}

OrderedMap<TrackPtr> TrackMemoryStore::load() const {
  OrderedMap<TrackPtr> tracks;
  const std::optional<QString> stored = prefs_.getString(kMemory);
  if (!stored) return tracks;
  auto decoded = parseStoredJson(*stored, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, kMemory, *stored, *error);
    return tracks;
  }
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) {
    quarantineCorruptPref(prefs_, kMemory, *stored, StoredValueError::format(u"not a map"_s));
    return tracks;
  }
  tracks.reserve(qsizetype(object->size()));
  for (const auto& entry : *object) {
    const CompactTrackRead read = compactTrackFromJson(entry.value());
    if (!read.track) continue;
    tracks.set(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), trackOfCompact(*read.track));
  }
  return tracks;
}

void TrackMemoryStore::save(const OrderedMap<TrackPtr>& tracks) {
  json::object object(scratchStorage());
  object.reserve(std::size_t(tracks.size()));
  for (const QString& id : tracks.keys()) object[jsonString(id)] = compactTrackToJson(compactOf(*tracks.at(id)));
  prefs_.setString(kMemory, storedJsonText(object));
}

TrackMemory::TrackMemory(TrackMemoryStore& store, TimerSource* timers, QObject* parent)
    : QObject(parent), store_(store), timers_(timers ? *timers : TimerSource::system()), tracks_(store.load()) {
  flushAtQuit(this, store_.preferences(), [this] { flush(); });
}

TrackMemory::~TrackMemory() { flush(); }

TrackPtr TrackMemory::get(const QString& id) const {
  const TrackPtr* track = tracks_.find(id);
  return track ? *track : nullptr;
}

bool TrackMemory::add(const Track& track) {
  if (track.sourceId == u"local"_s) return false;
  const TrackPtr kept = snapshotOf(track);
  if (const TrackPtr* old = tracks_.find(track.id)) {
    const Track& o = **old;
    if (o.ref == kept->ref && o.title == kept->title && o.artUrl.value_or(QString()) == kept->artUrl.value_or(QString())) {
      return false;
    }
    tracks_.remove(track.id);
  }
  tracks_.set(track.id, kept);
  return true;
}

void TrackMemory::remember(const TrackPtr& track) { rememberAll({track}); }

void TrackMemory::rememberAll(const TrackList& tracks) {
  bool changed = false;
  for (const TrackPtr& track : tracks) {
    if (track && add(*track)) changed = true;
  }
  if (!changed) return;
  evict();
  scheduleSave();
  notify();
}

void TrackMemory::evict() {
  if (tracks_.size() <= kLimit) return;
  const QSet<QString> kept = inUse ? inUse() : QSet<QString>();
  const auto evictable = [&](const QString& id) { return !kept.contains(id) && !carried_.contains(id); };
  qsizetype n = 0;
  for (const QString& id : tracks_.keys()) {
    if (evictable(id)) ++n;
  }
  if (n <= kLimit) return;
  tracks_.removeIf([&](const QString& id, const TrackPtr&) {
    if (n <= kLimit || !evictable(id)) return false;
    --n;
    return true;
  });
}

void TrackMemory::scheduleSave() {
  dirty_ = true;
  if (saveTimer_ || disposed_) return;
  saveTimer_ = timers_.start(3s, [this] { flush(); });
}

void TrackMemory::flush() {
  saveTimer_.reset();
  if (!dirty_) return;
  dirty_ = false;
  store_.save(tracks_);
}

void TrackMemory::restoreCarried(const TrackList& tracks) {
  for (const TrackPtr& track : tracks) {
    if (track && track->sourceId != u"local"_s) carried_.insert(track->id);
  }
  rememberAll(tracks);
  dirty_ = true;
  flush();
}

void TrackMemory::forgetSource(const QString& sourceId) {
  const qsizetype removed =
      tracks_.removeIf([&sourceId](const QString&, const TrackPtr& track) { return track->sourceId == sourceId; });
  if (removed == 0) return;
  dirty_ = true;
  flush();
  notify();
}

void TrackMemory::dispose() {
  flush();
  disposed_ = true;
}

void TrackMemory::notify() {
  if (!disposed_) emit changed();
}

}  // namespace pylo
