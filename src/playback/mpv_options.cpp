#include "playback/mpv_options.h"

#include <QDebug>
#include <utility>

#include <mpv/client.h>

namespace pylo {

void applyMpvOptions(mpv_handle* mpv, const MediaPlayerOptions& options) {
  const std::pair<const char*, const char*> settings[] = {
      // No user configuration, scripts, site helpers or key bindings: mpv plays what we give it.
      {"config", "no"},
      {"load-scripts", "no"},
      {"ytdl", "no"},
      {"input-default-bindings", "no"},
      {"input-vo-keyboard", "no"},
      {"osc", "no"},
      {"load-stats-overlay", "no"},
      {"load-osd-console", "no"},
      {"load-auto-profiles", "no"},
      {"load-unsafe-playlists", "no"},
      // Its messages can hold request headers, so none reach the terminal or our log.
      {"terminal", "no"},
      {"msg-level", "all=no"},
      {"video", "no"},
      {"audio-display", "no"},
      {"idle", "yes"},
      {"keep-open", "no"},
      {"gapless-audio", options.gapless ? "yes" : "weak"},
      {"prefetch-playlist", options.gapless ? "yes" : "no"},
      {"audio-pitch-correction", "no"},
  };
  for (const auto& [name, value] : settings) {
    if (mpv_set_option_string(mpv, name, value) < 0)
      qWarning().noquote() << "Pylo: media player option refused (" << name << ")";
  }
  // Without a named output mpv tries its own list of outputs in turn.
  const QByteArray ao = options.audioOutput.toUtf8();
  if (!ao.isEmpty() && mpv_set_option_string(mpv, "ao", ao.constData()) < 0)
    qWarning().noquote() << "Pylo: media player option refused (ao)";
  if (!options.pcmFile.isEmpty() &&
      mpv_set_option_string(mpv, "ao-pcm-file", options.pcmFile.toUtf8().constData()) < 0)
    qWarning().noquote() << "Pylo: media player option refused (ao-pcm-file)";
}

}  // namespace pylo
