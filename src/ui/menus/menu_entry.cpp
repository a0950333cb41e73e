#include "ui/menus/menu_entry.h"

#include <QVariantMap>

namespace pylo {

MenuEntry MenuEntry::item(QString label, QString icon, QString action) {
  return {.kind = Kind::item, .label = std::move(label), .icon = std::move(icon), .action = std::move(action)};
}

MenuEntry MenuEntry::check(QString label, bool checked, QString action) {
  return {.kind = Kind::check, .label = std::move(label), .checked = checked, .action = std::move(action)};
}

MenuEntry MenuEntry::submenu(QString label, QString icon, QList<MenuEntry> children) {
  return {.kind = Kind::submenu, .label = std::move(label), .icon = std::move(icon), .children = std::move(children)};
}

MenuEntry MenuEntry::divider() { return {.kind = Kind::divider}; }

MenuEntries joinGroups(const QList<MenuEntries>& groups) {
  MenuEntries joined;
  for (const MenuEntries& group : groups) {
    if (group.isEmpty()) continue;
    if (!joined.isEmpty()) joined.append(MenuEntry::divider());
    joined.append(group);
  }
  return joined;
}

namespace {

QString kindName(MenuEntry::Kind kind) {
  switch (kind) {
    case MenuEntry::Kind::item: return QStringLiteral("item");
    case MenuEntry::Kind::submenu: return QStringLiteral("submenu");
    case MenuEntry::Kind::check: return QStringLiteral("check");
    case MenuEntry::Kind::divider: return QStringLiteral("divider");
  }
  return {};
}

}  // namespace

QVariantList toVariant(const MenuEntries& entries) {
  QVariantList list;
  list.reserve(entries.size());
  for (const MenuEntry& entry : entries)
    list.append(QVariantMap{{QStringLiteral("kind"), kindName(entry.kind)},
                            {QStringLiteral("label"), entry.label},
                            {QStringLiteral("icon"), entry.icon},
                            {QStringLiteral("enabled"), entry.enabled},
                            {QStringLiteral("checked"), entry.checked},
                            {QStringLiteral("danger"), entry.danger},
                            {QStringLiteral("children"), toVariant(entry.children)},
                            {QStringLiteral("action"), entry.action}});
  return list;
}

QStringList labelsOf(const MenuEntries& entries) {
  QStringList labels;
  for (const MenuEntry& entry : entries)
    labels.append(entry.kind == MenuEntry::Kind::divider ? QStringLiteral("-") : entry.label);
  return labels;
}

}  // namespace pylo
