#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/home/home_layout_state.h"
#include "ui/home/home_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The home page's reach to the container: `home` is none until the item stands below the
// app's scope.
class HomeView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::HomeScreenState* home READ home NOTIFY homeChanged)
 public:
  explicit HomeView(QQuickItem* parent = nullptr);
  ~HomeView() override;

  HomeScreenState* home() const { return state_.get(); }

 signals:
  void homeChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<HomeScreenState> state_;
};

// The home layout sheet's reach to the settings.
class HomeLayoutView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::HomeLayoutState* layout READ layout NOTIFY layoutChanged)
 public:
  explicit HomeLayoutView(QQuickItem* parent = nullptr);
  ~HomeLayoutView() override;

  HomeLayoutState* layout() const { return state_.get(); }

 signals:
  void layoutChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<HomeLayoutState> state_;
};

}  // namespace pylo
