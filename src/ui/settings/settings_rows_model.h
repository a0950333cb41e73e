#pragma once

#include <QtQml/qqmlregistration.h>

#include "ui/library/keyed_rows.h"
#include "ui/settings/settings_catalogue.h"

namespace pylo {

// The settings lines on screen, keyed, so opening a section or typing a query inserts and
// removes lines in place.
class SettingsRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen's state")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  enum Role { kindRole = Qt::UserRole + 1, keyRole, titleRole, subtitleRole, valueRole, openRole, trailingRole,
              choicesRole, spokenRole };

  using KeyedListModel::KeyedListModel;

  void setLines(QList<SettingsLine> lines);
  const QList<SettingsLine>& lines() const { return lines_; }
  int count() const { return int(lines_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<SettingsLine> lines_;
  QStringList keys_;
};

}  // namespace pylo
