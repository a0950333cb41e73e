#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "state/account/auth_controller.h"

namespace pylo {

class L;

// What the provider buttons show of the account's sign-in state.
struct SignInChoices {
  bool google = false;
  bool apple = false;
  bool busy = false;
  std::optional<SignInProvider> signingInWith;
};

enum class SignInButtonState { ready, signingIn, disabled };

struct SignInButton {
  SignInProvider provider = SignInProvider::google;
  QString label;
  SignInButtonState state = SignInButtonState::ready;

  bool operator==(const SignInButton&) const = default;
};

// One button per provider that can be used, Google first; while a flow runs, its own button
// turns and the others rest, and during a link or a re-proof all rest.
QList<SignInButton> signInButtons(const L& words, const SignInChoices& choices);

// Where a sign-in entry starts: the only provider there is, or the chooser when both are.
// With neither it is Google's, which then says that signing in is not available.
enum class SignInStart { google, apple, chooser };
SignInStart signInStart(const SignInChoices& choices);
SignInChoices signInChoicesOf(const AuthController& auth);

// The chooser sheet "Sign in to Pylo": its buttons follow the account; a tap on a ready one
// closes the sheet first, then starts that provider's sign-in.
class SignInSheetState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the settings screen")
  Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)

 public:
  SignInSheetState(AuthController& auth, std::function<void(SignInProvider)> start, QObject* parent = nullptr);

  QVariantList buttons() const;
  // "google" or "apple".
  Q_INVOKABLE void tap(const QString& provider);

 signals:
  void changed();
  void closeAsked();

 private:
  QPointer<AuthController> auth_;
  std::function<void(SignInProvider)> start_;
};

}  // namespace pylo
