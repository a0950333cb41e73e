#pragma once

#include <functional>

#include <qcoro/qcorotask.h>

#include "playback/media_player.h"
#include "playback/playback_handler.h"
#include "playback/ready_gate.h"

namespace pylo {

// Play and pause on the media player as the handler's requests reach it. Every play, pause and
// stop takes a new play turn and the newest one wins after any wait: a play during a pause's
// fade-out calls the pause off, and a play asked for during start-up waits for the ready gate
// unless a later request came meanwhile. A live stream is stopped, not paused, and reopened.
class SessionTransport {
 public:
  // `hooks` is the handler whose controller hooks the transport calls.
  SessionTransport(MediaPlayer& player, const PlaybackHandler& hooks, std::function<bool()> isLive,
                   std::function<void()> refreshControls);

  QCoro::Task<PlayerResult> resume();
  // Starts the player without taking a play turn; a failed start is logged, not raised.
  QCoro::Task<PlayerResult> playEngine();
  QCoro::Task<> pause(bool fade);
  // A stop takes a turn that counts as a pause; the stream is no longer live-stopped.
  void noteStop();
  // A jump that plays calls off a pause that is still fading out.
  void callOffPauseFade();
  void forgetLiveStop() { liveStopped_ = false; }
  void setReady(Done gate) { ready_.set(std::move(gate)); }

  int playTurn() const { return playTurn_; }
  bool pauseRequested() const { return pauseRequested_; }
  bool liveStopped() const { return liveStopped_; }

 private:
  // Whether a start may go on once the ready gate opened.
  QCoro::Task<bool> startStands();

  MediaPlayer& player_;
  const PlaybackHandler& hooks_;
  std::function<bool()> isLive_;
  std::function<void()> refreshControls_;
  ReadyGate ready_;
  int playTurn_ = 0;
  bool pauseRequested_ = false;
  int pauseFades_ = 0;
  // A pause stopped a live stream instead of pausing it.
  bool liveStopped_ = false;
};

}  // namespace pylo
