#include "playback/session_transport.h"

#include <QDebug>

namespace pylo {

SessionTransport::SessionTransport(MediaPlayer& player, const PlaybackHandler& hooks,
                                   std::function<bool()> isLive, std::function<void()> refreshControls)
    : player_(player), hooks_(hooks), isLive_(std::move(isLive)), refreshControls_(std::move(refreshControls)) {}

QCoro::Task<bool> SessionTransport::startStands() {
  if (ready_.isOpen()) co_return true;
  const int turn = playTurn_;
  Done gate = ready_.settled();
  co_await gate;
  co_return turn == playTurn_;
}

QCoro::Task<PlayerResult> SessionTransport::resume() {
  ++playTurn_;
  pauseRequested_ = false;
  QCoro::Task<bool> standing = startStands();
  if (!co_await std::move(standing)) co_return PlayerResult();
  if (liveStopped_ && hooks_.onReopenLive) {
    liveStopped_ = false;
    QCoro::Task<bool> reopening = hooks_.onReopenLive();
    co_await std::move(reopening);
    co_return PlayerResult();
  }
  liveStopped_ = false;
  if (hooks_.fadeInForPlay) hooks_.fadeInForPlay();
  if (hooks_.holdsPlay && hooks_.holdsPlay()) co_return PlayerResult();
  QCoro::Task<PlayerResult> playing = player_.play();
  co_return co_await std::move(playing);
}

QCoro::Task<PlayerResult> SessionTransport::playEngine() {
  QCoro::Task<bool> standing = startStands();
  if (!co_await std::move(standing)) co_return PlayerResult();
  QCoro::Task<PlayerResult> playing = player_.play();
  const PlayerResult started = co_await std::move(playing);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
  co_return PlayerResult(started);
}

QCoro::Task<> SessionTransport::pause(bool fade) {
  const int turn = ++playTurn_;
  pauseRequested_ = true;
  if (fade && hooks_.fadeOutForPause && player_.playing()) {
    ++pauseFades_;
    Done fading = hooks_.fadeOutForPause();
    co_await fading;
    --pauseFades_;
    if (playTurn_ != turn) co_return;
  }
  if (isLive_ && isLive_()) {
    // A live stream is not held paused: it would play stale audio on resume.
    liveStopped_ = true;
    player_.stop();
    if (refreshControls_) refreshControls_();
  } else {
    player_.pause();
  }
  if (playTurn_ == turn && hooks_.pauseLanded) hooks_.pauseLanded();
}

void SessionTransport::noteStop() {
  ++playTurn_;
  pauseRequested_ = true;
  liveStopped_ = false;
}

void SessionTransport::callOffPauseFade() {
  if (pauseFades_ == 0) return;
  ++playTurn_;
  pauseRequested_ = false;
  if (hooks_.fadeInForPlay) hooks_.fadeInForPlay();
}

}  // namespace pylo
