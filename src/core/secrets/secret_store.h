#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

// Why the secret store could not answer. The desktop may have no secret service, keep it
// locked, refuse us, or not answer in time.
enum class SecretFailure { unavailable, denied, timedOut, failed };
QString nameOf(SecretFailure failure);
// The user's sentence for a failure, in the active language.
QString secretFailureLine(SecretFailure failure);

using SecretRead = Expected<std::optional<QString>, SecretFailure>;
using SecretDone = Expected<void, SecretFailure>;

// Where the user's own keys and tokens are kept: never the preferences, never a log. Each
// call ends within its time limit, with the value or a failure kind.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The secret stored under `name`; none when nothing is.
  virtual QCoro::Task<SecretRead> read(QString name) = 0;
  virtual QCoro::Task<SecretDone> write(QString name, QString secret) = 0;
  // Removing what is not there succeeds.
  virtual QCoro::Task<SecretDone> remove(QString name) = 0;
};

// A store in memory: for tests, and for a run that must not touch the desktop's store.
// `failing` makes every call fail with that kind.
class MemorySecretStore : public SecretStore {
 public:
  QCoro::Task<SecretRead> read(QString name) override;
  QCoro::Task<SecretDone> write(QString name, QString secret) override;
  QCoro::Task<SecretDone> remove(QString name) override;

  QHash<QString, QString> secrets;
  std::optional<SecretFailure> failing;
};

}  // namespace pylo
