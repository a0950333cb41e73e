#pragma once

#include <QList>
#include <QMetaObject>
#include <chrono>
#include <functional>
#include <list>
#include <memory>

#include "core/channels/method_channel.h"
#include "core/path_keys.h"
#include "core/util/timer_source.h"
#include "domain/library/opened_files.h"

namespace pylo {

struct Host;
class DeepLinkHandler;
class FavoritesController;
class LibraryController;
class NavController;
class PlayerController;

// The deep-link handler with the shortcut actions of "pylo://shortcut/<name>": "shuffle"
// shuffles the library's songs, "liked" the liked ones (nothing when none), "search" goes to
// the search field, "radio" opens the radio page.
std::unique_ptr<DeepLinkHandler> wireDeepLinks(FavoritesController& favorites, LibraryController& library,
                                               NavController& nav, PlayerController& player);

// Files opened with the application, on hosts that hand them over: they play at once, or,
// while the library is still loading or scanning, once it has settled, so that they play as
// the library's own tracks.
class LaunchArrivals {
 public:
  // How long opened files wait for a busy library before they play as they are.
  static constexpr std::chrono::milliseconds settleLimit{20000};

  LaunchArrivals(LibraryController& library, PlayerController& player, PathKeys pathKeys,
                 TimerSource& timers = TimerSource::system());
  ~LaunchArrivals();

  // Whether the library's load has started; a library that onboarding loads later is not
  // waited for. Absent: started.
  std::function<bool()> loadStarted;

  // Listens on the host's open channel, where the host offers opened files and links; links
  // go to `links`. Nothing on a host without them.
  static std::unique_ptr<LaunchArrivals> wire(const Host& host, ChannelEnd& channels, LibraryController& library,
                                              PlayerController& player, TimerSource& timers = TimerSource::system(),
                                              DeepLinkHandler* links = nullptr);

  void playOpened(const QList<OpenedAudio>& files);

 private:
  struct Wait {
    QList<OpenedAudio> files;
    QMetaObject::Connection settled;
    std::unique_ptr<PendingTimer> limit;
    bool over = false;
  };

  bool libraryBusy() const;
  void play(const QList<OpenedAudio>& files);
  void giveUpWaiting(Wait& wait);

  LibraryController& library_;
  PlayerController& player_;
  PathKeys pathKeys_;
  TimerSource& timers_;
  std::unique_ptr<MethodChannel> channel_;
  std::list<Wait> waits_;
};

}  // namespace pylo
