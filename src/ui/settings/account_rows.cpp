#include "ui/settings/account_rows.h"

#include <QPointer>

#include "l10n/lookup.h"
#include "state/account/auth_controller.h"
#include "ui/settings/delete_account_sheet_state.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/sign_in_sheet_state.h"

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
  facts.canSignInWithGoogle = auth->canSignInWithGoogle();
  facts.canSignInWithApple = auth->canSignInWithApple();
  facts.signingIn = auth->busy();
  facts.signedIn = auth->signedIn();
  facts.accountName = facts.signedIn ? auth->user()->displayName.trimmed() : QString();
  facts.accountEmail = facts.signedIn ? auth->user()->email : QString();
  facts.gatheringData = gathering_;
  // The link rows: only for an account that signs in with a provider at all.
  const QList<SignInProvider> ways = auth->providers();
  if (!facts.signedIn || ways.isEmpty()) return;
  facts.linkApple = !ways.contains(SignInProvider::apple) && facts.canSignInWithApple;
  facts.linkGoogle = !ways.contains(SignInProvider::google) && facts.canSignInWithGoogle;
  facts.connectDrive = auth->needsDriveAccount() && facts.canSignInWithGoogle;
  facts.driveAccount = auth->googleEmail().value_or(QString());
}

bool AccountRows::activate(const QString& key) {
  if (!ports_.auth) return false;
  if (key == QLatin1String("signIn")) {
    signInFrom();
  } else if (key == QLatin1String("linkApple") || key == QLatin1String("linkGoogle") ||
             key == QLatin1String("connectDrive")) {
    QCoro::Task<> linking = linkOrConnect(key);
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

void AccountRows::signInFrom() {
  const SignInStart start = signInStart(signInChoicesOf(*ports_.auth));
  if (start != SignInStart::chooser) {
    QCoro::Task<> signingIn = signInWith(start == SignInStart::apple ? SignInProvider::apple : SignInProvider::google);
    return;
  }
  if (chooser_) chooser_->deleteLater();
  QPointer<AccountRows> self(this);
  chooser_ = new SignInSheetState(
      *ports_.auth,
      [self](SignInProvider provider) {
        if (self) QCoro::Task<> signingIn = self->signInWith(provider);
      },
      this);
  emit signInSheetAsked(chooser_);
}

QCoro::Task<> AccountRows::signInWith(SignInProvider provider) {
  QPointer<AccountRows> self(this);
  const SignInOutcome outcome = co_await (provider == SignInProvider::apple ? ports_.auth->signInWithApple()
                                                                            : ports_.auth->signInWithGoogle());
  if (!self) co_return;
  sayHowSignInWent(outcome, [self, provider] {
    if (self) QCoro::Task<> again = self->signInWith(provider);
  });
}

void AccountRows::sayHowSignInWent(SignInOutcome outcome, std::function<void()> retry) {
  if (outcome == SignInOutcome::linked) {
    if (ports_.toast) ports_.toast(L::of().siLinkedDone());
    return;
  }
  if (outcome == SignInOutcome::needsOtherProvider) {
    QCoro::Task<> offering = offerTheOtherWay();
    return;
  }
  const std::optional<QString> message = signInOutcomeMessage(L::of(), outcome);
  if (!message || !ports_.showError) return;
  ports_.showError(L::of().errTitleSignIn(), *message, canRetry(outcome) ? std::move(retry) : std::function<void()>());
}

QCoro::Task<> AccountRows::offerTheOtherWay() {
  const std::optional<AuthController::PendingLink> waiting = ports_.auth->pendingLink();
  if (!waiting || !ports_.confirm) co_return;
  const L& words = L::of();
  const bool google = waiting->provider == SignInProvider::google;
  QPointer<AccountRows> self(this);
  const bool yes = co_await ports_.confirm(google ? words.siContinueGoogle() : words.siContinueApple(),
                                           google ? words.siUseGoogleToLink() : words.siUseAppleToLink(),
                                           words.siLinkTitle());
  if (!self) co_return;
  if (yes)
    co_await signInWith(waiting->provider);
  else
    ports_.auth->dropPendingLink();
}

QCoro::Task<> AccountRows::linkOrConnect(QString key) {
  QPointer<AccountRows> self(this);
  AuthController& auth = *ports_.auth;
  if (key == QLatin1String("connectDrive")) {
    const std::optional<QString> words = co_await auth.connectDrive();
    if (!self || !words || !ports_.showError) co_return;
    ports_.showError(L::of().errTitleDrive(), *words, [self] {
      if (self) self->activate(QStringLiteral("connectDrive"));
    });
    co_return;
  }
  const std::optional<QString> words =
      co_await (key == QLatin1String("linkApple") ? auth.linkApple() : auth.linkGoogle());
  if (!self || !ports_.toast) co_return;
  if (words)
    ports_.toast(*words);
  else if (auth.providers().size() > 1)
    ports_.toast(L::of().siLinkedDone());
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
