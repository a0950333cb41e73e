#include "desktop/desktop_wiring.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcessEnvironment>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "desktop/desktop_shell.h"
#include "desktop/karaoke_display.h"
#include "desktop/quick_window_control.h"
#include "desktop/system_tray.h"
#include "desktop/window_place.h"
#include "state/settings/settings_controller.h"
#include "state/update/update_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/lyrics_wiring.h"

namespace pylo {
namespace {

QHash<QString, QString> environmentMap() {
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QHash<QString, QString> map;
  for (const QString& key : environment.keys()) map.insert(key, environment.value(key));
  return map;
}

QCoro::Task<> completed() { co_return; }

QCoro::Task<> flushNow(AppServices* services, Preferences* preferences) {
  if (preferences) preferences->flush();
  co_await services->flushBeforeExit();
}

// Steps the repeat mode along its cycle (off, all, one) until it is the wanted one.
QCoro::Task<> stepRepeatTo(PlayerController& player, RepeatSetting wanted) {
  for (int step = 0; step < 3 && player.repeat() != wanted; ++step) player.cycleRepeat();
  co_return;
}

}  // namespace

DesktopShellHooks playerShellHooks(PlayerController& player, SettingsStore* settings, TrackLikes likes) {
  DesktopShellHooks hooks;
  hooks.isPlaying = [&player] { return player.playing(); };
  hooks.keepPlayingOnClose = [settings] { return settings && settings->keepPlayingOnClose(); };
  hooks.nowPlaying = [&player]() -> std::optional<NowPlayingWords> {
    const TrackPtr track = player.currentTrack();
    if (!track) return std::nullopt;
    return NowPlayingWords{track->title, track->displayArtist()};
  };
  hooks.likeState = [&player, liked = likes.liked]() -> std::optional<bool> {
    const TrackPtr track = player.currentTrack();
    if (!track || !liked) return std::nullopt;
    return liked(*track);
  };
  hooks.toggleLike = [&player, toggle = likes.toggle] {
    if (const TrackPtr track = player.currentTrack(); track && toggle) toggle(*track);
    return completed();
  };
  hooks.shuffled = [&player] { return player.shuffleOn(); };
  hooks.toggleShuffle = [&player] { return player.toggleShuffle(); };
  hooks.repeat = [&player] { return player.repeat(); };
  hooks.setRepeat = [&player](RepeatSetting mode) { return stepRepeatTo(player, mode); };
  hooks.playPause = [&player] { return player.toggle(); };
  hooks.next = [&player] { return player.next(); };
  hooks.previous = [&player] { return player.previous(); };
  hooks.exitProcess = [] { QCoreApplication::exit(0); };
  return hooks;
}

DesktopWiring::DesktopWiring(MediaControlsHooks window, QDBusConnection bus)
    : withoutShell_(std::move(window)), bus_(std::move(bus)) {}

DesktopWiring::~DesktopWiring() {
  mediaControls_.reset();
  shell_.reset();
}

QCoro::Task<> DesktopWiring::prepareWindow(QQuickWindow* window, Preferences& preferences, const Host& host,
                                           ChannelEnd* channels) {
  places_ = std::make_unique<WindowPlaceStore>(preferences);
  window_ = std::make_unique<QuickWindowControl>(window);
  // The first frame has the page colour of the stored look.
  const QColor page = QColor::fromRgba(SettingsController::launchPage(SettingsStore(preferences), Brightness::dark).page);
  wayland_ = co_await prepareDesktopWindow({*window_, *places_, host, channels, environmentMap(), page});
}

AudioServiceStart DesktopWiring::audioServiceStart() {
  return [this](PyloAudioHandler& handler, PlayerController& player) {
    mediaControls_ = publishMediaControls(handler, player, {[this] { raise(); }, [this] { quit(); }}, bus_);
    return mediaControls_ != nullptr;
  };
}

DesktopShell* DesktopWiring::startShell(AppServices& services, std::function<void()> openSettings) {
  if (!window_) return nullptr;
  tray_ = std::make_unique<SystemTray>(QGuiApplication::windowIcon());
  DesktopShellHooks hooks =
      playerShellHooks(services.player(), services.settingsStore(),
                       {[&services](const Track& track) { return services.trackLiked(track); },
                        [&services](const Track& track) { services.toggleTrackLike(track); }});
  hooks.openSettings = std::move(openSettings);
  shell_ = std::make_unique<DesktopShell>(std::move(hooks), *places_, *window_, tray_.get(), wayland_);
  DesktopShell* shell = shell_.get();
  QObject::connect(&services.player(), &PlayerController::changed, shell, &DesktopShell::refresh);
  QObject::connect(services.stores().favorites.get(), &FavoritesController::changed, shell, &DesktopShell::refresh);
  QObject::connect(services.stores().episodeFavorites.get(), &FavoritesController::changed, shell,
                   &DesktopShell::refresh);
  // What waits for the quit: the stores that hold writes back flush at the end of the event
  // loop; the preferences and the listening log go to disk before the window goes.
  Preferences* preferences = services.settingsStore() ? &services.settingsStore()->preferences() : nullptr;
  shell->beforeExit = [services = &services, preferences] { return flushNow(services, preferences); };
  // After an update's hand-off the process ends the way a quit does, so that nothing held back
  // (the window's place among it) is lost.
  services.update().endProcess = [services = &services, held = QPointer<DesktopShell>(shell)] {
    services->flushForBackground();
    if (!held) {
      QCoreApplication::exit(0);
      return;
    }
    QCoro::Task<> quitting = held->quit();
  };
  // Every close of the window goes through the shell, which ends the run itself.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  shell->start();
  holdDisplayForKaraoke(*services.lyrics().karaoke, bus_);
  return shell;
}

void DesktopWiring::raise() {
  if (shell_) {
    shell_->show();
  } else if (withoutShell_.raise) {
    withoutShell_.raise();
  }
}

void DesktopWiring::quit() {
  if (shell_) {
    shell_->quit();
  } else if (withoutShell_.quit) {
    withoutShell_.quit();
  }
}

}  // namespace pylo
