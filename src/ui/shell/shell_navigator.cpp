#include "ui/shell/shell_navigator.h"

#include <QQmlEngine>

namespace pylo {

ShellNavigator::ShellNavigator(QObject* parent) : QAbstractListModel(parent) {}

void ShellNavigator::setNav(NavController* nav) {
  if (nav == nav_) return;
  disconnect(listening_);
  nav_ = nav;
  if (nav_) listening_ = connect(nav_, &NavController::changed, this, &ShellNavigator::sync);
  emit navChanged();
  sync();
}

void ShellNavigator::setTab(NavTab tab) {
  if (tab == tab_) return;
  tab_ = tab;
  // Another tab's pages are not this one's to animate.
  beginResetModel();
  rows_.clear();
  endResetModel();
  emit tabChanged();
  sync();
}

void ShellNavigator::setTabName(const QString& name) {
  if (const std::optional<NavTab> tab = navTabNamed(name)) setTab(*tab);
}

void ShellNavigator::setAnimate(bool animate) {
  if (animate == animate_) return;
  animate_ = animate;
  emit animateChanged();
}

void ShellNavigator::setQueueHasEntries(bool value) {
  if (value == queueHasEntries_) return;
  queueHasEntries_ = value;
  emit queueHasEntriesChanged();
}

int ShellNavigator::topIndex() const { return topIndex_; }

int ShellNavigator::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ShellNavigator::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[std::size_t(index.row())];
  switch (role) {
    case EntryRole: return QVariant::fromValue(row.entry.get());
    case EntryIdRole: return row.entry->id();
    case ScreenRole: return row.entry->screenName();
    case LeavingRole: return row.leaving;
    case AnimatedRole: return row.animated;
    case IsNowRole: return row.entry->screen() == AppScreen::now;
    default: return {};
  }
}

QHash<int, QByteArray> ShellNavigator::roleNames() const {
  return {{EntryRole, "entry"},     {EntryIdRole, "entryId"},   {ScreenRole, "screen"},
          {LeavingRole, "leaving"}, {AnimatedRole, "animated"}, {IsNowRole, "isNow"}};
}

void ShellNavigator::sync() {
  NavController::Stack entries;
  if (nav_)
    if (std::optional<NavController::Stack> stack = nav_->stackOf(tab_)) entries = std::move(*stack);
  const int countWas = rowCount();
  // The pages that stay, in order, and how far they agree with the new stack.
  std::vector<int> staying;
  for (int i = 0; i < int(rows_.size()); ++i)
    if (!rows_[std::size_t(i)].leaving) staying.push_back(i);
  std::size_t same = 0;
  while (same < staying.size() && same < entries.size() &&
         rows_[std::size_t(staying[same])].entry == entries[same])
    ++same;
  std::vector<NavEntryPtr> left;
  for (std::size_t k = staying.size(); k-- > same;) {
    const int row = staying[k];
    if (animate_) {
      rows_[std::size_t(row)].leaving = true;
      const QModelIndex at = index(row);
      emit dataChanged(at, at, {LeavingRole});
    } else {
      left.push_back(drop(row));
    }
  }
  if (same < entries.size()) {
    const int first = rowCount();
    beginInsertRows({}, first, first + int(entries.size() - same) - 1);
    for (std::size_t k = same; k < entries.size(); ++k) {
      QQmlEngine::setObjectOwnership(entries[k].get(), QQmlEngine::CppOwnership);
      rows_.push_back({entries[k], false, animate_});
    }
    endInsertRows();
  }
  settle(countWas);
  // Told last: what the callback changes comes back here as a new stack.
  for (const NavEntryPtr& entry : left) pageLeft(*entry);
}

void ShellNavigator::settle(int countWas) {
  int top = -1;
  for (int i = 0; i < int(rows_.size()); ++i)
    if (!rows_[std::size_t(i)].leaving) top = i;
  if (top != topIndex_) {
    topIndex_ = top;
    emit topChanged();
  }
  if (rowCount() != countWas) emit countChanged();
}

NavEntryPtr ShellNavigator::drop(int row) {
  beginRemoveRows({}, row, row);
  NavEntryPtr entry = rows_[std::size_t(row)].entry;
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
  return entry;
}

void ShellNavigator::pageLeft(const NavEntry& entry) {
  if (!nav_) return;
  nav_->closed(&entry);
  if (entry.screen() == AppScreen::queue && !queueHasEntries_) nav_->leave(AppScreen::now);
}

int ShellNavigator::rowOf(int entryId) const {
  for (int i = 0; i < int(rows_.size()); ++i)
    if (rows_[std::size_t(i)].entry->id() == entryId) return i;
  return -1;
}

void ShellNavigator::released(int entryId) {
  const int row = rowOf(entryId);
  if (row < 0 || !rows_[std::size_t(row)].leaving) return;
  const int countWas = rowCount();
  const NavEntryPtr entry = drop(row);
  settle(countWas);
  pageLeft(*entry);
}

void ShellNavigator::removedByGesture(int entryId) {
  const int row = rowOf(entryId);
  if (row < 0 || rows_[std::size_t(row)].leaving) return;
  const NavEntryPtr entry = rows_[std::size_t(row)].entry;
  pageLeft(*entry);
}

}  // namespace pylo
