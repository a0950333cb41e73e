#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace pylo::test {

// The item of that object name at or under root. Delegates and loaded items hang off the
// visual tree, not always the object tree, so this walks child items.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

// Every item of that object name at or under root, in tree order.
inline QList<QQuickItem*> findItems(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> found;
  if (root->objectName() == name) found << root;
  for (QQuickItem* child : root->childItems()) found << findItems(child, name);
  return found;
}

}  // namespace pylo::test
