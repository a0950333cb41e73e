#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/folders/folders_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The music folders page's reach to the library: `folders` is none until the item stands
// below the app's scope.
class FoldersView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::FoldersScreenState* folders READ folders NOTIFY foldersChanged)
 public:
  explicit FoldersView(QQuickItem* parent = nullptr);
  ~FoldersView() override;

  FoldersScreenState* folders() const { return state_.get(); }

 signals:
  void foldersChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<FoldersScreenState> state_;
};

}  // namespace pylo
