#include "ui/playlists/fill_banner.h"

#include "l10n/messages.h"

namespace pylo {

std::optional<FillBanner> fillBannerFor(const FillRun& run, qint64 playlistId) {
  const bool active = run.activePlaylistId == playlistId;
  if (!active && run.queuedPlaylistId != playlistId) return std::nullopt;
  const L& words = L::of();
  FillBanner banner;
  if (!active) {
    banner.text = words.plStartingFill();
    return banner;
  }
  banner.text = run.stopping ? words.plStopping() : words.plFillingDeezer();
  banner.progress = run.total > 0 ? double(run.done) / double(run.total) : -1;
  banner.progressLine = words.plResolverProgress(run.done, run.total, run.found);
  banner.stoppable = !run.stopping;
  return banner;
}

}  // namespace pylo
