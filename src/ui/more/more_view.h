#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/more/more_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The More screen's reach to the controllers whose state its lines show.
class MoreView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::MoreScreenState* more READ more NOTIFY moreChanged)
 public:
  explicit MoreView(QQuickItem* parent = nullptr);
  ~MoreView() override;

  MoreScreenState* more() const { return state_.get(); }

 signals:
  void moreChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<MoreScreenState> state_;
};

}  // namespace pylo
