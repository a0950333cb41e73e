#include "ui/menus/song_menu_rows.h"

#include <QVariantMap>

#include "core/theme/pylo_type.h"
#include "l10n/messages.h"

namespace pylo {

namespace {

SheetRow row(const QString& label, const char* icon, const char* action, SheetRow::After after) {
  return {.label = label, .icon = QString::fromLatin1(icon), .action = QString::fromLatin1(action), .after = after};
}

bool canMove(const TrackMenuFacts& facts) { return facts.moveFiles && facts.allows(TrackAction::moveFile); }

QString afterName(SheetRow::After after) {
  switch (after) {
    case SheetRow::After::close: return QStringLiteral("close");
    case SheetRow::After::closeAll: return QStringLiteral("closeAll");
    case SheetRow::After::stay: return QStringLiteral("stay");
  }
  return {};
}

}  // namespace

bool hasEditGroup(const TrackMenuFacts& facts) {
  for (TrackAction action : {TrackAction::editFileTags, TrackAction::fileDetails, TrackAction::songRecord, TrackAction::pin})
    if (facts.allows(action)) return true;
  return canMove(facts);
}

SongMenuLayout songMenuLayout(const TrackMenuFacts& facts, const TrackMenuOptions& options) {
  const L& l = L::of();
  using After = SheetRow::After;
  SongMenuLayout layout;
  layout.rating = facts.allows(TrackAction::songRecord);

  if (options.queueIndex) layout.quick.append(row(l.sgRemove(), MenuIcons::removeCircle, MenuActions::removeFromQueue, After::close));
  if (facts.allows(TrackAction::queue)) {
    layout.quick.append(row(l.sgNext(), MenuIcons::playNext, MenuActions::playNext, After::close));
    layout.quick.append(row(l.sgQueue(), MenuIcons::addToQueue, MenuActions::addToQueue, After::close));
  }
  // The chooser stands on this sheet, which stays.
  if (facts.allows(TrackAction::playlist))
    layout.quick.append(row(l.sgPlaylist(), MenuIcons::playlist, MenuActions::choosePlaylist, After::stay));
  // Sharing closes the sheets itself once it has gone through.
  if (facts.allows(TrackAction::share)) layout.quick.append(row(l.sgShareShort(), MenuIcons::share, MenuActions::share, After::stay));
  // The services' sheet stands on this one and closes them all when a service is picked.
  if (facts.allows(TrackAction::findElsewhere))
    layout.options.append(row(l.menuHearWholeSong(), MenuIcons::findElsewhere,
                              MenuActions::findElsewhere, After::stay));

  const bool browse = facts.allows(TrackAction::browseLibrary);
  if (browse && !options.hideArtist)
    layout.options.append(row(l.menuGoToArtist(), MenuIcons::artist, MenuActions::openArtist, After::close));
  if (browse && !options.hideAlbum)
    layout.options.append(row(l.menuGoToAlbum(), MenuIcons::album, MenuActions::openAlbum, After::close));
  if (browse && !facts.albumArtist.isEmpty() && facts.albumArtist != facts.artist)
    layout.options.append(row(l.menuGoToAlbumArtist(), MenuIcons::albumArtist, MenuActions::openAlbumArtist, After::close));
  if (facts.allows(TrackAction::fileDetails))
    layout.options.append(row(l.sgDetails(), MenuIcons::details, MenuActions::details, After::close));
  if (facts.allows(TrackAction::poster))
    layout.options.append(row(l.menuDisplayPoster(), MenuIcons::poster, MenuActions::poster, After::close));
  const bool editGroup = hasEditGroup(facts);
  if (editGroup) {
    SheetRow edit = row(l.sgEditSong(), MenuIcons::edit, MenuActions::editSong, After::stay);
    edit.chevron = true;
    layout.options.append(edit);
  }

  const bool remove = facts.allows(TrackAction::deleteFile);
  if (remove) {
    SheetRow deleteRow = row(l.sgDeleteFromDevice(), MenuIcons::trash, MenuActions::remove, After::close);
    deleteRow.danger = true;
    layout.remove.append(deleteRow);
  }
  layout.more = (browse && !(options.hideArtist && options.hideAlbum)) || facts.allows(TrackAction::fileDetails) ||
                editGroup || remove;
  return layout;
}

SheetRows editSongRows(const TrackMenuFacts& facts) {
  const L& l = L::of();
  using After = SheetRow::After;
  SheetRows rows;
  if (facts.allows(TrackAction::editFileTags))
    rows.append(row(l.menuEditTags(), MenuIcons::editTags, MenuActions::editTags, After::closeAll));
  if (facts.canEditTags) {
    rows.append(row(l.menuEditInfo(), MenuIcons::editInfo, MenuActions::editInfo, After::closeAll));
    rows.append(row(l.menuFillDetails(), MenuIcons::fillDetails, MenuActions::fillDetails, After::closeAll));
  }
  if (facts.allows(TrackAction::editLyrics)) {
    rows.append(row(l.menuFindLyrics(), MenuIcons::findLyrics, MenuActions::findLyrics, After::closeAll));
    rows.append(row(l.menuEditLyrics(), MenuIcons::lyrics, MenuActions::editLyrics, After::closeAll));
  }
  if (facts.canEditTags)
    rows.append(row(l.menuChangeArtwork(), MenuIcons::artwork, MenuActions::changeArtwork, After::closeAll));
  if (facts.allows(TrackAction::songRecord)) {
    SheetRow note = facts.hasNote ? row(l.sgEditNote(), MenuIcons::noteFilled, MenuActions::note, After::closeAll)
                                  : row(l.sgAddNote(), MenuIcons::note, MenuActions::note, After::closeAll);
    note.accent = facts.hasNote;
    rows.append(note);
    SheetRow never = facts.neverPlay ? row(l.sgAllowShuffle(), MenuIcons::neverPlayOn, MenuActions::neverPlayOff, After::stay)
                                     : row(l.sgNeverPlay(), MenuIcons::neverPlay, MenuActions::neverPlayOn, After::stay);
    never.accent = facts.neverPlay;
    rows.append(never);
  }
  const bool pin = facts.allows(TrackAction::pin);
  if (pin || canMove(facts)) rows.append(SheetRow::line());
  if (pin) {
    SheetRow pinRow = facts.pinned ? row(l.plUnpin(), MenuIcons::pinned, MenuActions::pin, After::stay)
                                   : row(l.plPin(), MenuIcons::pin, MenuActions::pin, After::stay);
    pinRow.accent = facts.pinned;
    rows.append(pinRow);
  }
  if (canMove(facts)) rows.append(row(l.cmnMoveToFolder(), MenuIcons::move, MenuActions::move, After::closeAll));
  return rows;
}

bool quickRowFits(const QList<double>& labelWidths, double width) {
  if (labelWidths.isEmpty()) return true;
  const double slot = width / labelWidths.size() - 4;
  for (double labelWidth : labelWidths)
    if (labelWidth > slot) return false;
  return true;
}

QList<double> quickLabelWidths(const PyloTextContext& context, const QStringList& labels) {
  PyloTextStyle style;
  style.size = 11;
  style.weight = 600;
  QList<double> widths;
  for (const QString& label : labels) widths.append(PyloType::lineWidth(context, label, style));
  return widths;
}

QVariantList toVariant(const SheetRows& rows) {
  QVariantList list;
  for (const SheetRow& r : rows)
    list.append(QVariantMap{{QStringLiteral("label"), r.label},     {QStringLiteral("icon"), r.icon},
                            {QStringLiteral("action"), r.action},   {QStringLiteral("after"), afterName(r.after)},
                            {QStringLiteral("danger"), r.danger},   {QStringLiteral("accent"), r.accent},
                            {QStringLiteral("chevron"), r.chevron}, {QStringLiteral("divider"), r.divider}});
  return list;
}

QStringList labelsOf(const SheetRows& rows) {
  QStringList labels;
  for (const SheetRow& r : rows) labels.append(r.divider ? QStringLiteral("-") : r.label);
  return labels;
}

}  // namespace pylo
