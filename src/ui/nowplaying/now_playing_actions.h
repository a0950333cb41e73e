#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "domain/library/media_source.h"

namespace pylo {

// The actions under the now-playing controls, in the order they stand.
enum class NowSlot { chapters, lyrics, like, speed, sleep, save, trim, upNext };

// What kind of song plays, as far as the action row cares.
struct NowSongKind {
  bool radio = false;
  bool podcast = false;
  TrackActionSet allowed;
};

// The row for a song of this kind.
QList<NowSlot> nowSlotsFor(const NowSongKind& kind);
// The name QML knows a slot by ("like", "upNext"…).
QString nowSlotName(NowSlot slot);
QStringList nowSlotNames(const QList<NowSlot>& row);

// The sleep action's label: the minutes timer's "m:ss", else the songs left, else "Sleep".
QString sleepLabel(std::optional<int> secondsLeft, std::optional<int> tracksLeft);

// The side pane beside the now-playing page needs a desktop window at least 1100 px wide.
bool nowSidePaneFits(bool desktop, double windowWidth);

}  // namespace pylo
