#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"

namespace pylo {

struct SignInError {
  enum class Kind {
    failed,        // the sign-in itself failed; `message` is its error
    stillLoading,  // SavedSignInLoading: the deadline passed first
  };
  Kind kind = Kind::failed;
  QString message;
};

using SignInResult = Expected<void, SignInError>;

// The bounded wait for a media server's remembered account while it loads at start-up.
class SavedSignIn {
 public:
  SavedSignIn(QString label, std::chrono::milliseconds deadline);

  // Hands over the sign-in now loading; a later one replaces it.
  void setLoading(QCoro::Task<SignInResult> task);

  // At once when nothing loads or the current sign-in is done; else the one bounded wait for
  // it that every caller shares.
  QCoro::Task<SignInResult> wait();

  bool done() const;
  // The SavedSignInLoading text.
  QString stillLoadingText() const;

 private:
  struct Turn {
    Completion<SignInResult> finished;
    std::shared_ptr<Completion<SignInResult>> bounded;
  };
  struct State {
    QString label;
    std::chrono::milliseconds deadline;
    std::shared_ptr<Turn> current;
  };

  static QCoro::Task<> follow(QCoro::Task<SignInResult> task, std::shared_ptr<Turn> turn);
  static QCoro::Task<> bound(std::shared_ptr<Turn> turn, std::shared_ptr<Completion<SignInResult>> bounded);

  std::shared_ptr<State> s_;
};

}  // namespace pylo
