#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/details/details_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The details page's reach to the services: `details` is none until the item stands below
// the app's scope.
class DetailsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::DetailsScreenState* details READ details NOTIFY detailsChanged)
 public:
  explicit DetailsView(QQuickItem* parent = nullptr);
  ~DetailsView() override;

  DetailsScreenState* details() const { return state_.get(); }

 signals:
  void detailsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<DetailsScreenState> state_;
};

// The file path of a library song, from the local source's reference; none for other sources.
QCoro::Task<std::optional<QString>> localFilePathOf(TrackPtr track);

}  // namespace pylo
