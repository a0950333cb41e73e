#include "state/playlists/smart_playlists_controller.h"

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"
#include "core/text/app_words.h"
#include "core/text/word_joiners.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kPlaylists = u"smartPlaylists"_s;
const QString kSeeded = u"smartSeeded"_s;
const QString kNextId = u"smartNextId"_s;

}  // namespace

SmartPlaylistStore::SmartPlaylistStore(Preferences& preferences) : prefs_(preferences) {}

QList<json::value> SmartPlaylistStore::load() {
  QList<json::value> entries;
  const std::optional<QString> stored = prefs_.getString(kPlaylists);
  if (!stored) return entries;
  auto decoded = parseStoredJson(*stored);
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(prefs_, kPlaylists, *stored, *error);
    return entries;
  }
  const json::array* list = std::get<json::value>(decoded).if_array();
  if (!list) {
    quarantineCorruptPref(prefs_, kPlaylists, *stored, StoredValueError::format(u"not a list"_s));
    return entries;
  }
  entries.reserve(qsizetype(list->size()));
  for (const json::value& entry : *list) entries.append(entry);
  return entries;
}

void SmartPlaylistStore::save(const json::array& list) { prefs_.setString(kPlaylists, storedJsonText(list)); }

bool SmartPlaylistStore::seeded() const { return prefs_.getBool(kSeeded).value_or(false); }

void SmartPlaylistStore::setSeeded() { prefs_.setBool(kSeeded, true); }

qint64 SmartPlaylistStore::nextId() const { return prefs_.getInt(kNextId).value_or(1); }

void SmartPlaylistStore::setNextId(qint64 id) { prefs_.setInt(kNextId, id); }

SmartPlaylistsController::SmartPlaylistsController(SmartPlaylistStore& store, ContextProvider context, QObject* parent)
    : QObject(parent), store_(store), context_(std::move(context)) {
  for (const json::value& entry : store_.load())
    if (std::optional<SmartPlaylist> playlist = SmartPlaylist::fromJson(entry)) playlists_.append(*playlist);
  if (store_.seeded()) return;
  store_.setSeeded();
  if (!playlists_.isEmpty()) return;
  const qint64 first = store_.nextId();
  playlists_ = starters(first);
  store_.setNextId(first + 4);
  persist();
}

QList<SmartPlaylist> SmartPlaylistsController::starters(qint64 first) {
  const auto words = appWords();
  auto rule = [](SmartField field, SmartOp op, const char* value) {
    return SmartRule{field, op, QString::fromLatin1(value)};
  };
  return {
      {first, withoutWordJoiners(words->smRecentlyAdded), {rule(SmartField::added, SmartOp::inLastDays, "30")}, true,
       SmartSort::added, 100},
      {first + 1, withoutWordJoiners(words->awNeverPlayed), {rule(SmartField::plays, SmartOp::atMost, "0")}, true,
       SmartSort::added, std::nullopt},
      {first + 2,
       withoutWordJoiners(words->awHeavyRotation),
       {rule(SmartField::lastPlayed, SmartOp::inLastDays, "90"), rule(SmartField::plays, SmartOp::atLeast, "3")},
       true,
       SmartSort::plays,
       50},
      {first + 3,
       withoutWordJoiners(words->awForgottenFavorites),
       {rule(SmartField::liked, SmartOp::is_, "true"), rule(SmartField::lastPlayed, SmartOp::notInLastDays, "60")},
       true,
       SmartSort::lastPlayed,
       std::nullopt},
  };
}

std::optional<SmartPlaylist> SmartPlaylistsController::byId(qint64 id) const {
  for (const SmartPlaylist& playlist : playlists_)
    if (playlist.id == id) return playlist;
  return std::nullopt;
}

SmartPlaylist SmartPlaylistsController::create() {
  const qint64 id = store_.nextId();
  store_.setNextId(id + 1);
  const SmartPlaylist playlist{id, withoutWordJoiners(appWords()->awSmartPlaylist),
                               {SmartRule{SmartField::liked, SmartOp::is_, u"true"_s}}};
  playlists_.append(playlist);
  persist();
  emit changed();
  return playlist;
}

void SmartPlaylistsController::update(const SmartPlaylist& playlist) {
  QList<SmartPlaylist> next = playlists_;
  for (SmartPlaylist& entry : next)
    if (entry.id == playlist.id) entry = playlist;
  playlists_ = std::move(next);
  persist();
  emit changed();
}

void SmartPlaylistsController::remove(qint64 id) {
  QList<SmartPlaylist> next = playlists_;
  next.removeIf([id](const SmartPlaylist& entry) { return entry.id == id; });
  playlists_ = std::move(next);
  lastGood_.remove(id);
  persist();
  emit changed();
}

TrackList SmartPlaylistsController::resolve(const SmartPlaylist& playlist, const TrackList& tracks) {
  if (!playlist.readable()) return lastGood_.value(playlist.id);
  TrackList songs = evaluateSmart(playlist, tracks, context_ ? context_() : SmartContext{QDateTime::currentDateTime()});
  lastGood_.insert(playlist.id, songs);
  return songs;
}

void SmartPlaylistsController::persist() {
  json::array list;
  list.reserve(std::size_t(playlists_.size()));
  for (const SmartPlaylist& playlist : playlists_) list.push_back(playlist.toJson());
  store_.save(list);
}

}  // namespace pylo
