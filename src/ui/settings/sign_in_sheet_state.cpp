#include "ui/settings/sign_in_sheet_state.h"

#include <QVariantMap>

#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString nameOf(SignInProvider provider) { return provider == SignInProvider::google ? u"google"_s : u"apple"_s; }

QString nameOf(SignInButtonState state) {
  switch (state) {
    case SignInButtonState::ready:
      return u"ready"_s;
    case SignInButtonState::signingIn:
      return u"signingIn"_s;
    case SignInButtonState::disabled:
      return u"disabled"_s;
  }
  return u"disabled"_s;
}

}  // namespace

QList<SignInButton> signInButtons(const L& words, const SignInChoices& choices) {
  QList<SignInButton> buttons;
  const auto add = [&](SignInProvider provider, const QString& label) {
    SignInButtonState state = SignInButtonState::ready;
    if (choices.busy)
      state = choices.signingInWith == provider ? SignInButtonState::signingIn : SignInButtonState::disabled;
    buttons << SignInButton{provider, state == SignInButtonState::signingIn ? words.setSigningIn() : label, state};
  };
  if (choices.google) add(SignInProvider::google, words.setSignInGoogle());
  if (choices.apple) add(SignInProvider::apple, words.setSignInApple());
  return buttons;
}

SignInStart signInStart(const SignInChoices& choices) {
  if (!choices.apple) return SignInStart::google;
  if (!choices.google) return SignInStart::apple;
  return SignInStart::chooser;
}

SignInChoices signInChoicesOf(const AuthController& auth) {
  return SignInChoices{auth.canSignInWithGoogle(), auth.canSignInWithApple(), auth.busy(), auth.signingInWith()};
}

SignInSheetState::SignInSheetState(AuthController& auth, std::function<void(SignInProvider)> start, QObject* parent)
    : QObject(parent), auth_(&auth), start_(std::move(start)) {
  connect(&auth, &AuthController::changed, this, &SignInSheetState::changed);
}

QVariantList SignInSheetState::buttons() const {
  QVariantList shown;
  if (!auth_) return shown;
  for (const SignInButton& button : signInButtons(L::of(), signInChoicesOf(*auth_)))
    shown << QVariantMap{{u"provider"_s, nameOf(button.provider)},
                         {u"label"_s, button.label},
                         {u"state"_s, nameOf(button.state)}};
  return shown;
}

void SignInSheetState::tap(const QString& provider) {
  if (!auth_) return;
  for (const SignInButton& button : signInButtons(L::of(), signInChoicesOf(*auth_))) {
    if (nameOf(button.provider) != provider || button.state != SignInButtonState::ready) continue;
    // The sheet goes before the browser comes up.
    emit closeAsked();
    if (start_) start_(button.provider);
    return;
  }
}

}  // namespace pylo
