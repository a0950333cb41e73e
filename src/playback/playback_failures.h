#pragma once

#include <QSet>
#include <optional>

#include "playback/player_context.h"

namespace pylo {

// Playback errors, recovery and the end of the queue: a streamed song gets a fresh address
// once, a failed song is said and skipped, a station is re-opened once, and at the end of the
// queue autoplay or a rewind to the start follows.
class PlaybackFailures {
 public:
  static constexpr qint64 recoveryMs = 3000;

  explicit PlaybackFailures(PlayerContext& ctx) : ctx_(ctx) {}

  enum class FailureStep { stopped, ended, advanced };

  QCoro::Task<> onPlaybackError();
  // After a song failed: says so, then stops when nothing is left to try, else moves to the
  // next song or ends the queue.
  QCoro::Task<FailureStep> moveOnAfterFailure(const Track& track);
  QCoro::Task<> onQueueCompleted();
  QCoro::Task<bool> reopenLive();
  // A position of the local player: a song that plays on steadily forgives earlier failures.
  void watchForRecovery();
  void noteFailed(const QString& trackId) { failedIds_.insert(trackId); }
  void forgetFailures();
  void forgetRepairs() { repairedIds_.clear(); }
  void onAudioInterruption();
  void onBecomingNoisy();

 private:
  bool nothingLeftToTry() const;
  void sayCouldNotPlay(const Track& track, const QString& message, const QString& kind);
  // A streamed song's address may have expired or moved, or its server must convert it: true
  // when a fresh one took its place.
  QCoro::Task<bool> repairSource(QueueEntryPtr entry);

  PlayerContext& ctx_;
  QSet<QString> failedIds_;
  QSet<QString> repairedIds_;
  std::optional<QString> lostStationId_;
  std::optional<QString> recoveryTrackId_;
  qint64 recoveryFromMs_ = 0;
};

}  // namespace pylo
