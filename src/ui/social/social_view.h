#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ui/queue/services_item.h"
#include "ui/settings/sign_in_sheet_state.h"
#include "ui/social/social_screen_state.h"

namespace pylo {

class AccountRows;

// The Social tab's reach to the container: `social` is none until the item stands below the
// app's scope.
class SocialView : public ServicesItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::SocialScreenState* social READ social NOTIFY socialChanged)

 public:
  explicit SocialView(QQuickItem* parent = nullptr);
  ~SocialView() override;

  SocialScreenState* social() const { return state_.get(); }

 signals:
  void socialChanged();
  // With more than one provider the sign-in button asks which, as the settings' row does.
  void signInSheetAsked(pylo::SignInSheetState* sheet);

 protected:
  void bind(AppServices& services, QQmlEngine& engine) override;

 private:
  std::unique_ptr<AccountRows> account_;
  std::unique_ptr<SocialScreenState> state_;
};

}  // namespace pylo
