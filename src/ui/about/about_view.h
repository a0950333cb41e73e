#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/about/about_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The about page's reach to the update controller, the clipboard, the dialogs and the toast.
class AboutView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::AboutScreenState* about READ about NOTIFY aboutChanged)
 public:
  explicit AboutView(QQuickItem* parent = nullptr);
  ~AboutView() override;

  AboutScreenState* about() const { return state_.get(); }

 signals:
  void aboutChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<AboutScreenState> state_;
};

}  // namespace pylo
