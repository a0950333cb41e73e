#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "domain/library/pin.h"
#include "domain/library/track.h"
#include "ui/menus/track_menu_items.h"

namespace pylo {

class AppServices;
class PinsController;
class PlaylistsController;
class ToastQueue;
class TrackActionsView;

// What the menus' actions reach: the container, the file actions placed at the shell's root,
// the toasts, the note sheet's opening and the lyrics lookup. Any but the first may be missing.
struct MenuReach {
  AppServices* services = nullptr;
  QPointer<TrackActionsView> files;
  ToastQueue* toasts = nullptr;
  std::function<void(const QString& trackId)> openNote;
  std::function<void(const Track& track)> findLyrics;
};

// Runs the menus' actions by name. Nothing waits for them: each operation reports its own
// failures.
class MenuRunner {
 public:
  explicit MenuRunner(MenuReach reach) : reach_(std::move(reach)) {}

  // An action of one song's menu or sheet; `queueIndex` is the song's place in the queue
  // when the menu was opened from it, `playlistId` the playlist whose page opened it.
  void runTrack(const QString& action, const QString& trackId, std::optional<int> queueIndex = std::nullopt,
                std::optional<qint64> playlistId = std::nullopt) const;
  // An action of a group's menu.
  void runGroup(const QString& action, const QStringList& trackIds, const GroupMenuOptions& options) const;

  // Pins or unpins with a toast whose Undo puts the item back where it stood.
  static void togglePinWithUndo(PinsController& pins, ToastQueue* toasts, PinKind kind, const QString& id);
  // Takes the song's first entry out of the playlist, with a toast whose Undo puts it back there.
  static void removeFromPlaylistWithUndo(PlaylistsController& playlists, ToastQueue* toasts, qint64 playlistId,
                                         const Track& track);

 private:
  MenuReach reach_;
};

}  // namespace pylo
