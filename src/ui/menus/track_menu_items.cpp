#include "ui/menus/track_menu_items.h"

#include "core/startup/host.h"
#include "data/media/media_ops.h"
#include "domain/library/group_sort.h"
#include "l10n/messages.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"

namespace pylo {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

MenuEntry opening(const QString& label, const char* icon, const char* action) {
  return MenuEntry::item(label + kEllipsis, QString::fromLatin1(icon), QString::fromLatin1(action));
}

MenuEntry plain(const QString& label, const char* icon, const char* action) {
  return MenuEntry::item(label, QString::fromLatin1(icon), QString::fromLatin1(action));
}

MenuEntry pinEntry(bool pinned) {
  const L& l = L::of();
  return pinned ? plain(l.plUnpin(), MenuIcons::pinned, MenuActions::pin)
                : plain(l.plPin(), MenuIcons::pin, MenuActions::pin);
}

MenuEntries rateChildren(const std::optional<int>& stars) {
  const L& l = L::of();
  MenuEntries children;
  for (int n = 1; n <= 5; ++n) {
    const bool ticked = stars == 2 * n;
    MenuEntry entry = MenuEntry::item(l.a11yStars(n), QString::fromLatin1(ticked ? MenuIcons::tick : MenuIcons::rate),
                                      MenuActions::stars(2 * n));
    entry.checked = ticked;
    children.append(entry);
  }
  if (stars) {
    children.append(MenuEntry::divider());
    children.append(plain(l.pcClear(), MenuIcons::rate, MenuActions::clearStars));
  }
  return children;
}

std::optional<qint64> numberAfter(const QString& action, QLatin1String prefix) {
  if (!action.startsWith(prefix)) return std::nullopt;
  bool ok = false;
  const qint64 value = action.mid(prefix.size()).toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<int> smallNumberAfter(const QString& action, QLatin1String prefix) {
  const std::optional<qint64> value = numberAfter(action, prefix);
  return value ? std::optional<int>(int(*value)) : std::nullopt;
}

}  // namespace

QString MenuActions::stars(int halfStars) { return QStringLiteral("stars:%1").arg(halfStars); }
std::optional<int> MenuActions::starsOf(const QString& action) {
  return smallNumberAfter(action, QLatin1String("stars:"));
}
QString MenuActions::leading(int index) { return QStringLiteral("leading:%1").arg(index); }
std::optional<int> MenuActions::leadingOf(const QString& action) {
  return smallNumberAfter(action, QLatin1String("leading:"));
}
QString MenuActions::addToPlaylist(qint64 playlistId) { return QStringLiteral("addToPlaylist:%1").arg(playlistId); }
std::optional<qint64> MenuActions::addToPlaylistOf(const QString& action) {
  return numberAfter(action, QLatin1String("addToPlaylist:"));
}

MenuEntry addToPlaylistSubmenu(const QList<PlaylistChoiceItem>& playlists) {
  const L& l = L::of();
  MenuEntries children;
  for (const PlaylistChoiceItem& playlist : playlists)
    children.append(MenuEntry::item(playlist.name, QString(), MenuActions::addToPlaylist(playlist.id)));
  if (!playlists.isEmpty()) children.append(MenuEntry::divider());
  children.append(MenuEntry::item(l.taNewPlaylist() + kEllipsis, QString::fromLatin1(MenuIcons::newPlaylist),
                                  MenuActions::addToPlaylist(-1)));
  return MenuEntry::submenu(l.commonAddToPlaylist(), QString::fromLatin1(MenuIcons::playlist), children);
}

QList<PlaylistChoiceItem> readPlaylistChoices(const AppServices& services) {
  QList<PlaylistChoiceItem> items;
  for (const Playlist& playlist : services.playlists().playlists()) items.append({playlist.id, playlist.name});
  return items;
}

TrackActionSet offeredActions(TrackActionSet allowed) {
  for (TrackAction absent : {TrackAction::cloudBackup, TrackAction::listenTogether})
    allowed.erase(absent);
  return allowed;
}

QString revealLabel(const Host& host) {
  const L& l = L::of();
  switch (host.platform) {
    case HostPlatform::windows: return l.cmShowInExplorer();
    case HostPlatform::macos: return l.cmShowInFinder();
    default: return l.cmShowInFolder();
  }
}

TrackMenuFacts readTrackFacts(const AppServices& services, const Track& track) {
  TrackMenuFacts facts;
  facts.trackId = track.id;
  facts.album = track.displayAlbum();
  facts.artist = track.displayArtist();
  facts.albumArtist = track.albumArtist;
  facts.albumOwner = albumArtistOf(track);
  facts.actions = offeredActions(services.mediaOps().actionsFor(track));
  facts.canEditTags = facts.allows(TrackAction::editFileTags) && MediaOps::canEditTags(track);
  facts.liked = services.trackLiked(track);
  if (facts.allows(TrackAction::songRecord)) {
    const SongMark mark = services.stores().songMarks->markFor(track.id);
    facts.stars = mark.stars;
    facts.neverPlay = mark.neverPlay;
    facts.hasNote = !mark.note.isEmpty();
  }
  facts.pinned = services.stores().pins->isPinned(PinKind::song, track.id);
  static const Host host = processHost();
  facts.revealFiles = host.revealFiles;
  facts.moveFiles = host.moveFiles;
  facts.revealLabel = revealLabel(host);
  if (facts.allows(TrackAction::playlist)) facts.playlists = readPlaylistChoices(services);
  return facts;
}

MenuEntries trackMenuItems(const TrackMenuFacts& facts, const TrackMenuOptions& options) {
  const L& l = L::of();
  MenuEntries play;
  if (options.queueIndex) play.append(plain(l.sgRemoveFromQueue(), MenuIcons::removeCircle, MenuActions::removeFromQueue));
  if (options.playlistId)
    play.append(plain(l.cmRemoveFromPlaylist(), MenuIcons::removeFromPlaylist, MenuActions::removeFromPlaylist));
  if (facts.allows(TrackAction::findElsewhere))
    play.append(opening(l.menuHearWholeSong(), MenuIcons::findElsewhere, MenuActions::findElsewhere));
  if (facts.allows(TrackAction::queue)) {
    play.append(plain(l.rmPlayNext(), MenuIcons::playNext, MenuActions::playNext));
    play.append(plain(l.commonAddToQueue(), MenuIcons::addToQueue, MenuActions::addToQueue));
  }
  if (facts.allows(TrackAction::playlist)) play.append(addToPlaylistSubmenu(facts.playlists));
  play.append(facts.liked ? plain(l.awUnlike(), MenuIcons::liked, MenuActions::like)
                          : plain(l.npLike(), MenuIcons::notLiked, MenuActions::like));
  if (facts.allows(TrackAction::share)) play.append(opening(l.commonShare(), MenuIcons::share, MenuActions::share));

  MenuEntries browse;
  if (facts.allows(TrackAction::browseLibrary)) {
    if (!options.hideAlbum) browse.append(plain(l.menuGoToAlbum(), MenuIcons::album, MenuActions::openAlbum));
    if (!options.hideArtist) browse.append(plain(l.menuGoToArtist(), MenuIcons::artist, MenuActions::openArtist));
  }

  MenuEntries edit;
  if (facts.canEditTags)
    edit.append(MenuEntry::submenu(l.plEdit(), QString::fromLatin1(MenuIcons::edit),
                                   {opening(l.menuEditInfo(), MenuIcons::editInfo, MenuActions::editInfo),
                                    opening(l.menuChangeArtwork(), MenuIcons::artwork, MenuActions::changeArtwork),
                                    opening(l.menuFillDetails(), MenuIcons::fillDetails, MenuActions::fillDetails)}));
  if (facts.allows(TrackAction::editLyrics))
    edit.append(MenuEntry::submenu(l.lyLyrics(), QString::fromLatin1(MenuIcons::lyrics),
                                   {plain(l.menuFindLyrics(), MenuIcons::findLyrics, MenuActions::findLyrics),
                                    opening(l.menuEditLyrics(), MenuIcons::lyrics, MenuActions::editLyrics)}));
  if (facts.allows(TrackAction::songRecord)) {
    edit.append(MenuEntry::submenu(l.cmRate(), QString::fromLatin1(MenuIcons::rate), rateChildren(facts.stars)));
    edit.append(MenuEntry::check(l.sgNeverPlay(), facts.neverPlay,
                                 QString::fromLatin1(facts.neverPlay ? MenuActions::neverPlayOff : MenuActions::neverPlayOn)));
    edit.append(facts.hasNote ? opening(l.sgEditNote(), MenuIcons::noteFilled, MenuActions::note)
                              : opening(l.sgAddNote(), MenuIcons::note, MenuActions::note));
    edit.append(opening(l.menuEditTags(), MenuIcons::editTags, MenuActions::editTags));
  }
  if (facts.allows(TrackAction::fileDetails)) edit.append(opening(l.sgDetails(), MenuIcons::details, MenuActions::details));
  if (facts.allows(TrackAction::poster))
    edit.append(opening(l.menuDisplayPoster(), MenuIcons::poster, MenuActions::poster));

  MenuEntries manage;
  if (facts.allows(TrackAction::pin)) manage.append(pinEntry(facts.pinned));
  const bool movable = facts.allows(TrackAction::moveFile);
  if (facts.moveFiles && movable) manage.append(opening(l.cmnMoveToFolder(), MenuIcons::move, MenuActions::move));
  if (facts.revealFiles && movable) manage.append(plain(facts.revealLabel, MenuIcons::reveal, MenuActions::reveal));
  if (facts.allows(TrackAction::deleteFile)) {
    MenuEntry remove = plain(l.sgDeleteEllipsis(), MenuIcons::trash, MenuActions::remove);
    remove.danger = true;
    manage.append(remove);
  }
  return joinGroups({play, browse, edit, manage});
}

MenuEntries withLeading(const MenuEntries& leading, const MenuEntries& entries) {
  return joinGroups({leading, entries});
}

MenuEntries groupMenuItems(int trackCount, const GroupMenuOptions& options) {
  if (trackCount <= 0) return {};
  const L& l = L::of();
  MenuEntries play{plain(l.commonPlay(), MenuIcons::play, MenuActions::play),
                   plain(l.commonShuffle(), MenuIcons::shuffle, MenuActions::shuffle),
                   plain(l.rmPlayNext(), MenuIcons::playNext, MenuActions::playNext),
                   plain(l.commonAddToQueue(), MenuIcons::addToQueue, MenuActions::addToQueue),
                   addToPlaylistSubmenu(options.playlists)};
  MenuEntries artist;
  if (!options.artist.isEmpty()) artist.append(plain(l.menuGoToArtist(), MenuIcons::artist, MenuActions::openArtist));
  MenuEntries pin;
  if (options.pin) pin.append(pinEntry(options.pinned));
  return joinGroups({play, artist, pin});
}

}  // namespace pylo
