#include "domain/legal/legal_documents.h"

namespace pylo {
namespace {

LegalBlock H(const char* text) { return {QString::fromUtf8(text), true, false}; }
LegalBlock P(const char* text) { return {QString::fromUtf8(text), false, false}; }
LegalBlock B(const char* text) { return {QString::fromUtf8(text), false, true}; }

}  // namespace

std::optional<QUrl> LegalDocument::webUrl(const QUrl& site) const {
  if (!path) return std::nullopt;
  QString base = site.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
  while (base.endsWith(u'/')) base.chop(1);
  return QUrl(base + *path);
}

LegalDocument privacyPolicyFor() {
  return {
      QStringLiteral("Privacy policy"),
      QStringLiteral("Last updated 7 November 2026"),
      {
          P("This policy is written by the person who makes Pylo, working alone as Tessaline. It says what the app keeps, where, and why."),
          P("Everything stays on your device unless you sign in and use a feature that needs to keep something elsewhere. Signing in is optional: the player works fully without an account."),
          H("What stays on your phone"),
          P("These live only on the device you use Pylo on:"),
          B("your music files, with their tags, artwork and lyrics;"),
          B("your playlists, likes, pins, ratings, notes and the never-play list;"),
          B("your listening history and statistics;"),
          B("your settings, themes and equalizer presets;"),
          B("the library tools history, when you turn it on."),
          P("Files you pick in the web app are read in your browser and never leave it."),
          P("Sync and backup copy some of this to your own cloud drive or to a file you choose. Nobody else can read those copies."),
          H("If you sign in"),
          P("Signing in goes through the app's cloud back end, with Google or with Apple. Google gives your name, e-mail address and picture; Apple gives an e-mail address, which may be a private relay address, and a name only if you share it."),
          P("You can link the other provider later, so that either one signs you in to the same account."),
          P("Under your account the back end keeps only what the features you use need:"),
          B("your public profile: handle, name, status, bio and avatar;"),
          B("the playlists you publish or share;"),
          B("your friends and the people you block;"),
          B("your presence, when you let friends see what you are playing;"),
          B("short listening summaries for the leaderboard, when you take part;"),
          B("the devices you signed in on, for hand-off between them;"),
          B("friend requests, messages and reactions you exchange;"),
          B("the opt-in list of songs you own, used to find songs in common, deleted 45 days after it was last refreshed;"),
          B("the listening sessions you host or join, with their chat and requests;"),
          B("listen-along requests and the links you make for them;"),
          B("listen links you share;"),
          B("the reports you make about other users;"),
          B("the developer reports you send, with what you chose to attach;"),
          B("the link to the messaging bot, if you connect it;"),
          B("notification tokens, so your devices can be told about requests."),
          P("If you turn on the public web profile, your handle, name, avatar and what you chose to show can be seen by anyone with the link."),
          P("Every one of these can be turned off in settings, and all of it is deleted with your account."),
          H("Songs you back up"),
          P("Songs you back up go to a folder in your own cloud drive. Pylo asks only for the narrow permission that lets it see the files it made itself."),
          P("I cannot see your drive, and nothing in it passes through my servers."),
          P("Songs backed up by older versions of Pylo to the app's cloud storage stay there until you delete them or your account."),
          H("Songs that pass through my servers"),
          P("Three features copy audio to the app's cloud storage for a while:"),
          B("the song playing in a listening session you host, kept while the session runs;"),
          B("a song you send to a friend, kept for seven days;"),
          B("a file you send to the messaging bot, kept for up to seven days."),
          H("Things the app looks up online"),
          P("Some features ask outside services for information. Each lookup carries only the words or data of the lookup and, as every connection does, your IP address:"),
          B("the music catalogue, for previews, discovery and covers: the search words;"),
          B("the lyrics service: the song's title, artist, album and length;"),
          B("the open music metadata service: the song's tags or a recording id;"),
          B("the fingerprint service: a fingerprint of the song's sound and its length;"),
          B("the podcast directories: your search words;"),
          B("podcast hosts: the request for the feed or episode you follow;"),
          B("the radio directory: your search words and filters;"),
          B("radio stations: the request for the stream you play;"),
          B("the streaming service, when you connect it: what its features need;"),
          B("your media servers, when you add them: what playing from them needs;"),
          B("the web font repository, when you pick a font: the font's name."),
          P("Crash reports, when they are switched on, carry the error, the app's version and the kind of device, never your music or your files."),
          P("On phones the system's push service delivers notifications, and the phone's store checks for updates."),
          P("None of these services receives anything from me about you."),
          P("Two services are used only when you turn them on:"),
          B("scrobbling, which sends the songs you play to the scrobbling service you connect;"),
          B("chat-app presence on Windows and Linux, which shows what you play in the chat app on the same computer."),
          H("Private listening"),
          P("While private listening is on, nothing is added to your history, nothing is shared with friends and nothing is scrobbled."),
          H("What I don't do"),
          B("No ads and no advertising identifiers."),
          B("No analytics of my own."),
          B("Nothing is sold, to anyone."),
          B("Crash reporting can be switched off in settings."),
          H("Children"),
          P("Pylo is not aimed at children under 13, and I do not knowingly keep data about them."),
          H("Deleting your data"),
          P("Deleting your account in settings removes everything the back end keeps about you, as listed above."),
          P("It also removes the files Pylo made in your cloud drive, unless you choose to keep them."),
          P("Apple accounts ask for one more confirmation, because Apple needs to be told the account is gone."),
          P("Four kinds of data stay after deletion:"),
          B("reports other users made about you, so repeated abuse can still be recognised;"),
          B("reports you made, for the same reason;"),
          B("messages you sent, in your friends' inboxes, shown without your name;"),
          B("backups you saved as files, which are yours and out of my reach."),
          P("Nothing on your device is touched: your music, playlists and history stay."),
          P("If you cannot sign in any more, write to me and I will delete the account after you confirm a one-time code sent to its e-mail address."),
          P("You can download a copy of your account's data from settings at any time."),
          H("How long I keep it"),
          P("Until you delete it, except: seven days for songs handed to friends and files sent to the bot, 30 days for developer reports and their songs, 90 days for crash reports, and user reports as described above."),
          H("Where it's kept"),
          P("Account data is kept by the cloud back end's services: its document database, its authentication and its file storage."),
          P("Backups and synced songs are kept in your own cloud drive."),
          P("The web app keeps its library and settings in your browser's storage, on your computer."),
          H("If this changes"),
          P("When this policy changes, the date at the top changes and the release notes say so."),
      },
      QStringLiteral("/privacy"),
  };
}

LegalDocument termsOfUseFor() {
  return {
      QStringLiteral("Terms of use"),
      QStringLiteral("Last updated 31 October 2026"),
      {
          P("Pylo is made by one person and given to you as it is. These terms are the short version of how it is meant to be used."),
          H("The music is yours, and so is the responsibility"),
          P("Pylo supplies no music and does not check where your files come from. Backups go to your own cloud drive and stay private to you."),
          P("Sharing a playlist shares its titles and artists only. Sending a song to someone or playing it to others hands over a copy, and you must have the right to share it."),
          H("What you may not post or do"),
          P("These rules cover everything you put in front of other people: your handle, name, status, bio and avatar, playlist names, song requests, reactions, and anything said in a session. Do not post or do any of this:"),
          B("sexual content;"),
          B("anything that endangers minors;"),
          B("hate speech;"),
          B("threats and harassment;"),
          B("illegal content, or content you have no right to share;"),
          B("spam, scams and impersonation, including of Pylo or Tessaline;"),
          B("other people's private information;"),
          B("attempts to reach other people's data or parts of the service not meant for you."),
          P("Accounts that do can be removed without notice. That leaves your own device untouched."),
          H("Reporting and blocking"),
          P("Every profile and message can be reported. Reports reach only me, are kept even after either account is deleted, and can lead to a warning, a cleared profile or removal."),
          P("Blocking someone stops their requests, messages and reactions and ends the friendship. The blocked person is not told, and you can undo it in settings."),
          H("Copyright complaints"),
          P("Pylo hosts no catalogue, but files are relayed between people. Send complaints by e-mail to the address in the privacy policy: the copy is removed, and the accounts of repeat offenders are too."),
          H("Podcasts"),
          P("Shows belong to their publishers and come straight from their hosts. Subscribing only reads the public feed."),
          P("Listings come from an open directory; a show removed there is removed here."),
          H("Other people's services"),
          P("The outside services Pylo reaches for you (streaming, the music catalogue, metadata, lyrics, fingerprints, scrobbling, the radio and podcast directories, sign-in providers, chat and messaging apps) have their own terms, and those apply too."),
          P("The video playlist import uses YouTube API Services; using it binds you to YouTube's terms of service."),
          H("No promises I can't keep"),
          P("Pylo comes without warranty of any kind. Keep backups of what matters with backup and restore."),
          P("As far as the law allows, I am not liable for any loss that comes from using it."),
          H("Ending it"),
          P("You can stop at any time and delete your account in settings. If Pylo ends, your music and the files in your drive stay yours."),
          H("Questions"),
          P("Questions about these terms go to me by e-mail, at the address in the privacy policy."),
      },
      std::nullopt,
  };
}

const LegalDocument& privacyPolicy() {
  static const LegalDocument document = privacyPolicyFor();
  return document;
}

const LegalDocument& termsOfUse() {
  static const LegalDocument document = termsOfUseFor();
  return document;
}

const QList<LegalDocument>& legalDocuments() {
  static const QList<LegalDocument> documents = {privacyPolicy(), termsOfUse()};
  return documents;
}

}  // namespace pylo
