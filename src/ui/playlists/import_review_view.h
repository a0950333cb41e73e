#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/playlists/import_review_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The review page's reach to the services: `review` is none until the item stands below the
// app's scope.
class ImportReviewView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::ImportReviewState* review READ review NOTIFY reviewChanged)
 public:
  explicit ImportReviewView(QQuickItem* parent = nullptr);
  ~ImportReviewView() override;

  ImportReviewState* review() const { return state_.get(); }

 signals:
  void reviewChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<ImportReviewState> state_;
};

}  // namespace pylo
