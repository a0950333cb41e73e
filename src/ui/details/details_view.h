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

class MediaOps;

// The file path of a song as the file service gives it; none when its source is not there or
// its address is not a local file.
QCoro::Task<std::optional<QString>> filePathFrom(const MediaOps& ops, TrackPtr track);

}  // namespace pylo
