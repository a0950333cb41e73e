#include "ui/settings/account_rows.h"

#include <QPointer>

#include "l10n/lookup.h"
#include "state/account/auth_controller.h"
#include "ui/settings/delete_account_sheet_state.h"
#include "ui/settings/settings_rows.h"

namespace pylo {

AccountRows::AccountRows(AccountRowPorts ports, QObject* parent) : QObject(parent), ports_(std::move(ports)) {
  if (ports_.auth) connect(ports_.auth, &AuthController::changed, this, &AccountRows::changed);
}

void AccountRows::fill(SettingsFacts& facts) const {
  const AuthController* auth = ports_.auth;
  facts.account = auth && auth->settled();
  if (!facts.account) return;
  facts.cloudMissing = auth->cloudMissing();
  facts.canSignIn = auth->canSignIn();
  facts.signingIn = auth->busy();
  facts.signedIn = auth->signedIn();
  facts.accountName = facts.signedIn ? auth->user()->displayName.trimmed() : QString();
  facts.accountEmail = facts.signedIn ? auth->user()->email : QString();
  facts.gatheringData = gathering_;
}

bool AccountRows::activate(const QString& key) {
  if (!ports_.auth) return false;
  if (key == QLatin1String("signInGoogle")) {
    QCoro::Task<> signingIn = signIn();
  } else if (key == QLatin1String("signOut")) {
    QCoro::Task<> signingOut = signOut();
  } else if (key == QLatin1String("downloadData")) {
    QCoro::Task<> downloading = download();
  } else if (key == QLatin1String("deleteAccount")) {
    openDeletion();
  } else {
    return key == QLatin1String("accountUser") || key == QLatin1String("cloudNotSetUp");
  }
  return true;
}

void AccountRows::openDeletion() {
  if (!ports_.makeDeletion) return;
  if (sheet_) sheet_->deleteLater();
  sheet_ = new DeleteAccountSheetState({ports_.auth, ports_.makeDeletion, ports_.toast}, this);
  emit deleteSheetAsked(sheet_);
}

QCoro::Task<> AccountRows::signIn() {
  QPointer<AccountRows> self(this);
  const SignInOutcome outcome = co_await ports_.auth->signInWithGoogle();
  if (!self) co_return;
  const std::optional<QString> message = signInOutcomeMessage(L::of(), outcome);
  if (!message || !ports_.showError) co_return;
  std::function<void()> retry;
  if (canRetry(outcome))
    retry = [self] {
      if (self) self->activate(QStringLiteral("signInGoogle"));
    };
  ports_.showError(L::of().errTitleSignIn(), *message, std::move(retry));
}

QCoro::Task<> AccountRows::signOut() {
  QPointer<AccountRows> self(this);
  const L& words = L::of();
  if (ports_.confirm && !co_await ports_.confirm(words.setSignOut(), words.setSignOutBody(), words.setSignOutTitle()))
    co_return;
  if (!self) co_return;
  const auto signedOut = co_await ports_.auth->signOut();
  if (self && !signedOut && ports_.toast) ports_.toast(L::of().setSignOutFailed());
}

QCoro::Task<> AccountRows::download() {
  if (gathering_ || !ports_.downloadData) co_return;
  QPointer<AccountRows> self(this);
  gathering_ = true;
  emit changed();
  co_await ports_.downloadData();
  if (!self) co_return;
  gathering_ = false;
  emit changed();
}

}  // namespace pylo
