#pragma once

#include <memory>

#include <QString>

namespace pylo {

class L;

// Every application word that copies the catalogue key of its name, in declaration order.
#define PYLO_APP_WORDS(X) \
  X(awListener) \
  X(awHandleRules) \
  X(awSignInFirst) \
  X(awHandleTaken) \
  X(awSetUpProfileFirst) \
  X(awNameEmpty) \
  X(awGenrePop) \
  X(awGenreRock) \
  X(awGenreJazz) \
  X(awGenreElectronic) \
  X(awGenreHipHop) \
  X(awGenreClassical) \
  X(awGenreAmbient) \
  X(awGenreFolk) \
  X(awGenreIndie) \
  X(awPlaylistNotFound) \
  X(awShareFirst) \
  X(awAddFailed) \
  X(awRemoveFailed) \
  X(awSmartPlaylist) \
  X(smRecentlyAdded) \
  X(awNeverPlayed) \
  X(awHeavyRotation) \
  X(awForgottenFavorites) \
  X(awPickAFriend) \
  X(awSessionEnded) \
  X(awPartyRoundStarted) \
  X(awNoSessionToJoin) \
  X(awSessionHasEnded) \
  X(awScanning) \
  X(awScannedJustNow) \
  X(awDriveBusy) \
  X(awTagsNotEdited) \
  X(awTagsDidNotStick) \
  X(awTagRepairFailed) \
  X(awSessionStartFailed) \
  X(awSessionInviteFailed) \
  X(awSessionJoinFailed) \
  X(awSignInFailed) \
  X(awAppleDeleteCancelled) \
  X(awAppleRevokeFailed) \
  X(awLinkInUse) \
  X(awLinkFailed) \
  X(siUnsupported) \
  X(siPopupBlocked) \
  X(awRequestSendFailed) \
  X(awRequestAcceptFailed) \
  X(awUpdateFailed) \
  X(awSharedPlaylistUpdateFailed) \
  X(awSharingNotChecked) \
  X(awPlaylistUpdateFailed) \
  X(awPlaylistAddFailed) \
  X(awPlaylistRemoveFailed) \
  X(awProfileSaveFailed) \
  X(awSaveFailed) \
  X(awHandleChangeFailed) \
  X(awPhotoUploadFailed) \
  X(awPhotoRemoveFailed) \
  X(greetMorning) \
  X(greetAfternoon) \
  X(greetEvening) \
  X(stToday) \
  X(awThisWeek) \
  X(bkThisMonth) \
  X(bkLastFewMonths) \
  X(bkEarlier) \
  X(libUnknownYear) \
  X(awAndroidOnlyDownloads) \
  X(awFileGone) \
  X(awTagsUnrepairable) \
  X(awTagsRepairFailed) \
  X(awTagsNotRewritable) \
  X(awDriveNoAccess) \
  X(awDriveNeedPermission) \
  X(awDriveNoLocation) \
  X(awUploadCancelled) \
  X(awDownloadCancelled) \
  X(awDriveFull) \
  X(awDrivePermissionExpired) \
  X(awDriveApiOff) \
  X(awDriveRefused) \
  X(awDriveFileGone) \
  X(awMySound) \
  X(awTooManySearches) \
  X(awDirectoryUnreachable) \
  X(awOpmlTitle) \
  X(awUnknown) \
  X(awNotAFeedUrl) \
  X(awFeedTooLarge) \
  X(awNotAFeed) \
  X(awFeedUnreachable) \
  X(awFeedNeedsSignIn) \
  X(awUntitledEpisode) \
  X(awUnknownShow) \
  X(awFriendRequest) \
  X(awNewNotification) \
  X(awSocialChannel) \
  X(awSocialChannelDesc) \
  X(awSomeoneWantsFriends) \
  X(awNonsenseAnswer) \
  X(awStationDirectoryUnreachable) \
  X(awStationDirectoryInsecure) \
  X(awRadioSubtitle) \
  X(commonRadioAlt) \
  X(awTokenRejected) \
  X(awListenBrainzUnreachable) \
  X(awUnknownArtist) \
  X(awUnknownAlbum) \
  X(awShuffleOff) \
  X(awShuffleOn) \
  X(awUnlike) \
  X(awLike) \
  X(awNoGoogleToken) \
  X(awThatsYou) \
  X(awAlreadyFriends) \
  X(awRequestAlreadySent) \
  X(awSomeone) \
  X(awReadingFiles) \
  X(awComparingFiles) \
  X(awTagWriteTimedOut) \
  X(awSongWaitsForRepair) \
  X(awNotAFeedAddress) \
  X(awFeedUnreadable) \
  X(awDownloadUnfinished) \
  X(awTokenNotAccepted) \
  X(awSettingsSaveFailed) \
  X(awNothingSyncedYet) \
  X(awDriveCopyUnreadable) \
  X(awBackupAccountMoved) \
  X(awRestoreOfferGone) \
  X(awRestoreOfferNewer) \
  X(awRestoreOfferWithdrawn) \
  X(awDriveOtherAccount) \
  X(awStartFreshNewer) \
  X(awStartFreshNotOffered) \
  X(awSettingsReadFailed) \
  X(awGrantDriveFirst) \
  X(awCloudFixNothing) \
  X(awCloudFixLeftAsIs) \
  X(awDesktopSignInCancelled) \
  X(awDesktopSignInMismatch) \
  X(awDesktopNoSignInCode) \
  X(awDesktopSignInNotConfigured) \
  X(awDesktopNoBrowser) \
  X(awDesktopSignInTimedOut) \
  X(awDesktopNoAccessToken) \
  X(awSignInPageDone) \
  X(awSignInPageDoneBody) \
  X(awSignInPageTryAgain) \
  X(awGetPylo) \
  X(awMusicOnPylo) \
  X(awOpenedBackupSaved) \
  X(awOpenedPlaylistSaved)

// Fixed texts for code that runs outside the screens (toasts, errors, notifications, fallback
// names). Immutable; replaced as a whole when the language changes.
struct AppWords {
#define PYLO_APP_WORD_MEMBER(name) QString name;
  PYLO_APP_WORDS(PYLO_APP_WORD_MEMBER)
#undef PYLO_APP_WORD_MEMBER
  // The same in every language; no catalogue key.
  QString awGenreRnB = QStringLiteral("R&B");

  static AppWords of(const L& catalogue);
  static const AppWords& english();
};

// The process-wide words, English until the language wiring installs others. Read them at the
// moment of use; never keep the reference.
std::shared_ptr<const AppWords> appWords();
void setAppWords(AppWords words);

}  // namespace pylo
