#include "ui/nowplaying/now_playing_actions.h"

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "ui/layout/breakpoints.h"

namespace pylo {

QList<NowSlot> nowSlotsFor(const NowSongKind& kind) {
  QList<NowSlot> row;
  if (kind.podcast) {
    row.append(NowSlot::chapters);
  } else if (kind.allowed.contains(TrackAction::editLyrics)) {
    row.append(NowSlot::lyrics);
  }
  row.append(NowSlot::like);
  if (!kind.radio) row.append(NowSlot::speed);
  row.append(NowSlot::sleep);
  if (kind.radio) row.append(NowSlot::save);
  if (kind.allowed.contains(TrackAction::trim)) row.append(NowSlot::trim);
  row.append(NowSlot::upNext);
  return row;
}

QString nowSlotName(NowSlot slot) {
  switch (slot) {
    case NowSlot::chapters: return QStringLiteral("chapters");
    case NowSlot::lyrics: return QStringLiteral("lyrics");
    case NowSlot::like: return QStringLiteral("like");
    case NowSlot::speed: return QStringLiteral("speed");
    case NowSlot::sleep: return QStringLiteral("sleep");
    case NowSlot::save: return QStringLiteral("save");
    case NowSlot::trim: return QStringLiteral("trim");
    case NowSlot::upNext: return QStringLiteral("upNext");
  }
  return {};
}

QStringList nowSlotNames(const QList<NowSlot>& row) {
  QStringList names;
  for (NowSlot slot : row) names.append(nowSlotName(slot));
  return names;
}

QString sleepLabel(std::optional<int> secondsLeft, std::optional<int> tracksLeft) {
  if (secondsLeft) return fmtSeconds(*secondsLeft);
  if (tracksLeft) return L::of().npTracksLeft(*tracksLeft);
  return L::of().npSleep();
}

bool nowSidePaneFits(bool desktop, double windowWidth) {
  return desktop && widthClassFor(windowWidth) == WidthClass::expanded;
}

}  // namespace pylo
