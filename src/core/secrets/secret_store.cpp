#include "core/secrets/secret_store.h"

#include "l10n/lookup.h"

namespace pylo {

QString nameOf(SecretFailure failure) {
  switch (failure) {
    case SecretFailure::unavailable: return QStringLiteral("unavailable");
    case SecretFailure::denied: return QStringLiteral("denied");
    case SecretFailure::timedOut: return QStringLiteral("timedOut");
    case SecretFailure::failed: break;
  }
  return QStringLiteral("failed");
}

QString secretFailureLine(SecretFailure failure) {
  const L& words = L::of();
  switch (failure) {
    case SecretFailure::unavailable: return words.skUnavailable();
    case SecretFailure::denied:
    case SecretFailure::timedOut: return words.skLocked();
    case SecretFailure::failed: break;
  }
  return words.skFailed();
}

QCoro::Task<SecretRead> MemorySecretStore::read(QString name) {
  if (failing) co_return Unexpected(*failing);
  const auto found = secrets.constFind(name);
  co_return found == secrets.constEnd() ? std::optional<QString>() : std::optional<QString>(*found);
}

QCoro::Task<SecretDone> MemorySecretStore::write(QString name, QString secret) {
  if (failing) co_return Unexpected(*failing);
  secrets.insert(name, secret);
  co_return SecretDone();
}

QCoro::Task<SecretDone> MemorySecretStore::remove(QString name) {
  if (failing) co_return Unexpected(*failing);
  secrets.remove(name);
  co_return SecretDone();
}

}  // namespace pylo
