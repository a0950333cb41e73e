#include "desktop/system_tray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace pylo {

SystemTray::SystemTray(QIcon icon, QObject* parent) : TrayIcon(parent), image_(std::move(icon)) {}

SystemTray::~SystemTray() { remove(); }

std::optional<QString> SystemTray::putUp() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return QStringLiteral("not a widgets application");
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return QStringLiteral("no notification area on this desktop");
  if (image_.isNull()) return QStringLiteral("no icon image");
  icon_ = std::make_unique<QSystemTrayIcon>(image_);
  connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) emit pressed(true);
    if (reason == QSystemTrayIcon::Context) emit pressed(false);
  });
  icon_->show();
  return std::nullopt;
}

void SystemTray::setToolTip(const QString& text) {
  if (icon_) icon_->setToolTip(text);
}

void SystemTray::setMenu(const QList<TrayMenuItem>& items) {
  if (!icon_) return;
  auto menu = std::make_unique<QMenu>();
  fill(*menu, items);
  icon_->setContextMenu(menu.get());
  menu_ = std::move(menu);
}

void SystemTray::fill(QMenu& menu, const QList<TrayMenuItem>& items) {
  for (const TrayMenuItem& item : items) {
    if (item.kind == TrayMenuItem::Kind::separator) {
      menu.addSeparator();
      continue;
    }
    if (item.kind == TrayMenuItem::Kind::submenu) {
      fill(*menu.addMenu(item.label), item.items);
      continue;
    }
    QAction* action = menu.addAction(item.label);
    action->setEnabled(!item.disabled);
    if (item.kind == TrayMenuItem::Kind::checkbox) {
      action->setCheckable(true);
      action->setChecked(item.checked);
    }
    connect(action, &QAction::triggered, this, [this, key = item.key] { emit menuChosen(key); });
  }
}

void SystemTray::remove() {
  if (icon_) icon_->hide();
  icon_.reset();
  menu_.reset();
}

}  // namespace pylo
