#include "domain/library/saved_sign_in.h"

#include <QTimer>

namespace pylo {

SavedSignIn::SavedSignIn(QString label, std::chrono::milliseconds deadline)
    : s_(std::make_shared<State>(State{std::move(label), deadline, nullptr})) {}

QString SavedSignIn::stillLoadingText() const {
  return QStringLiteral("%1 sign-in still loading after %2 ms").arg(s_->label).arg(qint64(s_->deadline.count()));
}

bool SavedSignIn::done() const { return !s_->current || s_->current->finished.isComplete(); }

QCoro::Task<> SavedSignIn::follow(QCoro::Task<SignInResult> task, std::shared_ptr<Turn> turn) {
  SignInResult result = co_await task;
  turn->finished.complete(std::move(result));
}

QCoro::Task<> SavedSignIn::bound(std::shared_ptr<Turn> turn, std::shared_ptr<Completion<SignInResult>> bounded) {
  SignInResult result = co_await turn->finished;
  bounded->complete(std::move(result));
}

void SavedSignIn::setLoading(QCoro::Task<SignInResult> task) {
  auto turn = std::make_shared<Turn>();
  s_->current = turn;
  follow(std::move(task), turn);
}

QCoro::Task<SignInResult> SavedSignIn::wait() {
  std::shared_ptr<Turn> turn = s_->current;
  if (!turn || turn->finished.isComplete()) co_return SignInResult();
  if (!turn->bounded) {
    auto bounded = std::make_shared<Completion<SignInResult>>();
    turn->bounded = bounded;
    const SignInError late{SignInError::Kind::stillLoading, stillLoadingText()};
    QTimer::singleShot(s_->deadline, [bounded, late] { bounded->complete(Unexpected{late}); });
    bound(turn, bounded);
  }
  const std::shared_ptr<Completion<SignInResult>> bounded = turn->bounded;
  SignInResult result = co_await *bounded;
  co_return result;
}

}  // namespace pylo
