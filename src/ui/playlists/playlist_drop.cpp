#include "ui/playlists/playlist_drop.h"

#include <QSet>

#include "l10n/messages.h"

namespace pylo {

PlaylistDropPlan planPlaylistDrop(const TrackList& dropped, const QStringList& existing,
                                  const std::function<bool(const Track&)>& alreadyLiked) {
  PlaylistDropPlan plan;
  QSet<QString> seen(existing.begin(), existing.end());
  for (const TrackPtr& track : dropped) {
    if (!track) continue;
    if (track->sourceId == QStringLiteral("external")) {
      ++plan.notInLibrary;
      continue;
    }
    if (seen.contains(track->id)) continue;
    seen.insert(track->id);
    if (alreadyLiked && alreadyLiked(*track)) continue;
    plan.taken.append(track);
  }
  return plan;
}

QString playlistDropMessage(const L& l, const QString& playlist, const PlaylistDropPlan& plan, int skipped) {
  QString text = plan.taken.isEmpty() ? l.icuAlreadyIn(playlist) : l.icuAddedSongsTo(plan.taken.size(), playlist);
  if (plan.notInLibrary > 0) text += QStringLiteral(" · ") + l.dropNotInLibrary(plan.notInLibrary);
  if (skipped > 0) text += QStringLiteral(" · ") + l.dropSkipped(skipped);
  return text;
}

}  // namespace pylo
