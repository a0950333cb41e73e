#pragma once

#include <QString>
#include <memory>

namespace pylo {

struct Host;
class JellyfinController;
class LibraryController;
class MediaSourceRegistry;
class PlayerController;
class Preferences;
class SecretStore;
class SettingsStore;
class SubsonicController;
class TrackMemory;

// The two media-server accounts, their sources in the registry (Subsonic before Jellyfin), the
// songs they bring into the library and the Jellyfin play reports.
struct MediaServersWiring {
  std::unique_ptr<SubsonicController> subsonic;
  std::unique_ptr<JellyfinController> jellyfin;

  MediaServersWiring();
  ~MediaServersWiring();

  // `secrets` none: no account can be kept. Starts reading the saved accounts.
  static std::unique_ptr<MediaServersWiring> wire(const Host& host, MediaSourceRegistry& registry,
                                                  SecretStore* secrets, Preferences& preferences,
                                                  TrackMemory& memory);

  // The servers' songs join the library on every change of their lists.
  void joinLibrary(LibraryController& library);
  // The player's changes, position and ends reach the Jellyfin reporter; private listening
  // reports no track, which stops an open report.
  void reportPlayback(PlayerController& player, SettingsStore& settings);
};

}  // namespace pylo
