#pragma once

#include <QUrl>
#include <functional>
#include <memory>

#include "core/async/completion.h"

class QNetworkAccessManager;

namespace pylo {

class AppleDesktopAuth;
class AuthController;
class CloudClient;
class GoogleDesktopAuth;
class Preferences;
class SecretStore;

// The signed-in account: the browser sign-ins with Google and Apple over the cloud's options,
// and the controller that owns the user and the sign-out steps.
struct AccountWiring {
  struct Inputs {
    Completion<bool> cloudReady;
    // The cloud client of this run, asked once it started; none without a cloud.
    std::function<CloudClient*()> cloud;
    SecretStore* secrets = nullptr;
    // Where the Drive account of a user without Google sign-in is kept ("driveAccount.<uid>").
    Preferences* preferences = nullptr;
    // Hands an address to the desktop's browser; the desktop's URL handler when empty.
    std::function<bool(const QUrl&)> openBrowser;
    // Brings the window forward when the browser comes back.
    std::function<void()> raiseWindow;
  };

  // Google's token requests.
  std::unique_ptr<QNetworkAccessManager> network;
  std::unique_ptr<GoogleDesktopAuth> google;
  std::unique_ptr<AppleDesktopAuth> apple;
  std::unique_ptr<AuthController> auth;

  AccountWiring();
  ~AccountWiring();

  static std::unique_ptr<AccountWiring> wire(Inputs inputs);
};

}  // namespace pylo
