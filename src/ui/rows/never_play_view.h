#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/rows/never_play_model.h"

namespace pylo {

// The never-play sheet's reach to the song marks: `songs` is none until the item stands below
// the app's scope.
class NeverPlayView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::NeverPlayModel* songs READ songs NOTIFY songsChanged)
 public:
  explicit NeverPlayView(QQuickItem* parent = nullptr);
  ~NeverPlayView() override;

  NeverPlayModel* songs() const { return songs_.get(); }

 signals:
  void songsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<NeverPlayModel> songs_;
};

}  // namespace pylo
