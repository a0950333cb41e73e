#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/tools/library_tools_state.h"
#include "ui/tools/tools_history_state.h"

namespace pylo {

// The library tools page's reach to the controllers: `tools` is none until the item stands
// below the app's scope.
class LibraryToolsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::LibraryToolsState* tools READ tools NOTIFY toolsChanged)
 public:
  explicit LibraryToolsView(QQuickItem* parent = nullptr);
  ~LibraryToolsView() override;

  LibraryToolsState* tools() const { return state_.get(); }

 signals:
  void toolsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<LibraryToolsState> state_;
};

// The settings' history switch: turning a kept history off asks whether to clear it too.
void setToolsHistory(AppServices& services, QQmlEngine* engine, QObject* caller, bool on);

}  // namespace pylo
