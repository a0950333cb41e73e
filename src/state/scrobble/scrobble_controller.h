#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/stores/scrobble_store.h"
#include "data/scrobble/scrobble_service.h"
#include "domain/library/track.h"

class QNetworkAccessManager;

namespace pylo {

class Preferences;
class SecretStore;

// Turns qualifying plays into listens, keeps them in one persisted queue of at most 500 and
// delivers it to ListenBrainz and Last.fm, each from its own cursor and in batches of its own
// size. The queue and the cursors are stored together after every change, so that a restart
// or a crash never sends a listen twice that a service had taken; a listen leaves the queue
// once every connected service has it. Holds the services' credentials in the secret store.
// UI thread.
class ScrobbleController : public QObject {
  Q_OBJECT
 public:
  struct Options {
    ScrobbleAddresses addresses;
    // The shared client; the controller's own when none.
    QNetworkAccessManager* network = nullptr;
    // Milliseconds since the epoch; the system clock when unset.
    std::function<qint64()> nowMs;
  };

  static inline const QString listenBrainzId = QStringLiteral("listenbrainz");
  static inline const QString lastFmId = QStringLiteral("lastfm");
  static constexpr int maxQueue = 500;

  ScrobbleController(Preferences& preferences, SecretStore& secrets, Options options, QObject* parent = nullptr);
  ~ScrobbleController() override;

  // The track of an id, and whether private listening is on; set by the wiring.
  std::function<TrackPtr(const QString& id)> trackFor;
  std::function<bool()> isPrivate;

  // Reads the credentials (moving a token kept in the preferences by older versions into the
  // secret store), then delivers what an earlier run left queued.
  QCoro::Task<> load();

  bool enabled() const;
  QString username() const;
  QString lastFmUser() const;
  QString token() const { return token_; }
  bool lastFmConnected() const { return !lastFmSession_.isEmpty(); }
  // Whether this build carries a Last.fm key, without which it cannot be connected.
  bool lastFmAvailable() const { return options_.addresses.lastFmKeyed(); }
  const ScrobbleAddresses& addresses() const { return options_.addresses; }
  QNetworkAccessManager& network() const { return *network_; }
  int pending() const { return int(queue_.size()); }
  bool configured() const { return !token_.isEmpty() || !lastFmSession_.isEmpty(); }
  bool sending() const { return sending_; }
  std::optional<QString> lastError() const { return lastError_; }
  // How many listens at the head of the queue a service has taken.
  int delivered(const QString& service) const;
  const QList<Listen>& queue() const { return queue_; }

  // Heard time of a track; a new id commits the previous one first.
  void accrue(const QString& trackId, qint64 ms);
  // Closes the current track's accrual and applies the play rule.
  void commit();
  void notePlay(const Track& track, qint64 heardMs);

  QCoro::Task<> flush();
  QCoro::Task<> setEnabled(bool on);
  // The text to show, or none: a token the service did not accept stays stored; a token the
  // secret store could not keep is not taken.
  QCoro::Task<std::optional<QString>> setToken(QString text);
  // False when the secret store failed; then nothing changed.
  QCoro::Task<bool> setLastFmSession(QString key, QString user);
  QCoro::Task<bool> disconnectLastFm();
  // Forgets ListenBrainz and switches scrobbling off.
  QCoro::Task<> disconnect();

 signals:
  void changed();

 private:
  QCoro::Task<> deliver(const QString& id, ScrobbleService& service, int n, std::optional<QString>& firstError);
  QCoro::Task<> saveQueue();
  QCoro::Task<> saveCursors();
  void loadQueue();
  void forgetService(const QString& id);
  void shiftDelivered(int removed);
  bool active() const;
  qint64 now() const;

  ScrobbleStore store_;
  SecretStore& secrets_;
  Options options_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
  QList<Listen> queue_;
  QString token_;
  QString lastFmSession_;
  QHash<QString, int> delivered_;
  QSet<QString> stopped_;
  bool sending_ = false;
  std::optional<QString> lastError_;
  QString accruing_;
  qint64 accruedMs_ = 0;
};

}  // namespace pylo
