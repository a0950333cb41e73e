#pragma once

#include <QIcon>
#include <memory>

#include "desktop/tray_icon.h"

class QMenu;
class QSystemTrayIcon;

namespace pylo {

// The icon in the freedesktop notification area (StatusNotifierItem, or the older tray),
// through Qt's widgets: it needs the program to run a widgets application.
class SystemTray : public TrayIcon {
  Q_OBJECT
 public:
  explicit SystemTray(QIcon icon, QObject* parent = nullptr);
  ~SystemTray() override;

  std::optional<QString> putUp() override;
  void setToolTip(const QString& text) override;
  void setMenu(const QList<TrayMenuItem>& items) override;
  // The system opens the menu itself on a secondary press.
  void popUpMenu() override {}
  void remove() override;

 private:
  void fill(QMenu& menu, const QList<TrayMenuItem>& items);

  QIcon image_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace pylo
