#include "ui/social/social_view.h"

#include <QPointer>

#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/settings/account_rows.h"

namespace pylo {

SocialView::SocialView(QQuickItem* parent) : ServicesItem(parent) {}

SocialView::~SocialView() = default;

void SocialView::bind(AppServices& services, QQmlEngine& engine) {
  const ActionScope scope{&services, &engine, this};
  AccountRowPorts accountPorts;
  accountPorts.auth = &services.auth();
  accountPorts.showError = [dialogs = QPointer<KitDialogs>(kitDialogsOf(scope))](
                               QString title, QString message, std::function<void()> retry) {
    if (dialogs) dialogs->error(title, message, std::nullopt, std::nullopt, QVariant(), QString(), std::move(retry), {});
  };
  account_ = std::make_unique<AccountRows>(std::move(accountPorts));
  SocialScreenState::Ports ports{services.profile(), services.friends(), services.blocks(), services.presence(),
                                 &services.auth()};
  connect(account_.get(), &AccountRows::signInSheetAsked, this, &SocialView::signInSheetAsked);
  ports.signIn = [account = account_.get()] { account->activate(QStringLiteral("signIn")); };
  state_ = std::make_unique<SocialScreenState>(std::move(ports));
  emit socialChanged();
}

}  // namespace pylo
