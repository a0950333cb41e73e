#pragma once

#include <memory>

#include <QString>
#include <functional>

namespace pylo {

class L;

// Sentences made from arguments, for code that runs outside the screens. Each member formats
// the catalogue message of the language it was made from; replaced as a whole when the
// language changes, so a sentence already handed out keeps its language.
struct AppLines {
  std::function<QString(const QString& sender, const QString& title)> syncRequest;
  std::function<QString(const QString& sender, const QString& title)> syncDone;
  std::function<QString(const QString& sender, const QString& title)> songShared;
  std::function<QString(const QString& song)> telegramFile;
  std::function<QString(const QString& sender, const QString& title, const QString& playlist)> playlistAdd;
  std::function<QString(const QString& sender, const QString& title, const QString& playlist)> playlistRemove;
  std::function<QString(const QString& sender, const QString& title, const QString& playlistName, qint64 more)> playlistAddMore;
  std::function<QString(const QString& sender, const QString& title, const QString& playlistName, qint64 more)> playlistRemoveMore;
  std::function<QString(const QString& sender)> sentNotification;
  std::function<QString(const QString& show)> newEpisodeOf;
  std::function<QString(qint64 count, const QString& shows)> newEpisodesFrom;
  std::function<QString(const QString& name, const QString& handle)> friendRequestFrom;
  std::function<QString(const QString& name)> listenTogetherFrom;
  std::function<QString(const QString& title)> couldNotPlaySkipped;
  std::function<QString(const QString& format)> browserCannotPlay;
  std::function<QString(const QString& folder)> browserFolderNeedsOk;
  std::function<QString(const QString& folder)> browserFolderNotOpen;
  std::function<QString(const QString& songTitle)> couldNotPlayStopped;
  std::function<QString(const QString& stationName)> streamLost;
  std::function<QString(const QString& title, const QString& deviceName)> castCouldNotPlay;
  std::function<QString(const QString& title)> castCantPlayHere;
  std::function<QString(const QString& deviceName)> castPaused;
  std::function<QString(const QString& deviceName)> castLost;
  std::function<QString(const QString& deviceName)> castConnectFailed;
  std::function<QString(const QString& deviceName)> castNoRoute;
  std::function<QString(const QString& senderName, const QString& reactionGlyph, const QString& songTitle)> reactionTo;
  std::function<QString(const QString& senderName, const QString& reactionGlyph)> reactedNoSong;
  std::function<QString(const QString& fileName)> moveTargetExists;
  std::function<QString(const QString& group)> deletingCollection;
  std::function<QString(const QString& fileName, const QString& errorText)> deleteFailed;
  std::function<QString(const QString& errorText)> writeRefused;
  std::function<QString(const QString& detail)> moveFailed;
  std::function<QString(const QString& id)> newPlaylist;
  std::function<QString(qint64 number)> queueMix;
  std::function<QString(const QString& number)> importedNamed;
  std::function<QString(qint64 count, const QString& playlistName)> playlistSongsArrived;
  std::function<QString(qint64 count)> playlistSongsArrivedSeveral;
  std::function<QString(qint64 minutes)> scannedMinsAgo;
  std::function<QString(qint64 hours)> scannedHoursAgo;
  std::function<QString(const QString& found)> scanningFound;
  std::function<QString(const QString& title)> gettingFromHost;
  std::function<QString(const QString& displayName)> spotifyConnectedAs;
  std::function<QString(qint64 count)> downloadedCount;
  std::function<QString(qint64 count)> failedTransfers;
  std::function<QString(qint64 count)> songsBackedUp;
  std::function<QString(qint64 count)> pickingUpUploads;
  std::function<QString(qint64 count)> pickingUpTransfers;
  std::function<QString(const QString& artist)> becauseYouListenTo;
  std::function<QString(const QString& title, const QString& artist)> songNotInLibrary;
  std::function<QString(qint64 status)> feedAnswered;
  std::function<QString(qint64 status)> searchAnswered;
  std::function<QString(qint64 status)> directoryAnswered;
  std::function<QString(qint64 status)> listenBrainzSaid;
  std::function<QString(qint64 statusCode)> lastFmSaid;
  QString lastFmRejected;
  QString lastFmUnreachable;
  std::function<QString(qint64 status)> hostAnswered;
  std::function<QString(const QString& error)> googleRefusedSignIn;
  std::function<QString(qint64 status)> googleAnsweredUnreadably;
  std::function<QString(const QString& error)> signInExchangeFailed;
  std::function<QString(const QString& playlistName)> shareWhenOnline;
  std::function<QString(const QString& playlistName)> sharedNow;
  std::function<QString(const QString& serverName)> serverSignInLoading;
  std::function<QString(qint64 count, const QString& email)> songsNotInDrive;
  std::function<QString(qint64 count, const QString& email, const QString& otherEmail)> songsNotInDriveAllow;
  std::function<QString(qint64 count, const QString& email, const QString& otherEmail)> songsNotInDriveUnreachable;
  std::function<QString(qint64 count, const QString& email)> songsNotInDriveComputer;
  std::function<QString(const QString& email)> newSongsNeedDrive;

  static AppLines of(const L& catalogue);
  static const AppLines& english();
};

// The process-wide lines, English until the language wiring installs others.
std::shared_ptr<const AppLines> appLines();
void setAppLines(AppLines lines);

}  // namespace pylo
