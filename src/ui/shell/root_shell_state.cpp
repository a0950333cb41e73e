#include "ui/shell/root_shell_state.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>

#include "core/startup/app_locale.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/selection_controller.h"
#include "state/playlists/playlist_relinker.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/shell/app_scope.h"
#include "ui/shell/now_playing_motion.h"
#include "ui/shell/shell_back.h"
#include "ui/shell/shell_lifecycle.h"
#include "ui/shell/shell_pages.h"

namespace pylo {
namespace {

// The mini player names its cover image.
QQuickItem* findCover(QQuickItem* card) {
  if (!card) return nullptr;
  for (QQuickItem* child : card->childItems()) {
    if (child->objectName() == QLatin1String("miniPlayerCover")) return child;
    if (QQuickItem* found = findCover(child)) return found;
  }
  return nullptr;
}

}  // namespace

RootShellState::RootShellState(QQuickItem* parent) : QQuickItem(parent) { layout_ = ShellLayout::of(0, AppScreen::home); }

RootShellState::~RootShellState() = default;

NavController* RootShellState::nav() const { return services_ ? &services_->nav() : nullptr; }

void RootShellState::componentComplete() {
  QQuickItem::componentComplete();
  attach();
}

void RootShellState::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (!isComponentComplete()) return;
  if (change == ItemParentHasChanged && value.item && !services_) attach();
  if (change == ItemSceneChange) listenForKeys();
}

void RootShellState::attach() {
  AppServices* services = AppScope::of(this);
  if (!services || services == services_) return;
  services_ = services;
  NavController& nav = services->nav();
  SelectionController& selection = services->selection();
  back_ = std::make_unique<ShellBackChain>(
      nav, ShellBackHooks{
               .selectionShowing = [&nav, &selection] { return selectionShowing(nav, selection); },
               .clearSelection = [&selection] { selection.clear(); },
               .queueHasEntries = [this] { return queueHasEntries_; },
               .leave = {},
           });
  lifecycle_ = std::make_unique<ShellLifecycle>([services] { services->flushForBackground(); });
  lifecycle_->followApplication();
  // Songs that arrived for placeholders are told in a toast.
  if (ToastQueue* toasts = EngineObjects::find<ToastQueue>(qmlEngine(this))) {
    services->playlistRelinker().announce = [toasts = QPointer<ToastQueue>(toasts)](const QString& text) {
      if (toasts) toasts->show(text);
    };
  }
  connect(&nav, &NavController::changed, this, &RootShellState::noteNav);
  connect(&selection, &SelectionController::changed, this, &RootShellState::noteNav);
  connect(&services->player(), &PlayerController::changed, this, &RootShellState::notePlayer);
  connect(&services->language(), &AppLanguage::changed, this, [this] {
    ++languageRevision_;
    emit languageChanged();
  });
  emit servicesChanged();
  notePlayer();
  noteNav();
  listenForKeys();
}

void RootShellState::listenForKeys() {
  keys_.reset();
  if (lifecycle_) lifecycle_->followWindow(window());
  if (!back_ || !window()) return;
  keys_ = std::make_unique<ShellBackKeys>(*window(), *back_, [this] { return panelOpen_; });
}

void RootShellState::setWindowWidth(double width) {
  const double value = std::isfinite(width) ? width : 0;
  if (value == windowWidth_) return;
  windowWidth_ = value;
  relayout();
}

void RootShellState::relayout() {
  const ShellLayout next = ShellLayout::of(windowWidth_, services_ ? services_->nav().screen() : AppScreen::home);
  if (next == layout_) return;
  layout_ = next;
  emit layoutChanged();
}

void RootShellState::noteNav() {
  relayout();
  if (!services_) return;
  const bool shows = services_->nav().miniVisible() && !playlistBarShowing(services_->nav(), services_->selection());
  if (shows == miniShows_) return;
  miniShows_ = shows;
  emit chromeChanged();
}

void RootShellState::notePlayer() {
  if (!services_) return;
  const PlayerController& player = services_->player();
  const bool song = player.currentEntry() && player.currentTrack();
  const bool queued = player.hasQueue();
  if (song == hasSong_ && queued == queueHasEntries_) return;
  hasSong_ = song;
  queueHasEntries_ = queued;
  emit playerChanged();
}

void RootShellState::setPanelOpen(bool open) {
  if (open == panelOpen_) return;
  panelOpen_ = open;
  emit panelOpenChanged();
}

void RootShellState::setNowProgress(double progress) {
  const double value = std::isfinite(progress) ? progress : 0;
  if (value == nowProgress_) return;
  nowProgress_ = value;
  emit nowProgressChanged();
}

void RootShellState::setNowOrigin(QQuickItem* origin) {
  if (origin == nowOrigin_) return;
  nowOrigin_ = origin;
  emit nowOriginChanged();
}

QQuickItem* RootShellState::originCard() const {
  if (layout_.desktop) return nullptr;
  if (laidOut(nowOrigin_)) return nowOrigin_;
  return sources_.showing();
}

QQuickItem* RootShellState::originCover() const {
  if (layout_.desktop) return nullptr;
  QQuickItem* miniCover = findCover(nowOrigin_);
  if (laidOut(nowOrigin_) && laidOut(miniCover)) return miniCover;
  NowPlayingSource* source = sources_.showing();
  return source ? source->cover() : nullptr;
}

double RootShellState::miniGroupOpacity() const { return NowPlayingMotion::chromeOpacity(nowProgress_); }

double RootShellState::barSlide() const { return NowPlayingMotion::chromeSlide(nowProgress_, 1); }

bool RootShellState::keyboardBack() { return back_ && back_->keyboardBack(); }

bool RootShellState::keyboardClose() { return back_ && back_->keyboardClose(); }

void RootShellState::handleSystemBack() {
  if (back_) back_->handleSystemBack();
}

QUrl RootShellState::pageSource(const QString& screen) const {
  return ShellPages::sourceFor(appScreenNamed(screen).value_or(AppScreen::home));
}

QString RootShellState::plainTitle(QObject* entry, const QString& tab) const {
  const auto* page = qobject_cast<NavEntry*>(entry);
  if (!page) return {};
  return ShellPages::plainTitle(*page, navTabNamed(tab).value_or(NavTab::home),
                                [this](const QString& key) { return text(key); });
}

bool RootShellState::showsPlainPage(const QString& screen) const {
  const std::optional<AppScreen> named = appScreenNamed(screen);
  // The home page holds only its cards so far: it keeps the plain page's title.
  return !named || !ShellPages::built(*named) || *named == AppScreen::home;
}

double RootShellState::pageWidth(const QString& screen, double available) const {
  return pageWidthFor(appScreenNamed(screen).value_or(AppScreen::home), layout_.desktop, available);
}

QString RootShellState::text(const QString& key) const {
  return services_ ? services_->language().words().textOf(key) : L::of().textOf(key);
}

QString RootShellState::tabHint(int position) const {
  return (services_ ? services_->language().words() : L::of()).a11yTabNOfM(position, navTabCount);
}

}  // namespace pylo
