#include "ui/social/blocked_users_state.h"

#include <QPointer>

#include "state/social/blocks_controller.h"
#include "state/social/profile_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

BlockedUsersState::BlockedUsersState(BlocksController& blocks, ProfileController& profiles, QObject* parent)
    : QAbstractListModel(parent), blocks_(&blocks), profiles_(&profiles) {
  connect(blocks_, &BlocksController::changed, this, &BlockedUsersState::refresh);
  refresh();
}

QString BlockedUsersState::titleOf(const QString& uid, const std::optional<PyloProfile>& profile) {
  if (!profile) return uid;
  const QString name = profile->displayName.simplified();
  if (!name.isEmpty()) return name;
  return profile->handle.isEmpty() ? uid : u"@"_s + profile->handle;
}

QVariant BlockedUsersState::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= uids_.size()) return {};
  const QString& uid = uids_.at(index.row());
  const std::optional<PyloProfile> profile = fetched_.value(uid);
  switch (role) {
    case UidRole: return uid;
    case TitleRole: return titleOf(uid, profile);
    case HandleLineRole: {
      if (!profile || profile->handle.isEmpty()) return QString();
      const QString handle = u"@"_s + profile->handle;
      return handle == titleOf(uid, profile) ? QString() : handle;
    }
    default: return {};
  }
}

QHash<int, QByteArray> BlockedUsersState::roleNames() const {
  return {{UidRole, "uid"}, {TitleRole, "title"}, {HandleLineRole, "handleLine"}};
}

void BlockedUsersState::refresh() {
  QStringList uids(blocks_->blocked().begin(), blocks_->blocked().end());
  uids.sort();
  if (uids == uids_) return;
  beginResetModel();
  uids_ = uids;
  endResetModel();
  emit countChanged();
  for (const QString& uid : uids_)
    if (!fetched_.contains(uid)) QCoro::Task<> fetching = fetch(uid);
}

QCoro::Task<> BlockedUsersState::fetch(QString uid) {
  fetched_.insert(uid, std::nullopt);
  QPointer<BlockedUsersState> self(this);
  const std::optional<PyloProfile> profile = co_await profiles_->fetchProfile(uid);
  if (!self || !profile) co_return;
  fetched_.insert(uid, profile);
  const qsizetype row = uids_.indexOf(uid);
  if (row >= 0) emit dataChanged(index(int(row)), index(int(row)));
}

// A failed unblock leaves the row: the blocks controller logs it.
void BlockedUsersState::unblock(const QString& uid) { QCoro::Task<std::optional<QString>> unblocking = blocks_->unblock(uid); }

}  // namespace pylo
