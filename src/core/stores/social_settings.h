#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The keys of privacy, sharing with friends, connected services and podcasts.
class SocialSettings {
 public:
  explicit SocialSettings(Preferences& preferences) : prefs_(&preferences) {}

  // Privacy and social
  bool privateListening() const;
  QCoro::Task<> setPrivateListening(bool value);
  bool sharePresence() const;
  // The stored text whatever it is; when absent it follows the older presence switch.
  QString historyShare() const;
  QCoro::Task<> setHistoryShare(const QString& value);
  // "nobody" only for exactly that text, else "friends".
  QString listenAlongAsk() const;
  QCoro::Task<> setListenAlongAsk(const QString& value);

  // Connected services and podcasts
  bool discordOn() const;
  QCoro::Task<> setDiscordOn(bool value);
  bool discordHideNames() const;
  QCoro::Task<> setDiscordHideNames(bool value);
  QString discordAppId() const;
  QCoro::Task<> setDiscordAppId(const QString& value);
  bool podcastWifiOnly() const;
  QCoro::Task<> setPodcastWifiOnly(bool value);
  QCoro::Task<> setLastPodcastFeed(const QString& value);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
