#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/queue_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The queue page's and the queue list's reach to the player: `queue` is none until the item
// stands below the app's scope.
class QueueView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::QueueScreenState* queue READ queue NOTIFY queueChanged)
 public:
  explicit QueueView(QQuickItem* parent = nullptr);
  ~QueueView() override;

  QueueScreenState* queue() const { return state_.get(); }

 signals:
  void queueChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<QueueScreenState> state_;
};

}  // namespace pylo
