#include "ui/menus/context_menu_host.h"

#include <QDebug>
#include <QQuickWindow>
#include <QTimer>

#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/lyrics_wiring.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"
#include "ui/lyrics/karaoke_view.h"
#include "ui/lyrics/lyrics_menu_lookup.h"

namespace pylo {

ContextMenuHost::ContextMenuHost(QQuickItem* parent) : ServicesItem(parent) {}

ContextMenuHost::~ContextMenuHost() = default;

void ContextMenuHost::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
}

ContextMenuHost* ContextMenuHost::of(const QQuickItem* item) {
  for (const QQuickItem* at = item; at; at = at->parentItem())
    if (auto* host = qobject_cast<ContextMenuHost*>(const_cast<QQuickItem*>(at))) return host;
  if (!item || !item->window()) return nullptr;
  return item->window()->findChild<ContextMenuHost*>();
}

MenuReach ContextMenuHost::reach() {
  MenuReach reach;
  reach.services = services_;
  reach.files = actions_;
  reach.toasts = engine_ ? EngineObjects::find<ToastQueue>(engine_) : nullptr;
  QPointer<ContextMenuHost> self(this);
  reach.openNote = [self](const QString& trackId) {
    if (self) self->showSheet("SongNoteSheet.qml", {{QStringLiteral("trackId"), trackId}});
  };
  if (services_ && engine_ && services_->stores().lyrics) {
    LyricsPanelPorts ports = lyricsPortsOf(*services_, *engine_);
    reach.findLyrics = [ports = std::move(ports)](const Track& track) { QCoro::Task<> finding = findLyricsFor(ports, track); };
  }
  return reach;
}

QQmlComponent* ContextMenuHost::component(const QString& url) {
  if (!engine_) return nullptr;
  QQmlComponent*& made = components_[url];
  if (!made) {
    made = new QQmlComponent(engine_, QUrl(url), this);
    if (made->isError()) qWarning().noquote() << "Pylo: menu not loaded (" + made->errorString().trimmed() + ")";
  }
  return made;
}

int ContextMenuHost::showSheet(const char* file, const QVariantMap& properties, bool sub) {
  SheetStack* sheets = engine_ ? EngineObjects::find<SheetStack>(engine_) : nullptr;
  QQmlComponent* content = component(QStringLiteral("qrc:/qt/qml/Pylo/sheets/") + QLatin1String(file));
  if (!sheets || !content) return 0;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = properties;
  return sub ? sheets->showSubSheet(content, {}, std::move(options)) : sheets->showSheet(content, {}, std::move(options));
}

void ContextMenuHost::present(const MenuEntries& entries, QPointF scenePoint,
                              std::function<void(const QString& action)> run) {
  if (entries.isEmpty()) return;
  QQmlComponent* menuComponent = component(QStringLiteral("qrc:/qt/qml/Pylo/shell/ContextMenu.qml"));
  if (!menuComponent || !menuComponent->isReady()) return;
  const QPointF at = mapFromScene(scenePoint);
  QObject* menu = menuComponent->createWithInitialProperties(
      {{QStringLiteral("entries"), toVariant(entries)}, {QStringLiteral("host"), QVariant::fromValue(this)}},
      qmlContext(this));
  if (!menu) {
    qWarning().noquote() << "Pylo: menu not made (" + menuComponent->errorString().trimmed() + ")";
    return;
  }
  menu->setParent(this);
  menu->setProperty("parent", QVariant::fromValue(static_cast<QQuickItem*>(this)));
  menus_.insert(menu, std::move(run));
  emit openMenusChanged();
  QMetaObject::invokeMethod(menu, "openAt", Q_ARG(QVariant, at.x()), Q_ARG(QVariant, at.y()));
}

void ContextMenuHost::choose(QObject* menu, const QString& action) {
  const auto found = menus_.constFind(menu);
  if (found == menus_.cend() || !found.value()) return;
  // The menu closes after its choice; the action runs once it has.
  const std::function<void(const QString&)> run = found.value();
  QTimer::singleShot(0, this, [run, action] { run(action); });
}

void ContextMenuHost::menuClosed(QObject* menu) {
  if (!menus_.remove(menu)) return;
  emit openMenusChanged();
  menu->deleteLater();
}

}  // namespace pylo
