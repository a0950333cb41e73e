#include "state/wiring/account_wiring.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>

#include "core/stores/cloud_account_settings.h"
#include "data/cloud/apple_desktop_auth.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/google_desktop_auth.h"
#include "l10n/lookup.h"
#include "state/account/auth_controller.h"

namespace pylo {

AccountWiring::AccountWiring() = default;
AccountWiring::~AccountWiring() = default;

std::unique_ptr<AccountWiring> AccountWiring::wire(Inputs inputs) {
  auto wiring = std::make_unique<AccountWiring>();
  AccountWiring* held = wiring.get();
  wiring->network = std::make_unique<QNetworkAccessManager>();
  GoogleDesktopAuth::Hooks hooks;
  hooks.openBrowser = inputs.openBrowser ? inputs.openBrowser : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  hooks.returned = inputs.raiseWindow;
  hooks.pageWords = [] {
    const L& words = L::of();
    return QStringList{words.awSignInPageDone(), words.awSignInPageDoneBody(), words.awSignInFailed(),
                       words.awSignInPageTryAgain()};
  };
  const std::function<CloudClient*()> cloud = inputs.cloud;
  SecretStore* secrets = inputs.secrets;
  AuthController::Ports ports;
  ports.cloudReady = inputs.cloudReady;
  ports.cloud = cloud;
  // Google's sign-in needs a place for its tokens and a client id in the services file.
  ports.google = [held, cloud, secrets, hooks]() -> GoogleDesktopAuth* {
    CloudClient* client = cloud ? cloud() : nullptr;
    if (!client || !secrets || !client->options().google.configured()) return nullptr;
    if (!held->google) {
      held->google = std::make_unique<GoogleDesktopAuth>(client->options().google, *held->network, *secrets, hooks);
    }
    return held->google.get();
  };
  // Apple's needs only its services id and the relay that hands its answer on.
  ports.apple = [held, cloud, hooks]() -> AppleDesktopAuth* {
    CloudClient* client = cloud ? cloud() : nullptr;
    if (!client || !client->options().apple.configured()) return nullptr;
    if (!held->apple) held->apple = std::make_unique<AppleDesktopAuth>(client->options().apple, hooks);
    return held->apple.get();
  };
  if (Preferences* preferences = inputs.preferences) {
    ports.driveAccountOf = [preferences](const QString& uid) { return CloudAccountSettings(*preferences).driveAccountOf(uid); };
    ports.rememberDriveAccount = [preferences](const QString& uid, const QString& email) {
      QCoro::Task<> keeping = CloudAccountSettings(*preferences).setDriveAccount(uid, email);
    };
  }
  ports.secrets = secrets;
  wiring->auth = std::make_unique<AuthController>(std::move(ports));
  return wiring;
}

}  // namespace pylo
