#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/util/timer_source.h"

namespace pylo {

class LibraryController;
class NavController;
class PlayerController;

// The one router of incoming links: shortcut actions, listen links and shared songs, which it
// looks up in the library and plays. Links that need the library wait for it (parked) up to
// 20 s from their first park; a later link takes the place of a parked one.
class DeepLinkHandler : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds parkWindow{20000};
  static constexpr std::chrono::milliseconds retryAfter{21000};

  DeepLinkHandler(LibraryController& library, PlayerController& player, NavController& nav,
                  std::function<void(const QString& name)> shortcut, QStringList siteHosts,
                  TimerSource& timers = TimerSource::system(), std::function<qint64()> nowMs = nullptr);
  ~DeepLinkHandler() override;

  // Starts hearing the library, so that parked links are tried again on its changes.
  void init();
  void open(const QUrl& link);
  // A short message for the screens: shown through `onMessage`, or kept until it is set.
  void say(const QString& text);

  void setOnMessage(std::function<void(const QString&)> receiver);
  void setOnListenLink(std::function<void(const QString& token)> receiver);

  bool parked() const { return pending_.has_value(); }

 private:
  // True when the link was parked.
  bool route(const QUrl& link);
  bool mayWait() const;
  bool expired() const;
  void park(const QUrl& link);
  void clearPending();
  void retryPending();
  bool playSong(const QUrl& link);

  LibraryController& library_;
  PlayerController& player_;
  NavController& nav_;
  std::function<void(const QString&)> shortcut_;
  QStringList siteHosts_;
  TimerSource& timers_;
  std::function<qint64()> nowMs_;
  std::function<void(const QString&)> onMessage_;
  QStringList messages_;
  std::function<void(const QString&)> onListenLink_;
  std::optional<QString> pendingToken_;
  std::optional<QUrl> pending_;
  std::optional<qint64> parkedAtMs_;
  std::unique_ptr<PendingTimer> retry_;
};

}  // namespace pylo
