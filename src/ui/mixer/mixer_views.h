#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/mixer/beats_screen_state.h"
#include "ui/mixer/dj_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The DJ page's reach to the mixer: `dj` is none until the item stands below the app's scope.
class DjView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::DjScreenState* dj READ dj NOTIFY djChanged)
 public:
  explicit DjView(QQuickItem* parent = nullptr);
  ~DjView() override;

  DjScreenState* dj() const { return state_.get(); }

 signals:
  void djChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<DjScreenState> state_;
};

// The beat maker's reach to the mixer and to the screen's dialogs, toasts and sharing.
class BeatsView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::BeatsScreenState* beats READ beats NOTIFY beatsChanged)
 public:
  explicit BeatsView(QQuickItem* parent = nullptr);
  ~BeatsView() override;

  BeatsScreenState* beats() const { return state_.get(); }

 signals:
  void beatsChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<BeatsScreenState> state_;
};

}  // namespace pylo
