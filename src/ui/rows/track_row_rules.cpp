#include "ui/rows/track_row_rules.h"

#include <algorithm>
#include <cmath>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo {

namespace TrackRowRules {

QString secondLine(const QString& subtitle, const QString& artist, const QString& album) {
  if (!subtitle.isEmpty()) return subtitle;
  if (album.isEmpty()) return artist;
  if (artist.isEmpty()) return album;
  return artist + QStringLiteral(" · ") + album;
}

QString listTime(qint64 durationMs) { return durationMs > 0 ? fmtMs(durationMs) : QString(); }

QString tableTime(qint64 durationMs) { return durationMs > 0 ? fmtMs(durationMs) : QStringLiteral("\u2013"); }

int titleLines(double textScale) { return textScale > 1.3 ? 2 : 1; }

Trailing trailingFor(bool hasTrailing, bool current) {
  if (hasTrailing) return Trailing::given;
  return current ? Trailing::bars : Trailing::time;
}

double listEndPadding(bool hasMore) { return hasMore ? 12 : 24; }

Target moreTarget(double textScale) {
  const double glyph = 16 * textScale;
  return {std::max(40.0, glyph + 24), std::max(44.0, glyph + 28)};
}

TableCells tableCells(double width) {
  const double flexible = std::max(0.0, width - gapCell - likeCell - timeCell - endCell);
  TableCells cells;
  cells.titleWidth = flexible * 5 / 8;
  cells.albumX = cells.titleWidth + gapCell;
  cells.albumWidth = flexible * 3 / 8;
  cells.likeX = cells.albumX + cells.albumWidth;
  cells.timeX = cells.likeX + likeCell;
  cells.endX = cells.timeX + timeCell;
  return cells;
}

MenuTap menuTapFor(bool desktop, bool laidOut) {
  return desktop && laidOut ? MenuTap::contextAtEdge : MenuTap::more;
}

}  // namespace TrackRowRules

QVariantList TrackRowLook::tableCells(double width) {
  const TrackRowRules::TableCells cells = TrackRowRules::tableCells(width);
  return {cells.titleX, cells.titleWidth, cells.albumX, cells.albumWidth, cells.likeX, cells.timeX, cells.endX};
}

QString TrackRowLook::moreLabel(const QString& title) { return L::of().a11yMoreOptionsFor(title); }

}  // namespace pylo
