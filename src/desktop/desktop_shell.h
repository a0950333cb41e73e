#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "desktop/tray_menu.h"

namespace pylo {

class TrayIcon;
class WindowControl;
class WindowPlaceStore;

// What the shell knows of the player, the likes, the settings and the navigation. The
// system's media keys are the media controls' (MPRIS), so the shell claims none itself.
struct DesktopShellHooks {
  std::function<bool()> isPlaying;
  std::function<bool()> keepPlayingOnClose;
  std::function<std::optional<NowPlayingWords>()> nowPlaying;
  std::function<std::optional<bool>()> likeState;
  std::function<QCoro::Task<>()> toggleLike;
  std::function<bool()> shuffled;
  std::function<QCoro::Task<>()> toggleShuffle;
  std::function<RepeatSetting()> repeat;
  std::function<QCoro::Task<>(RepeatSetting)> setRepeat;
  std::function<QCoro::Task<>()> playPause;
  std::function<QCoro::Task<>()> next;
  std::function<QCoro::Task<>()> previous;
  std::function<void()> openSettings;
  // Ends the event loop once the window is gone.
  std::function<void()> exitProcess;
};

// The one owner of the main window and the notification-area icon: keeps the title, the
// icon's tooltip and menu in step with what plays, runs the menu's commands, hides the window
// on close while the user wants playback to go on, quits in a fixed order, switches full
// screen and saves the window's place. Without an icon there is nothing to come back from,
// so closing quits.
class DesktopShell : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
  Q_PROPERTY(bool trayUp READ trayUp NOTIFY trayUpChanged)
 public:
  // `tray` may be none where the program has no notification area at all.
  DesktopShell(DesktopShellHooks hooks, WindowPlaceStore& places, WindowControl& window, TrayIcon* tray,
               bool wayland, TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~DesktopShell() override;

  // Asked on a close while set: true keeps playing (hides), false quits, none does nothing.
  std::function<QCoro::Task<std::optional<bool>>()> closeNotice;
  // Waited for, at most 4 s, before the process exits.
  std::function<QCoro::Task<>()> beforeExit;

  void start();
  void refresh();
  void setWords(const TrayWords& words);
  void show();
  QCoro::Task<> quit();
  QCoro::Task<> exitRequested();
  bool closeOnlyHides() const;
  void toggleFullScreen();
  void leaveFullScreen();
  void runMenuKey(const QString& key);

  bool fullScreen() const { return fullScreen_; }
  bool trayUp() const { return trayUp_; }

  static constexpr std::chrono::milliseconds placeDelay{500};
  static constexpr std::chrono::milliseconds exitDeadline{4000};

 signals:
  void fullScreenChanged();
  void trayUpChanged();

 private:
  void onWindowEvent(const QString& name);
  QCoro::Task<> onWindowClose();
  QCoro::Task<> closeSteps();
  void onTrayPressed(bool primary);
  QCoro::Task<> runThenRefresh(std::function<QCoro::Task<>()> command);
  QCoro::Task<> runSetRepeat(RepeatSetting mode);
  QCoro::Task<> waitBeforeExit();
  void schedulePlaceSave();
  QCoro::Task<> savePlace();
  QCoro::Task<> flushPlace();
  void hide();
  void setFullScreen(std::optional<bool> target);
  void publishFullScreen(bool on);
  void dispose();

  DesktopShellHooks hooks_;
  WindowPlaceStore& places_;
  WindowControl& window_;
  TrayIcon* tray_;
  const bool wayland_;
  TimerSource& timers_;
  std::optional<TrayWords> words_;
  bool started_ = false;
  bool trayUp_ = false;
  bool visible_ = false;
  bool quitting_ = false;
  bool closing_ = false;
  bool closeIntercepted_ = false;
  bool fullScreen_ = false;
  std::optional<QString> lastLine_;
  std::optional<TrayMenuState> lastMenu_;
  std::unique_ptr<PendingTimer> placeTimer_;
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace pylo
