#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/recap/recap_screen_state.h"

namespace pylo {

class AppServices;

// The recap page's reach to the services: `recap` is none until the item stands below the
// app's scope. `month` is the ISO date of the recap's month, empty for the current year's.
class RecapView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::RecapScreenState* recap READ recap NOTIFY recapChanged)
  Q_PROPERTY(QString month MEMBER month_ NOTIFY recapChanged)

 public:
  explicit RecapView(QQuickItem* parent = nullptr) : ServicesItem(parent) {}
  ~RecapView() override;
  RecapScreenState* recap() const { return state_.get(); }

 signals:
  void recapChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<RecapScreenState> state_;
  QString month_;
};

// The scope a recap page opened with `month` shows: that month, else the year of `today`.
RecapScope recapScopeFor(const QString& month, const QDate& today);
// A song's title and display artist as the container knows it.
RecapLookup recapLookupOf(const AppServices& services);

}  // namespace pylo
