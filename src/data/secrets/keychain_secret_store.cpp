#include "data/secrets/keychain_secret_store.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDebug>
#include <memory>
#include <qt6keychain/keychain.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

namespace {

const QString kService = QStringLiteral("org.pylo.Pylo");

// What a finished job told, taken while it finished (it is freed right after).
struct JobAnswer {
  QKeychain::Error error = QKeychain::NoError;
  QString errorText;
  QString text;
};

// Whether the session bus has a secret service running or one it can start. libsecret reports
// a missing one only as an error text.
bool secretServiceOnBus() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
  if (!names) return false;
  const QString service = QStringLiteral("org.freedesktop.secrets");
  if (names->isServiceRegistered(service)) return true;
  const QDBusReply<QStringList> startable = names->activatableServiceNames();
  return startable.isValid() && startable.value().contains(service);
}

SecretFailure failureOf(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return SecretFailure::unavailable;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return SecretFailure::denied;
    default: break;
  }
  return secretServiceOnBus() ? SecretFailure::failed : SecretFailure::unavailable;
}

// Runs the job within the limit: its answer, or the time-out. The job may finish inside
// `start`; it frees itself once it finishes, also after the time-out. Only failure kinds are
// logged, never a secret.
QCoro::Task<Expected<JobAnswer, SecretFailure>> run(QKeychain::Job* job, std::chrono::milliseconds limit) {
  auto answer = std::make_shared<JobAnswer>();
  Completion<bool> finished;  // true: the limit came first
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  QObject::connect(job, &QKeychain::Job::finished, job, [answer, finished](QKeychain::Job* done) mutable {
    answer->error = done->error();
    answer->errorText = done->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) answer->text = read->textData();
    done->deleteLater();
    finished.complete(false);
  });
  const std::unique_ptr<PendingTimer> timer =
      TimerSource::system().start(limit, [finished]() mutable { finished.complete(true); });
  job->start();
  if (co_await finished) {
    qWarning().noquote() << QStringLiteral("Pylo: the secret service did not answer (timedOut)");
    co_return Unexpected(SecretFailure::timedOut);
  }
  if (answer->error != QKeychain::NoError && answer->error != QKeychain::EntryNotFound)
    qWarning().noquote() << QStringLiteral("Pylo: the secret service failed (") + nameOf(failureOf(answer->error)) +
                                QStringLiteral(", ") + answer->errorText + QLatin1Char(')');
  co_return *answer;
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::chrono::milliseconds limit) : limit_(limit) {}

QCoro::Task<SecretRead> KeychainSecretStore::read(QString name) {
  auto* job = new QKeychain::ReadPasswordJob(kService);
  job->setKey(name);
  const auto answer = co_await run(job, limit_);
  if (!answer) co_return Unexpected(answer.error());
  if (answer->error == QKeychain::EntryNotFound) co_return std::optional<QString>();
  if (answer->error != QKeychain::NoError) co_return Unexpected(failureOf(answer->error));
  co_return std::optional<QString>(answer->text);
}

QCoro::Task<SecretDone> KeychainSecretStore::write(QString name, QString secret) {
  auto* job = new QKeychain::WritePasswordJob(kService);
  job->setKey(name);
  job->setTextData(secret);
  const auto answer = co_await run(job, limit_);
  if (!answer) co_return Unexpected(answer.error());
  if (answer->error != QKeychain::NoError) co_return Unexpected(failureOf(answer->error));
  co_return SecretDone();
}

QCoro::Task<SecretDone> KeychainSecretStore::remove(QString name) {
  auto* job = new QKeychain::DeletePasswordJob(kService);
  job->setKey(name);
  const auto answer = co_await run(job, limit_);
  if (!answer) co_return Unexpected(answer.error());
  if (answer->error != QKeychain::NoError && answer->error != QKeychain::EntryNotFound)
    co_return Unexpected(failureOf(answer->error));
  co_return SecretDone();
}

}  // namespace pylo
