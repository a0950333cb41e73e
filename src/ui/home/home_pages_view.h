#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/home/home_list_state.h"
#include "ui/home/picker_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// A home list page's reach to the container, for the kind its entry names.
class HomeListView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* entry MEMBER entry_)
  Q_PROPERTY(pylo::HomeListState* list READ list NOTIFY listChanged)
 public:
  explicit HomeListView(QQuickItem* parent = nullptr);
  ~HomeListView() override;

  HomeListState* list() const { return state_.get(); }

 signals:
  void listChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QPointer<QObject> entry_;
  std::unique_ptr<HomeListState> state_;
};

// The song picker page's reach to the container, for the playlist its entry names.
class PickerView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QObject* entry MEMBER entry_)
  Q_PROPERTY(pylo::PickerState* picker READ picker NOTIFY pickerChanged)
 public:
  explicit PickerView(QQuickItem* parent = nullptr);
  ~PickerView() override;

  PickerState* picker() const { return state_.get(); }

 signals:
  void pickerChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QPointer<QObject> entry_;
  std::unique_ptr<PickerState> state_;
};

}  // namespace pylo
