#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/async/in_flight.h"
#include "core/util/retry_watch.h"
#include "core/util/timer_source.h"
#include "data/cloud/cloud_db.h"
#include "domain/social/presence.h"

namespace pylo {

class CloudAuth;

// What presence reads of the player and the settings; the wiring fills it.
struct PresenceSources {
  std::function<QString()> title;
  std::function<QString()> artist;
  std::function<QString()> album;
  std::function<bool()> playing;
  std::function<qint64()> positionMs;
  std::function<qint64()> durationMs;
  // "nobody", "friends" or "everyone".
  std::function<QString()> historyShare;
  std::function<bool()> privateListening;
  // "nobody" or "friends".
  std::function<QString()> listenAlong;
};

// What a page's refusal leads to: subscribing again after the back-off, watching its friends
// one by one, or giving up grouped queries for the run.
enum class PageRefusal { retry, split, stopPaging };
PageRefusal presencePageRefusal(std::optional<CloudFailure> failure, int pageSize, int refusalsInARow);

// Publishes what the signed-in user plays as users/{uid}/presence/now while the user shares,
// and watches the presence of the friends a social screen shows.
class PresenceController : public QObject {
  Q_OBJECT

 public:
  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    PresenceSources sources;
    TimerSource* timers = &TimerSource::system();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
  };

  static constexpr std::chrono::seconds kWriteGap{10};
  static constexpr std::chrono::milliseconds kSettle{1500};
  static constexpr std::chrono::seconds kHeartbeat{150};
  static constexpr std::chrono::seconds kUnchangedGap{120};
  static constexpr qint64 kDriftMs = 10000;

  explicit PresenceController(Ports ports, QObject* parent = nullptr);
  ~PresenceController() override;

  static QString path(const QString& uid);

  // Publishing: what the player or the settings changed.
  void playerChanged();
  void stateChanged();
  // Publishes again unless nothing changed recently (a return to the foreground).
  void touch();

  // The sign-out's step: no more writes, then the own document goes, or writing again when
  // the sign-out failed.
  void suspend();
  QCoro::Task<> cleanUp();
  void resume();

  // Reading: the friends whose presence is watched while a social screen is shown.
  int beginWatching() { return watchers_++; }
  void endWatching();
  void watchFriends(const QStringList& uids);
  void stopWatching();
  const std::map<QString, FriendPresence>& presences() const { return presences_; }
  // The friends read by each grouped query, and those watched one by one.
  QList<QStringList> watchedPages() const;
  QStringList watchedSingles() const;
  std::optional<FriendPresence> presenceOf(const QString& uid) const;
  FriendTier tierFor(const QString& uid) const { return tierOf(presenceOf(uid), ports_.now()); }
  QDateTime now() const { return ports_.now(); }

  int callsInFlight() const { return inFlightCalls_.count(); }

 signals:
  // The watched presences changed.
  void changed();

 private:
  struct Key {
    QString title;
    QString artist;
    bool playing = false;
    bool operator==(const Key&) const = default;
  };

  bool active() const;
  QString uid() const;
  Key keyNow() const;
  bool drifted(qint64 position) const;
  void maybeWrite(Key key, bool force);
  void write(Key key);
  QCoro::Task<> send(QString uid, CloudFields fields);
  QCoro::Task<> deleteOwn();
  void armHeartbeat();
  // One live query over the presence of up to ten friends.
  struct Page {
    QStringList uids;
    std::unique_ptr<RetryWatch<QList<CloudDoc>>> watch;
    std::optional<CloudFailure> lastFailure;
    int refusals = 0;
    quint64 serial = 0;
  };

  void watchOne(const QString& uid);
  std::unique_ptr<Page> startPage(QStringList uids);
  void pageSnapshot(Page& page, const QList<CloudDoc>& docs);
  void pageRefused(Page& page);

  Ports ports_;
  bool suspended_ = false;
  bool wasActive_ = false;
  std::optional<Key> lastKey_;
  QDateTime lastWriteAt_ = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
  std::optional<qint64> lastPosition_;
  QDateTime lastPositionAt_;
  bool lastPlaying_ = false;
  std::optional<QString> lastListenAlong_;
  std::unique_ptr<PendingTimer> writeTimer_;
  std::unique_ptr<PendingTimer> settleTimer_;
  std::unique_ptr<PendingTimer> heartbeat_;
  int watchers_ = 0;
  QSet<QString> wanted_;
  QSet<QString> singleSet_;
  bool grouped_ = true;
  std::vector<std::unique_ptr<Page>> pages_;
  quint64 pageSerial_ = 0;
  std::map<QString, std::unique_ptr<RetryWatch<QList<CloudDoc>>>> singles_;
  std::map<QString, FriendPresence> presences_;
  InFlight inFlightCalls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
