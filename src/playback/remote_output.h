#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "playback/player_context.h"
#include "playback/remote_switch.h"

namespace pylo {

// How a song that starts is opened on the cast device.
struct RemoteOpen {
  // The local player already stands at the song's place.
  bool alreadyPositioned = false;
  // A jump placed the song at its start.
  bool jumpLanded = false;
  bool fromStart = false;
};

// The hand-over to a cast device: songs open there while it is connected, its failures and
// its going away come back here, and the sleep fade lowers its volume.
class RemoteOutput {
 public:
  static constexpr std::chrono::seconds remoteVolumeReturnDelay{2};
  static constexpr std::chrono::seconds castReloadDeadline{20};

  explicit RemoteOutput(PlayerContext& ctx) : ctx_(ctx) {}

  // Called once by the wiring after the casting controller exists.
  void attach(CastController* cast);
  RemoteSwitch& switcher() { return remote_; }
  // A cast device is connected.
  bool active() const { return remote_.active(); }
  // The player's outputs are wired and a cast device plays them.
  bool sounding() const { return wired_ && remote_.active(); }
  bool playOnOpen() const { return playOnOpen_; }
  bool reloadingAfterCast() const { return reloadingAfterCast_; }

  // The local player's playing flag changed.
  void notePlayingChanged();
  void noteLocalPosition(qint64 positionMs);
  // A song starting while a cast device plays is opened there.
  void openOnRemote(const TrackPtr& track, RemoteOpen how);
  void failed(const QString& trackId, bool unsupported);
  void disconnected(bool wasPlaying, qint64 positionMs, const std::optional<QString>& trackId);
  void fadeVolume(double level);
  void giveBackVolume(std::chrono::milliseconds after = std::chrono::milliseconds(0));
  // Pauses, without a fade, whichever output sounds.
  QCoro::Task<PlayerResult> pauseOutput();
  // Seeks whichever output sounds; the local player at `index` when one is given.
  QCoro::Task<PlayerResult> seekOutput(qint64 positionMs, std::optional<int> index = std::nullopt);

 private:
  void wire();
  void onChanged();
  void onPosition(qint64 positionMs);
  QCoro::Task<> takeBack(std::optional<QString> trackId, qint64 positionMs);
  QCoro::Task<> reloadAfterCast();
  void returnVolume();

  PlayerContext& ctx_;
  RemoteSwitch remote_;
  bool wired_ = false;
  bool casting_ = false;
  bool playing_ = false;
  int failures_ = 0;
  bool playOnOpen_ = false;
  bool reloadingAfterCast_ = false;
  std::optional<double> volumeBefore_;
  std::optional<double> volumeSet_;
  bool volumeTouched_ = false;
  std::unique_ptr<PendingTimer> volumeReturn_;
};

}  // namespace pylo
