#pragma once

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "ui/actions/track_actions_view.h"
#include "ui/menus/menu_entry.h"
#include "ui/menus/menu_runner.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The one item at the shell's root where every context menu opens: it outlives the rows that
// ask for menus, and their actions run against it. `actions` are the file actions placed with it.
class ContextMenuHost : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::TrackActionsView* actions MEMBER actions_ NOTIFY actionsChanged)
  Q_PROPERTY(int openMenus READ openMenus NOTIFY openMenusChanged)
 public:
  explicit ContextMenuHost(QQuickItem* parent = nullptr);
  ~ContextMenuHost() override;

  // The host above `item`, else the one in its window; none outside the shell.
  static ContextMenuHost* of(const QQuickItem* item);

  AppServices* services() const { return services_; }
  QQmlEngine* engine() const { return engine_; }
  MenuReach reach();
  int openMenus() const { return menus_.size(); }

  // Shows the entries at a point of the scene. Nothing shows for no entries, and `run` is
  // then never called; otherwise `run` gets the chosen entry's action.
  void present(const MenuEntries& entries, QPointF scenePoint, std::function<void(const QString& action)> run);
  // The sheet of `file` (under the module's sheets/) as a first-level sheet with `properties`.
  int showSheet(const char* file, const QVariantMap& properties, bool sub = false);

  // From the presented menu.
  Q_INVOKABLE void choose(QObject* menu, const QString& action);
  Q_INVOKABLE void menuClosed(QObject* menu);

 signals:
  void actionsChanged();
  void openMenusChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QQmlComponent* component(const QString& url);

  AppServices* services_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  QPointer<TrackActionsView> actions_;
  QHash<QString, QQmlComponent*> components_;
  QHash<QObject*, std::function<void(const QString&)>> menus_;
};

}  // namespace pylo
