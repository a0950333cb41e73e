#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "ui/menus/track_menu_items.h"

namespace pylo {

struct PyloTextContext;

// One row of the song menu sheet or the edit-song sheet, or a divider between rows.
struct SheetRow {
  // What happens to the sheets once the row's action has started.
  enum class After { close, closeAll, stay };

  QString label;
  QString icon;
  QString action;
  After after = After::close;
  bool danger = false;
  bool accent = false;
  bool chevron = false;
  bool divider = false;

  static SheetRow line() { return {.divider = true}; }
  bool operator==(const SheetRow&) const = default;
};

using SheetRows = QList<SheetRow>;

// What the song menu sheet shows, fixed when it opens.
struct SongMenuLayout {
  bool rating = false;
  SheetRows quick;  // the quick row's actions (label, icon, action)
  bool more = false;
  SheetRows options;
  SheetRows remove;  // the delete row, when there is one
};

SongMenuLayout songMenuLayout(const TrackMenuFacts& facts, const TrackMenuOptions& options);

// The edit-song sheet's rows; those for the note, never-play and pin follow `facts` and are
// built again when they change.
SheetRows editSongRows(const TrackMenuFacts& facts);

// True when the sheet offers the edit-song sheet at all.
bool hasEditGroup(const TrackMenuFacts& facts);

// The quick row stands in one line when every label fits its share of `width` (less 4 px);
// otherwise it wraps. No labels fit trivially.
bool quickRowFits(const QList<double>& labelWidths, double width);
// The labels' widths on one line at the quick row's type (11 px, weight 600).
QList<double> quickLabelWidths(const PyloTextContext& context, const QStringList& labels);

// {label, icon, action, after, danger, accent, chevron, divider} for QML.
QVariantList toVariant(const SheetRows& rows);
QStringList labelsOf(const SheetRows& rows);

}  // namespace pylo
