#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/update/update_card_state.h"
#include "ui/update/whats_new.h"

namespace pylo {

// The update card's and its notes sheet's reach to the update controller, the dialogs, the
// toast and the browser.
class UpdateCardView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::UpdateCardState* card READ card NOTIFY stateChanged)
 public:
  explicit UpdateCardView(QQuickItem* parent = nullptr);
  ~UpdateCardView() override;
  UpdateCardState* card() const { return state_.get(); }

 signals:
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<UpdateCardState> state_;
};

// The what's new card over the built-in changelog and the "changelogSeen" preference.
class WhatsNewCardView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::WhatsNewCardState* card READ card NOTIFY stateChanged)
 public:
  explicit WhatsNewCardView(QQuickItem* parent = nullptr);
  ~WhatsNewCardView() override;
  WhatsNewCardState* card() const { return state_.get(); }

 signals:
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<WhatsNewCardState> state_;
};

// One opening of the what's new sheet: the notes resolved from the changelog, the running
// version and the update controller's release notes.
class WhatsNewSheetView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::WhatsNewSheetState* sheet READ sheet NOTIFY stateChanged)
 public:
  explicit WhatsNewSheetView(QQuickItem* parent = nullptr);
  ~WhatsNewSheetView() override;
  WhatsNewSheetState* sheet() const { return state_.get(); }

 signals:
  void stateChanged();

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<WhatsNewSheetState> state_;
};

}  // namespace pylo
