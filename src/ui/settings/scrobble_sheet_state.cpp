#include "ui/settings/scrobble_sheet_state.h"

#include "data/scrobble/lastfm_client.h"
#include "l10n/lookup.h"

namespace pylo {

ScrobbleSheetState::ScrobbleSheetState(ScrobbleController& scrobble, Ports ports, QObject* parent)
    : QObject(parent), scrobble_(&scrobble), ports_(std::move(ports)), initialToken_(scrobble.token()) {
  connect(&scrobble, &ScrobbleController::changed, this, &ScrobbleSheetState::changed);
}

QString ScrobbleSheetState::connectedAs() const {
  const QString name = scrobble_->username();
  return name.isEmpty() ? QString() : L::of().icuConnectedAs(name);
}

QString ScrobbleSheetState::waitingLine() const {
  const int pending = scrobble_->pending();
  return pending > 0 ? L::of().icuListensWaiting(pending) : L::of().sbNothingWaiting();
}

QString ScrobbleSheetState::lastFmLine() const {
  return lastFmConnected() ? L::of().sbLastFmConnected(scrobble_->lastFmUser()) : L::of().sbLastFmBody();
}

void ScrobbleSheetState::save(const QString& text) {
  if (saving_) return;
  saveToken(text);
}

QCoro::Task<> ScrobbleSheetState::saveToken(QString text) {
  saving_ = true;
  error_.clear();
  emit changed();
  const QPointer<ScrobbleSheetState> self(this);
  const std::optional<QString> result = co_await scrobble_->setToken(text);
  if (!self) co_return;
  saving_ = false;
  error_ = result.value_or(QString());
  emit changed();
  if (!result && !text.trimmed().isEmpty()) co_await scrobble_->setEnabled(true);
}

void ScrobbleSheetState::toggleEnabled() { scrobble_->setEnabled(!scrobble_->enabled()); }

QString ScrobbleSheetState::paste() {
  const QString text = ports_.clipboardText ? ports_.clipboardText().trimmed() : QString();
  if (text.isEmpty()) {
    emit toastAsked(L::of().sbClipboardEmpty());
    return {};
  }
  error_.clear();
  emit changed();
  return text;
}

void ScrobbleSheetState::openTokenPage() {
  if (ports_.openUrl) ports_.openUrl(scrobble_->addresses().listenBrainzSite.resolved(QUrl(QStringLiteral("/settings/"))));
}

void ScrobbleSheetState::disconnect() { leave(); }

QCoro::Task<> ScrobbleSheetState::leave() {
  const QPointer<ScrobbleSheetState> self(this);
  co_await scrobble_->disconnect();
  if (self) emit finished();
}

void ScrobbleSheetState::connectLastFm() {
  if (connecting_ || !lastFmAvailable()) return;
  connecting_ = true;
  emit changed();
  startLastFm();
}

QCoro::Task<> ScrobbleSheetState::startLastFm() {
  const QPointer<ScrobbleSheetState> self(this);
  const std::optional<QString> token = co_await LastFm::requestToken(scrobble_->addresses(), scrobble_->network());
  if (!self) co_return;
  if (!token || !ports_.openUrl || !ports_.openUrl(LastFm::authorizeUrl(scrobble_->addresses(), *token))) {
    failLastFm();
    co_return;
  }
  lastFmToken_ = *token;
  emit approvalAsked();
}

void ScrobbleSheetState::approved(bool yes) {
  if (!connecting_ || lastFmToken_.isEmpty()) return;
  const QString token = std::exchange(lastFmToken_, QString());
  if (!yes) {
    failLastFm();
    return;
  }
  finishLastFm(token);
}

QCoro::Task<> ScrobbleSheetState::finishLastFm(QString token) {
  const QPointer<ScrobbleSheetState> self(this);
  const std::optional<LastFmSession> session =
      co_await LastFm::exchangeToken(scrobble_->addresses(), token, scrobble_->network());
  if (!self) co_return;
  if (!session) {
    failLastFm();
    co_return;
  }
  // A key the keyring would not keep leaves the sheet unconnected; the store said why.
  co_await scrobble_->setLastFmSession(session->key, session->user);
  if (!self) co_return;
  connecting_ = false;
  emit changed();
}

void ScrobbleSheetState::failLastFm() {
  connecting_ = false;
  emit changed();
  emit toastAsked(L::of().sbLastFmFailed());
}

void ScrobbleSheetState::disconnectLastFm() { scrobble_->disconnectLastFm(); }

}  // namespace pylo
