#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/config/services_file.h"
#include "core/secrets/secret_store.h"

namespace pylo {

// The outside services that need a key the user may supply.
enum class KeyedService { fingerprint, podcastDirectory };

// A service's key and secret (the fingerprint service has no secret).
struct ServiceKey {
  QString key;
  QString secret;
  bool operator==(const ServiceKey&) const = default;
};

// The keys of the outside services: the user's own from the secret store, else the services
// file's. They live in the secret store only; never in the preferences or a log line.
class ServiceKeys : public QObject {
  Q_OBJECT
 public:
  // `store` may be none (no secret store in this run): the file's keys only, and setting one
  // fails as `unavailable`.
  ServiceKeys(const ServicesFile& file, SecretStore* store, QObject* parent = nullptr);

  // Reads the user's keys once; a store that fails leaves the file's keys and the failure.
  QCoro::Task<> load();
  bool loaded() const { return loaded_; }

  // The key in force.
  ServiceKey keyOf(KeyedService service) const;
  // Whether the service has what it needs to be asked.
  bool ready(KeyedService service) const;
  // Whether the key in force is the user's own, which they can clear.
  bool own(KeyedService service) const;
  // Why the last read or write of the store failed; none after a success.
  std::optional<SecretFailure> failure() const { return failure_; }

  // Keeps the user's key (trimmed); an empty key clears it. Tells `changed` once stored.
  QCoro::Task<SecretDone> set(KeyedService service, ServiceKey key);
  QCoro::Task<SecretDone> clear(KeyedService service);

 signals:
  void changed();

 private:
  struct Slot {
    ServiceKey file;
    std::optional<ServiceKey> own;
  };
  Slot& slot(KeyedService service);
  const Slot& slot(KeyedService service) const;

  SecretStore* store_;
  Slot fingerprint_;
  Slot podcastDirectory_;
  std::optional<SecretFailure> failure_;
  bool loaded_ = false;
};

}  // namespace pylo
