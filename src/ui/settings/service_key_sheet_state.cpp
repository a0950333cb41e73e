#include "ui/settings/service_key_sheet_state.h"

#include "l10n/lookup.h"

namespace pylo {

ServiceKeySheetState::ServiceKeySheetState(ServiceKeys& keys, KeyedService service, QObject* parent)
    : QObject(parent), keys_(&keys), service_(service) {}

QString ServiceKeySheetState::heading() const {
  return needsSecret() ? L::of().setPodcastKey() : L::of().setFingerprintKey();
}

QString ServiceKeySheetState::body() const {
  return needsSecret() ? L::of().skPodcastBody() : L::of().skFingerprintBody();
}

bool ServiceKeySheetState::offersRemove() const { return keys_ && keys_->own(service_) && !busy_; }

bool ServiceKeySheetState::canSave(const QString& key, const QString& secret) const {
  return !busy_ && !key.trimmed().isEmpty() && (!needsSecret() || !secret.trimmed().isEmpty());
}

void ServiceKeySheetState::save(const QString& key, const QString& secret) {
  if (!keys_ || !canSave(key, secret)) return;
  QCoro::Task<> saving = settle(keys_->set(service_, {key, secret}));
}

void ServiceKeySheetState::remove() {
  if (!keys_ || !offersRemove()) return;
  QCoro::Task<> removing = settle(keys_->clear(service_));
}

QCoro::Task<> ServiceKeySheetState::settle(QCoro::Task<SecretDone> storing) {
  QPointer<ServiceKeySheetState> self(this);
  busy_ = true;
  error_.clear();
  emit changed();
  const SecretDone done = co_await std::move(storing);
  if (!self) co_return;
  busy_ = false;
  if (!done) error_ = secretFailureLine(done.error());
  emit changed();
  if (done) emit finished();
}

}  // namespace pylo
