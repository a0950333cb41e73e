#include "ui/settings/delete_account_sheet_state.h"

#include <QPointer>

#include "l10n/lookup.h"
#include "state/account/account_deletion.h"
#include "state/account/auth_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

DeleteAccountSheetState::DeleteAccountSheetState(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)) {}

DeleteAccountSheetState::~DeleteAccountSheetState() = default;

bool DeleteAccountSheetState::armed(const QString& typed) { return typed.trimmed().toLower() == u"delete"_s; }

void DeleteAccountSheetState::setTyped(const QString& text) {
  if (text == typed_) return;
  typed_ = text;
  emit changed();
}

QString DeleteAccountSheetState::songsLine() const {
  if (!songsDone_) return {};
  if (songsTotal_ && *songsTotal_ >= 1) return L::of().daSongsProgress(std::min(*songsDone_, *songsTotal_), *songsTotal_);
  return L::of().daSongsSoFar(*songsDone_);
}

QString DeleteAccountSheetState::proofLine() const {
  const AuthController* auth = ports_.auth;
  const bool apple = auth && auth->signedInWithApple() && auth->canSignInWithApple();
  return apple ? L::of().daProofApple() : L::of().daProofGoogle();
}

double DeleteAccountSheetState::songsShare() const {
  if (!songsDone_ || !songsTotal_ || *songsTotal_ < 1) return -1;
  return std::clamp(double(*songsDone_) / double(*songsTotal_), 0.0, 1.0);
}

void DeleteAccountSheetState::run() {
  if (!canDelete() || !ports_.auth || !ports_.makeDeletion) return;
  QCoro::Task<> deleting = deleteAccount();
}

QCoro::Task<> DeleteAccountSheetState::deleteAccount() {
  QPointer<DeleteAccountSheetState> self(this);
  AuthController* auth = ports_.auth;
  running_ = true;
  errorText_.clear();
  songsDone_.reset();
  songsTotal_.reset();
  progress_ = L::of().daStarting();
  emit changed();
  std::unique_ptr<AccountDeletion> deletion = ports_.makeDeletion();
  if (!deletion) {
    running_ = false;
    errorText_ = L::of().adNotSignedIn();
    emit changed();
    co_return;
  }
  deletion->onStep = [self](const QString& step) {
    if (!self) return;
    self->progress_ = step;
    self->songsDone_.reset();
    self->songsTotal_.reset();
    emit self->changed();
  };
  deletion->onSongs = [self](qint64 done, std::optional<qint64> total) {
    if (!self) return;
    self->songsDone_ = done;
    self->songsTotal_ = total;
    emit self->changed();
  };
  const auto prove = [auth] { return auth->proveBeforeDelete(); };
  const auto suspend = [auth] { return auth->signOutCoordinator().suspend(); };
  const auto reauth = [auth]() -> QCoro::Task<bool> { co_return !co_await auth->reauthenticateWithGoogle(); };
  const std::optional<QString> stopped = co_await deletion->run(prove, suspend, reauth, auth->uid());
  // A finished run signs out even when the sheet has gone meanwhile.
  if (!stopped) co_await auth->signOut();
  if (!self) co_return;
  running_ = false;
  if (stopped) {
    errorText_ = *stopped;
    emit changed();
    co_return;
  }
  emit changed();
  if (ports_.toast) ports_.toast(L::of().daDeleted());
  emit finished();
}

}  // namespace pylo
