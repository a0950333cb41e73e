#pragma once

#include <chrono>

#include "core/secrets/secret_store.h"

namespace pylo {

// The desktop's secret service (QtKeychain over libsecret). No plain-text fallback: where the
// desktop has no secret service, every call fails with `unavailable`. A call that gets no
// answer within `limit` (a locked store waiting on a prompt) fails with `timedOut`; its job
// finishes and frees itself later.
class KeychainSecretStore : public SecretStore {
 public:
  explicit KeychainSecretStore(std::chrono::milliseconds limit = std::chrono::seconds(5));

  QCoro::Task<SecretRead> read(QString name) override;
  QCoro::Task<SecretDone> write(QString name, QString secret) override;
  QCoro::Task<SecretDone> remove(QString name) override;

 private:
  std::chrono::milliseconds limit_;
};

}  // namespace pylo
