#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"
#include "playback/queue_model.h"

namespace pylo {

// How one list of queue entries became the next, as the queue's edits make it: one block
// inserted or removed, one row moved, or the differing middle replaced. Rows are compared by
// entry identity, so two entries of the same song stay apart.
struct QueueRowChange {
  enum class Kind { none, inserted, removed, moved, replaced };
  Kind kind = Kind::none;
  // inserted, removed: rows first..last of the list that has them; moved: the row `first` of
  // the old list ends at `to`; replaced: old rows first..last become new rows first..to.
  int first = 0;
  int last = -1;
  int to = -1;

  bool operator==(const QueueRowChange&) const = default;
};

QueueRowChange diffQueueRows(const QList<QueueEntryPtr>& before, const QList<QueueEntryPtr>& after);

// A row's identity: "q", its index and its track id; it stays while the queue is unchanged.
QString queueRowKey(int index, const QString& trackId);

// The queue index that now holds the song: the index itself when it still holds it, else the
// nearest entry of that song (the lower one on a tie); none when no entry holds it.
std::optional<int> queueRowOf(const TrackList& tracks, int index, const QString& trackId);

}  // namespace pylo
