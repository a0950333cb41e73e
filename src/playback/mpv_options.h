#pragma once

#include <QString>

struct mpv_handle;

namespace pylo {

struct MediaPlayerOptions {
  // mpv's audio output; empty leaves mpv's own list of outputs, "null" in tests.
  QString audioOutput;
  // Every source is prepared as soon as it is next; without it only the current one.
  bool gapless = true;
  // Where the "pcm" output writes the rendered sound; only tests set it.
  QString pcmFile;
};

// Sets up a new handle, before it starts, to play audio only and nothing of the user's own
// mpv configuration; an option mpv refuses is logged.
void applyMpvOptions(mpv_handle* mpv, const MediaPlayerOptions& options);

}  // namespace pylo
