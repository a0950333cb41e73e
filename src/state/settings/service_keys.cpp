#include "state/settings/service_keys.h"

#include <QPointer>

namespace pylo {

namespace {

// The secret store's names of a service's two parts.
QString keyName(KeyedService service) {
  return service == KeyedService::fingerprint ? QStringLiteral("serviceKey.acoustId")
                                              : QStringLiteral("serviceKey.podcastIndex");
}

QString secretName(KeyedService service) {
  return service == KeyedService::fingerprint ? QString() : QStringLiteral("serviceSecret.podcastIndex");
}

bool needsSecret(KeyedService service) { return service == KeyedService::podcastDirectory; }

bool complete(KeyedService service, const ServiceKey& key) {
  return !key.key.isEmpty() && (!needsSecret(service) || !key.secret.isEmpty());
}

ServiceKey fileKey(const ServiceEntry& entry) { return {entry.key, entry.secret}; }

}  // namespace

ServiceKeys::ServiceKeys(const ServicesFile& file, SecretStore* store, QObject* parent)
    : QObject(parent), store_(store) {
  fingerprint_.file = fileKey(file.entry(service::acoustId));
  podcastDirectory_.file = fileKey(file.entry(service::podcastIndex));
}

ServiceKeys::Slot& ServiceKeys::slot(KeyedService service) {
  return service == KeyedService::fingerprint ? fingerprint_ : podcastDirectory_;
}

const ServiceKeys::Slot& ServiceKeys::slot(KeyedService service) const {
  return service == KeyedService::fingerprint ? fingerprint_ : podcastDirectory_;
}

QCoro::Task<> ServiceKeys::load() {
  if (!store_) {
    loaded_ = true;
    co_return;
  }
  // The store may answer after the container is gone.
  const QPointer<ServiceKeys> self(this);
  bool moved = false;
  for (KeyedService service : {KeyedService::fingerprint, KeyedService::podcastDirectory}) {
    const SecretRead key = co_await store_->read(keyName(service));
    if (!self) co_return;
    if (!key) {
      failure_ = key.error();
      break;
    }
    ServiceKey own{key->value_or(QString()), {}};
    if (needsSecret(service)) {
      const SecretRead secret = co_await store_->read(secretName(service));
      if (!self) co_return;
      if (!secret) {
        failure_ = secret.error();
        break;
      }
      own.secret = secret->value_or(QString());
    }
    if (complete(service, own)) {
      slot(service).own = own;
      moved = true;
    }
  }
  loaded_ = true;
  if (moved || failure_) emit changed();
}

ServiceKey ServiceKeys::keyOf(KeyedService service) const {
  const Slot& held = slot(service);
  return held.own.value_or(held.file);
}

bool ServiceKeys::ready(KeyedService service) const { return complete(service, keyOf(service)); }

bool ServiceKeys::own(KeyedService service) const { return slot(service).own.has_value(); }

QCoro::Task<SecretDone> ServiceKeys::set(KeyedService service, ServiceKey key) {
  key.key = key.key.trimmed();
  key.secret = needsSecret(service) ? key.secret.trimmed() : QString();
  if (key.key.isEmpty()) co_return co_await clear(service);
  if (!complete(service, key)) co_return Unexpected(SecretFailure::failed);
  if (!store_) co_return Unexpected(SecretFailure::unavailable);
  const QPointer<ServiceKeys> self(this);
  SecretDone done = co_await store_->write(keyName(service), key.key);
  if (done && needsSecret(service)) done = co_await store_->write(secretName(service), key.secret);
  if (!self) co_return done;
  failure_ = done ? std::nullopt : std::optional<SecretFailure>(done.error());
  if (done) slot(service).own = key;
  emit changed();
  co_return done;
}

QCoro::Task<SecretDone> ServiceKeys::clear(KeyedService service) {
  if (!store_) co_return Unexpected(SecretFailure::unavailable);
  const QPointer<ServiceKeys> self(this);
  SecretDone done = co_await store_->remove(keyName(service));
  if (done && needsSecret(service)) done = co_await store_->remove(secretName(service));
  if (!self) co_return done;
  failure_ = done ? std::nullopt : std::optional<SecretFailure>(done.error());
  if (done) slot(service).own.reset();
  emit changed();
  co_return done;
}

}  // namespace pylo
