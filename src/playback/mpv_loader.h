#pragma once

#include <QUrl>
#include <optional>

#include "playback/mpv_session.h"
#include "playback/queue_handler.h"

namespace pylo {

// The one way a source reaches mpv, whether it is loaded to play now or queued to follow the
// playing one: its address and its request headers are checked here first.
class MpvLoader {
 public:
  explicit MpvLoader(MpvSession& mpv) : mpv_(mpv) {}

  // True for a local file or an http(s) address; nothing else reaches mpv.
  static bool isAllowedAddress(const QUrl& uri);
  // Why `source` may not reach mpv; none when it may.
  static std::optional<PlayerError> refusal(const PlayableSource& source);

  // Hands the source to mpv, in place of what plays (`replace`) or after it; gives its entry id.
  Expected<qint64, PlayerError> append(const PlayableSource& source, std::optional<qint64> startMs,
                                       bool replace);
  // Everything but the playing file leaves mpv's list.
  void clearQueued();

 private:
  MpvSession& mpv_;
};

}  // namespace pylo
