#pragma once

#include <QMetaObject>
#include <QString>
#include <memory>

namespace pylo {

class AcoustIdClient;
class AudioDecoder;
class ChannelEnd;
class LibraryController;
class MediaOps;
class MusicBrainzClient;
class PlayerController;
class SettingsStore;
class TagFillController;
struct ServicesFile;
class TrackFingerprinter;
struct Host;

// The tag fill with its two lookup clients and, where the host decodes audio, the fingerprinter.
// Written files are rescanned and the queue's copies refreshed; every song that becomes current
// is offered to the automatic fill, and the prepared plans of the songs no longer held by the
// player are written. PYLO_MUSICBRAINZ puts another address in place of the metadata service's.
struct TagFillWiring {
  std::unique_ptr<MusicBrainzClient> musicBrainz;
  std::unique_ptr<AcoustIdClient> acoustId;
  std::unique_ptr<AudioDecoder> decoder;
  std::unique_ptr<TrackFingerprinter> fingerprinter;
  std::unique_ptr<TagFillController> controller;
  LibraryController* library = nullptr;
  PlayerController* player = nullptr;
  QMetaObject::Connection playing;
  QString lastCurrent;

  ~TagFillWiring();

  // In the library step; the player comes with the playback step.
  static std::unique_ptr<TagFillWiring> wire(const Host& host, ChannelEnd* channels, MediaOps& media,
                                             SettingsStore& settings, LibraryController& library,
                                             const ServicesFile& services);
  void followPlayer(PlayerController& player);
};

}  // namespace pylo
