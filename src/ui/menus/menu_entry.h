#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace pylo {

// One entry of a menu, as the presenter draws it: an item, a submenu, a check item or a
// divider. `action` names what choosing it does; the menu's runner knows the names.
struct MenuEntry {
  enum class Kind { item, submenu, check, divider };

  Kind kind = Kind::item;
  QString label;
  QString icon;  // a bundled glyph, or empty
  bool enabled = true;
  bool checked = false;
  bool danger = false;
  QList<MenuEntry> children;
  QString action;

  static MenuEntry item(QString label, QString icon, QString action);
  static MenuEntry check(QString label, bool checked, QString action);
  static MenuEntry submenu(QString label, QString icon, QList<MenuEntry> children);
  static MenuEntry divider();

  bool operator==(const MenuEntry&) const = default;
};

using MenuEntries = QList<MenuEntry>;

// The groups in order, empty ones dropped, one divider between neighbours.
MenuEntries joinGroups(const QList<MenuEntries>& groups);

// {kind, label, icon, enabled, checked, danger, children, action} for QML.
QVariantList toVariant(const MenuEntries& entries);

// The labels of the entries at the top level, a divider as "-": the shape tests read.
QStringList labelsOf(const MenuEntries& entries);

}  // namespace pylo
