#pragma once

#include <QString>

#include "domain/shortcuts/shortcut_keys.h"
#include "ui/settings/settings_catalogue.h"

namespace pylo {

class L;
class SettingsController;

// What the catalogue shows beyond the settings controller: the library, the window, the host.
struct SettingsFacts {
  bool systemAccentLive = false;   // the host follows the system's accent live
  bool desktopShell = false;       // the window has the desktop shell (full screen)
  bool fullScreen = false;
  QString fullScreenKey;           // empty when the command has no key
  QString keepPlayingSub;          // where a closed window goes, with the quit key
  QString scanLabel;               // the library's scan line
  int neverPlayCount = 0;
  // The suggestions this build makes, and the songs turned down from them.
  bool suggestions = false;
  int declinedCount = 0;
  bool toolsHistoryOn = false;
  int customTagCount = 0;
  bool folderAsAlbum = false;
  bool motionSystemHeard = false;  // the system reports its own reduce-motion setting
  bool updatesFromSite = false;    // the host is updated from the site, not a store
  bool updateCheck = false;
  ShortcutKeyMap shortcutKeys = defaultShortcutKeys();
  ShortcutOverrides customShortcuts;
  QString version;  // empty until the program's version is read
  bool reports = false;  // the report sheet is there
  // What the host granted the window's glass: the hold's and the material's names.
  QString glassHold = QStringLiteral("off");
  QString glassMaterial = QStringLiteral("none");
  // The output switch, while the build has one: the row's value.
  bool outputs = false;
  QString playOn;
  // The lyrics lookups' switches, while the lyrics are there.
  bool lyrics = false;
  bool autoLyrics = false;
  bool overwriteLyrics = false;
  // Tag filling's switches, while it is there.
  bool tagFill = false;
  bool autoFill = false;
  bool fillComposer = false;
  // Loudness levelling, while the marks controller is there.
  bool loudness = false;
  bool normalize = false;
  bool normalizeAlbum = false;
  // The podcasts row, while podcasts are there: how many shows are followed.
  bool podcasts = false;
  int followedShows = 0;
  // The service keys' rows: shown where the feature is there, saying whether it has its key.
  bool fingerprintKeyRow = false;
  bool fingerprintReady = false;
  bool podcastKeyRow = false;
  bool podcastKeyReady = false;
  // The scrobbling row and the chat presence rows, where their controllers are there.
  bool scrobbling = false;
  QString scrobbleSub;
  bool discord = false;
  bool discordOn = false;
  bool discordHideNames = false;
  QString discordSub;
  QString discordAdvancedSub;
  // The account's "Your devices" row: while another device of the account is listed.
  bool devicesListed = false;
  // The streak reminder's time of day as the locale writes it.
  QString reminderTime;
  // The media servers' rows, while the accounts are there: connected, and how many songs came.
  bool mediaServers = false;
  bool subsonicConnected = false;
  qsizetype subsonicSongs = 0;
  bool jellyfinConnected = false;
  qsizetype jellyfinSongs = 0;
  // The account section, once the account controller is there and settled: a run without a
  // cloud says so; signed out, the sign-in row; signed in, who and what can be done.
  bool account = false;
  bool cloudMissing = false;
  bool canSignIn = false;
  // Google's sign-in is there: the sign-in row names it, else Apple's.
  bool canSignInWithGoogle = false;
  bool canSignInWithApple = false;
  bool signingIn = false;
  bool signedIn = false;
  QString accountName;
  QString accountEmail;
  // Signed in: the provider to link, and the Drive account of a user without Google sign-in.
  bool linkApple = false;
  bool linkGoogle = false;
  bool connectDrive = false;
  QString driveAccount;
  bool gatheringData = false;
};

// The transparent-window row's subtitle for what the host granted: a hold first, then the
// material; names it does not know read as no glass.
QString glassStatusLine(const L& words, const QString& hold, const QString& material);

// The key of a shortcut command's row: "shortcut." and the command's name.
QString shortcutRowKey(ShortcutCommand command);
std::optional<ShortcutCommand> shortcutOfRow(const QString& key);

// The settings catalogue of this build in the catalogue's language: the sections of the
// features there are, each with the rows of its settings; a section without rows is left out.
SettingsCatalogue settingsCatalogue(const L& words, const SettingsController& settings, const SettingsFacts& facts);

// The crossfade row's words and the stepper's state for a length in seconds.
struct CrossfadeWords {
  QString subtitle;
  QString value;
  bool shorterDim = false;
  bool longerDim = false;
};
CrossfadeWords crossfadeWords(const L& words, int seconds);

}  // namespace pylo
