#include "core/text/app_lines.h"

#include "core/text/shared_holder.h"
#include "l10n/lookup.h"

namespace pylo {

namespace {

SharedWords<AppLines>& current() {
  static SharedWords<AppLines> holder(AppLines::english());
  return holder;
}

}  // namespace

AppLines AppLines::of(const L& catalogue) {
  const L l = catalogue;
  AppLines lines;
  lines.syncRequest = [l](const QString& sender, const QString& title) { return l.alSyncRequest(sender, title); };
  lines.syncDone = [l](const QString& sender, const QString& title) { return l.alSyncDone(sender, title); };
  lines.songShared = [l](const QString& sender, const QString& title) { return l.alSongShared(sender, title); };
  lines.telegramFile = [l](const QString& song) { return l.alTelegramFile(song); };
  lines.playlistAdd = [l](const QString& sender, const QString& title, const QString& playlist) { return l.alPlaylistAdd(sender, title, playlist); };
  lines.playlistRemove = [l](const QString& sender, const QString& title, const QString& playlist) { return l.alPlaylistRemove(sender, title, playlist); };
  lines.playlistAddMore = [l](const QString& sender, const QString& title, const QString& playlistName, qint64 more) { return l.alPlaylistAddMore(sender, title, playlistName, more); };
  lines.playlistRemoveMore = [l](const QString& sender, const QString& title, const QString& playlistName, qint64 more) { return l.alPlaylistRemoveMore(sender, title, playlistName, more); };
  lines.sentNotification = [l](const QString& sender) { return l.alSentNotification(sender); };
  lines.newEpisodeOf = [l](const QString& show) { return l.alNewEpisodeOf(show); };
  lines.newEpisodesFrom = [l](qint64 count, const QString& shows) { return l.alNewEpisodesFrom(count, shows); };
  lines.friendRequestFrom = [l](const QString& name, const QString& handle) { return l.alFriendRequestFrom(name, handle); };
  lines.listenTogetherFrom = [l](const QString& name) { return l.alListenTogetherFrom(name); };
  lines.couldNotPlaySkipped = [l](const QString& title) { return l.alCouldNotPlaySkipped(title); };
  lines.browserCannotPlay = [l](const QString& format) { return l.alBrowserCannotPlay(format); };
  lines.browserFolderNeedsOk = [l](const QString& folder) { return l.alBrowserFolderNeedsOk(folder); };
  lines.browserFolderNotOpen = [l](const QString& folder) { return l.alBrowserFolderNotOpen(folder); };
  lines.couldNotPlayStopped = [l](const QString& songTitle) { return l.alCouldNotPlayStopped(songTitle); };
  lines.streamLost = [l](const QString& stationName) { return l.alStreamLost(stationName); };
  lines.castCouldNotPlay = [l](const QString& title, const QString& deviceName) { return l.alCastCouldNotPlay(title, deviceName); };
  lines.castCantPlayHere = [l](const QString& title) { return l.alCastCantPlayHere(title); };
  lines.castPaused = [l](const QString& deviceName) { return l.alCastPaused(deviceName); };
  lines.castLost = [l](const QString& deviceName) { return l.alCastLost(deviceName); };
  lines.castConnectFailed = [l](const QString& deviceName) { return l.alCastConnectFailed(deviceName); };
  lines.castNoRoute = [l](const QString& deviceName) { return l.alCastNoRoute(deviceName); };
  lines.reactionTo = [l](const QString& senderName, const QString& reactionGlyph, const QString& songTitle) { return l.alReactionTo(senderName, reactionGlyph, songTitle); };
  lines.reactedNoSong = [l](const QString& senderName, const QString& reactionGlyph) { return l.alReactedNoSong(senderName, reactionGlyph); };
  lines.moveTargetExists = [l](const QString& fileName) { return l.alMoveTargetExists(fileName); };
  lines.deletingCollection = [l](const QString& group) { return l.alDeletingCollection(group); };
  lines.deleteFailed = [l](const QString& fileName, const QString& errorText) { return l.alDeleteFailed(fileName, errorText); };
  lines.writeRefused = [l](const QString& errorText) { return l.alWriteRefused(errorText); };
  lines.moveFailed = [l](const QString& detail) { return l.alMoveFailed(detail); };
  lines.newPlaylist = [l](const QString& id) { return l.alNewPlaylist(id); };
  lines.queueMix = [l](qint64 number) { return l.alQueueMix(number); };
  lines.importedNamed = [l](const QString& number) { return l.alImportedNamed(number); };
  lines.playlistSongsArrived = [l](qint64 count, const QString& playlistName) { return l.impArrived(count, playlistName); };
  lines.playlistSongsArrivedSeveral = [l](qint64 count) { return l.impArrivedSeveral(count); };
  lines.scannedMinsAgo = [l](qint64 minutes) { return l.alScannedMinsAgo(minutes); };
  lines.scannedHoursAgo = [l](qint64 hours) { return l.alScannedHoursAgo(hours); };
  lines.scanningFound = [l](const QString& found) { return l.alScanningFound(found); };
  lines.gettingFromHost = [l](const QString& title) { return l.alGettingFromHost(title); };
  lines.spotifyConnectedAs = [l](const QString& displayName) { return l.alSpotifyConnectedAs(displayName); };
  lines.downloadedCount = [l](qint64 count) { return l.alDownloadedCount(count); };
  lines.failedTransfers = [l](qint64 count) { return l.alFailedTransfers(count); };
  lines.songsBackedUp = [l](qint64 count) { return l.alSongsBackedUp(count); };
  lines.pickingUpUploads = [l](qint64 count) { return l.alPickingUpUploads(count); };
  lines.pickingUpTransfers = [l](qint64 count) { return l.alPickingUpTransfers(count); };
  lines.becauseYouListenTo = [l](const QString& artist) { return l.alBecauseYouListenTo(artist); };
  lines.songNotInLibrary = [l](const QString& title, const QString& artist) {
    if (title.isEmpty()) return l.toastNotInLibrary();
    return artist.isEmpty() ? l.alTitleNotInLibrary(title) : l.alSongNotInLibrary(title, artist);
  };
  lines.feedAnswered = [l](qint64 status) { return l.alFeedAnswered(status); };
  lines.searchAnswered = [l](qint64 status) { return l.alSearchAnswered(status); };
  lines.directoryAnswered = [l](qint64 status) { return l.alDirectoryAnswered(status); };
  lines.listenBrainzSaid = [l](qint64 status) { return l.alListenBrainzSaid(status); };
  lines.lastFmSaid = [l](qint64 statusCode) { return l.alLastFmSaid(statusCode); };
  lines.lastFmRejected = l.alLastFmRejected();
  lines.lastFmUnreachable = l.alLastFmUnreachable();
  lines.hostAnswered = [l](qint64 status) { return l.alHostAnswered(status); };
  lines.googleRefusedSignIn = [l](const QString& error) { return l.alGoogleRefusedSignIn(error); };
  lines.googleAnsweredUnreadably = [l](qint64 status) { return l.alGoogleAnsweredUnreadably(status); };
  lines.signInExchangeFailed = [l](const QString& error) { return l.alSignInExchangeFailed(error); };
  lines.shareWhenOnline = [l](const QString& playlistName) { return l.alShareWhenOnline(playlistName); };
  lines.sharedNow = [l](const QString& playlistName) { return l.alSharedNow(playlistName); };
  lines.serverSignInLoading = [l](const QString& serverName) { return l.alServerSignInLoading(serverName); };
  lines.songsNotInDrive = [l](qint64 count, const QString& email) {
    return count == 1 ? l.cfNotFoundOne(email) : l.cfNotFound(count, email);
  };
  lines.songsNotInDriveAllow = [l](qint64 count, const QString& email, const QString& otherEmail) {
    return count == 1 ? l.cfNotFoundAllowOne(email, otherEmail) : l.cfNotFoundAllow(count, email, otherEmail);
  };
  lines.songsNotInDriveUnreachable = [l](qint64 count, const QString& email, const QString& otherEmail) {
    return count == 1 ? l.cfNotFoundUnreachableOne(email, otherEmail) : l.cfNotFoundUnreachable(count, email, otherEmail);
  };
  lines.songsNotInDriveComputer = [l](qint64 count, const QString& email) {
    return count == 1 ? l.cfNotFoundComputerOne(email) : l.cfNotFoundComputer(count, email);
  };
  lines.newSongsNeedDrive = [l](const QString& email) { return l.alNewSongsNeedDrive(email); };
  return lines;
}

const AppLines& AppLines::english() {
  static const AppLines lines = AppLines::of(L(l10n::Language::en));
  return lines;
}

std::shared_ptr<const AppLines> appLines() { return current().get(); }

void setAppLines(AppLines lines) { current().set(std::move(lines)); }

}  // namespace pylo
