#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/search/search_screen_state.h"

namespace pylo {

class NavController;

// The search screen's reach to the library, the player and the navigation: `search` is none
// until the item stands below the app's scope. While it lives, its state is one of the
// navigation's back steps and hears its focus-search signal.
class SearchView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SearchScreenState* search READ search NOTIFY searchChanged)
 public:
  explicit SearchView(QQuickItem* parent = nullptr);
  ~SearchView() override;

  SearchScreenState* search() const { return state_.get(); }

 signals:
  void searchChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<SearchScreenState> state_;
  QPointer<NavController> nav_;
  int backStep_ = 0;
};

}  // namespace pylo
