#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "desktop/tray_menu.h"

namespace pylo {

// The notification-area icon as the desktop shell drives it.
class TrayIcon : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Puts the icon up; the failure's text when the system has no place for it.
  virtual std::optional<QString> putUp() = 0;
  virtual void setToolTip(const QString& text) = 0;
  virtual void setMenu(const QList<TrayMenuItem>& items) = 0;
  virtual void popUpMenu() = 0;
  virtual void remove() = 0;

 signals:
  // A press on the icon: the primary button, or the secondary one.
  void pressed(bool primary);
  void menuChosen(const QString& key);
};

}  // namespace pylo
