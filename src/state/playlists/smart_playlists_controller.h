#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include "domain/library/track.h"
#include "domain/playlists/smart_playlist.h"

namespace pylo {

class Preferences;

// "smartPlaylists" (a JSON array of smart playlists, in list order), "smartSeeded" and
// "smartNextId".
class SmartPlaylistStore {
 public:
  explicit SmartPlaylistStore(Preferences& preferences);

  // The stored entries, unexamined; a value that is not a JSON array is set aside and reads
  // as none.
  QList<boost::json::value> load();
  // Not awaited.
  void save(const boost::json::array& list);
  bool seeded() const;
  void setSeeded();
  // 1 when absent.
  qint64 nextId() const;
  void setNextId(qint64 id);

 private:
  Preferences& prefs_;
};

// The smart playlists for the whole run. Every change is written at once and then told
// (`changed`); a fresh install gets the four starters once.
class SmartPlaylistsController : public QObject {
  Q_OBJECT
 public:
  // Gives the listening facts at the moment of the call.
  using ContextProvider = std::function<SmartContext()>;

  SmartPlaylistsController(SmartPlaylistStore& store, ContextProvider context, QObject* parent = nullptr);

  // Named in the language active now.
  static QList<SmartPlaylist> starters(qint64 first);

  const QList<SmartPlaylist>& playlists() const { return playlists_; }
  std::optional<SmartPlaylist> byId(qint64 id) const;

  SmartPlaylist create();
  // An id in no entry changes nothing, and is still written and told.
  void update(const SmartPlaylist& playlist);
  void remove(qint64 id);  // `delete`

  // The songs of the playlist among the tracks, with the facts of this moment. A playlist
  // with rules this build cannot read keeps the songs it last had while it could.
  TrackList resolve(const SmartPlaylist& playlist, const TrackList& tracks);

 signals:
  void changed();

 private:
  void persist();

  SmartPlaylistStore& store_;
  ContextProvider context_;
  QList<SmartPlaylist> playlists_;
  QHash<qint64, TrackList> lastGood_;
};

}  // namespace pylo
