#pragma once

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/history/history_screen_state.h"
#include "ui/queue/services_item.h"

namespace pylo {

// The history page's reach to the log, the library and the player: `history` is none until
// the item stands below the app's scope. `day` is the page's day key, or undefined.
class HistoryView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant day MEMBER day_ NOTIFY dayChanged)
  Q_PROPERTY(pylo::HistoryScreenState* history READ history NOTIFY historyChanged)
 public:
  explicit HistoryView(QQuickItem* parent = nullptr);
  ~HistoryView() override;
  HistoryScreenState* history() const { return state_.get(); }

 signals:
  void dayChanged();
  void historyChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  QVariant day_;
  std::unique_ptr<HistoryScreenState> state_;
};

}  // namespace pylo
