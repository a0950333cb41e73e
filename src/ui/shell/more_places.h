#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

#include "state/nav/nav_entry.h"

namespace pylo {

// One place of the More screen and of the desktop side rail.
struct MorePlace {
  AppScreen screen;
  QString icon;      // the outlined glyph's name
  QString iconOn;    // the filled one
  bool inRail;
  QString labelKey;  // the catalogue key of its label; empty for a name that is not translated
  QString fixedLabel;

  // The eleven places in their order.
  static const std::vector<MorePlace>& all();
  // The label of a place's screen; none for a screen that is not in More.
  static std::optional<QString> label(AppScreen screen);
};

// The places as a list for the More screen and the side rail: the streaming service's place is
// left out, and `railOnly` keeps the rail's.
class MorePlaces : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool railOnly READ railOnly WRITE setRailOnly NOTIFY railOnlyChanged)

 public:
  enum Role { ScreenRole = Qt::UserRole + 1, LabelRole, IconRole, IconOnRole, InRailRole };
  Q_ENUM(Role)

  explicit MorePlaces(QObject* parent = nullptr);

  bool railOnly() const { return railOnly_; }
  void setRailOnly(bool value);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void railOnlyChanged();

 private:
  void refill();

  bool railOnly_ = false;
  std::vector<MorePlace> shown_;
};

}  // namespace pylo
