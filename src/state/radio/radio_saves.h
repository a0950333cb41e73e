#pragma once

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"

namespace pylo {

class LibrarySettings;
class PlaylistResolver;
class PlaylistsController;
class RadioController;
class TrackMemory;

enum class HeardOutcome { noTitle, nothingBefore, notFound, saved, alreadySaved, gone };

// How saving a song heard on the radio ended; `playlist` is the saves playlist's name when
// the song was saved or already there.
struct HeardSave {
  HeardOutcome outcome = HeardOutcome::notFound;
  QString line;
  QString title;
  qint64 playlistId = 0;
  QString playlist;
};

struct RadioSavesInputs {
  RadioController* radio = nullptr;
  PlaylistsController* playlists = nullptr;
  PlaylistResolver* resolver = nullptr;
  LibrarySettings* settings = nullptr;
  TrackMemory* memory = nullptr;
  std::function<TrackList()> libraryTracks;
  std::function<TrackPtr(const QString& id)> trackFor;
  // The saves playlist's name when it is made.
  QString playlistName;
  // Told before the catalogue is asked, with the line looked for.
  std::function<void(const QString& line)> looking;
  // Asked after the catalogue answered; false ends the save quietly.
  std::function<bool()> stillShown;
};

// Saves the song the station says is on air (or the one before it) into the radio saves
// playlist, made on first use: from the library when it has it, else a catalogue preview.
QCoro::Task<HeardSave> saveHeard(RadioSavesInputs inputs, bool previous);

}  // namespace pylo
