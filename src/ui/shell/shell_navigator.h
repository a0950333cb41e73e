#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "state/nav/nav_controller.h"

namespace pylo {

// One tab's page stack as the view shows it: a row per page of the tab's stack, plus pages on
// their way out. A page that leaves while page changes animate stays listed, `leaving`, until
// the view has played its exit and calls `released`; without animation it goes at once. Rows
// of pages that stay are never rebuilt, so every page keeps its state.
class ShellNavigator : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::NavController* nav READ nav WRITE setNav NOTIFY navChanged)
  Q_PROPERTY(QString tab READ tabName WRITE setTabName NOTIFY tabChanged)
  Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
  // Whether the player's queue holds any entry: an empty queue's page takes the player with it.
  Q_PROPERTY(bool queueHasEntries READ queueHasEntries WRITE setQueueHasEntries NOTIFY queueHasEntriesChanged)
  Q_PROPERTY(int topIndex READ topIndex NOTIFY topChanged)
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role { EntryRole = Qt::UserRole + 1, EntryIdRole, ScreenRole, LeavingRole, AnimatedRole, IsNowRole };
  Q_ENUM(Role)

  explicit ShellNavigator(QObject* parent = nullptr);

  NavController* nav() const { return nav_; }
  void setNav(NavController* nav);
  NavTab tab() const { return tab_; }
  void setTab(NavTab tab);
  bool animate() const { return animate_; }
  void setAnimate(bool animate);
  bool queueHasEntries() const { return queueHasEntries_; }
  void setQueueHasEntries(bool value);
  // The row of the top page that stays; -1 while the tab has no stack.
  int topIndex() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The view has played the exit of that page.
  Q_INVOKABLE void released(int entryId);
  // The user took that page off by a gesture (the player's drag down).
  Q_INVOKABLE void removedByGesture(int entryId);

 signals:
  void navChanged();
  void tabChanged();
  void animateChanged();
  void queueHasEntriesChanged();
  void topChanged();
  void countChanged();

 private:
  struct Row {
    NavEntryPtr entry;
    bool leaving = false;
    bool animated = false;
  };

  QString tabName() const { return nameOf(tab_); }
  void setTabName(const QString& name);
  void sync();
  NavEntryPtr drop(int row);
  void settle(int countWas);
  void pageLeft(const NavEntry& entry);
  int rowOf(int entryId) const;

  QPointer<NavController> nav_;
  QMetaObject::Connection listening_;
  NavTab tab_ = NavTab::home;
  bool animate_ = true;
  bool queueHasEntries_ = false;
  std::vector<Row> rows_;
  int topIndex_ = -1;
};

}  // namespace pylo
