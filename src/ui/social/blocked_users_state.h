#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/social/profile.h"

namespace pylo {

class BlocksController;
class ProfileController;

// The blocked people sheet: one row per blocked uid, sorted, named by the profile once it is
// read (the uid until then), each with its unblock button.
class BlockedUsersState : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the social screen's state")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { UidRole = Qt::UserRole + 1, TitleRole, HandleLineRole };

  BlockedUsersState(BlocksController& blocks, ProfileController& profiles, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(uids_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return int(uids_.size()); }

  Q_INVOKABLE void unblock(const QString& uid);

  // A display name, else "@" and the handle, else the uid itself.
  static QString titleOf(const QString& uid, const std::optional<PyloProfile>& profile);

 signals:
  void countChanged();

 private:
  void refresh();
  QCoro::Task<> fetch(QString uid);

  BlocksController* blocks_;
  ProfileController* profiles_;
  QStringList uids_;
  QHash<QString, std::optional<PyloProfile>> fetched_;
};

}  // namespace pylo
