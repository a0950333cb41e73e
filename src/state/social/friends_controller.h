#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/in_flight.h"
#include "core/util/retry_watch.h"
#include "core/util/timer_source.h"
#include "data/cloud/cloud_db.h"
#include "domain/social/profile.h"

namespace pylo {

class CloudAuth;
class Preferences;
class ProfileController;

// One friendship as the signed-in user sees it.
struct Friendship {
  QString id;  // the pair id
  QString otherUid;
  QString requestedBy;
  QString status = QStringLiteral("pending");
  std::optional<PyloProfile> profile;

  bool accepted() const { return status == QStringLiteral("accepted"); }
};

// The signed-in user's friendships, live from one query over "friendships", split into
// friends and requests both ways, without the people the user blocked.
class FriendsController : public QObject {
  Q_OBJECT

 public:
  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    Preferences& preferences;
    ProfileController& profiles;
    TimerSource* timers = &TimerSource::system();
  };

  explicit FriendsController(Ports ports, QObject* parent = nullptr);
  ~FriendsController() override;

  // The smaller uid, "_", the larger.
  static QString pairIdFor(const QString& a, const QString& b);
  static QString path(const QString& pairId);

  // The uids the user blocked; the wiring points it at the blocks.
  std::function<QSet<QString>()> blockedIds = [] { return QSet<QString>(); };
  // Called once for each incoming request not announced before on this device.
  std::function<void(const Friendship&)> onNewRequest;

  const QList<Friendship>& friendships() const { return friendships_; }
  QList<Friendship> friends() const;
  QList<Friendship> incomingRequests() const;
  QList<Friendship> outgoingRequests() const;
  std::optional<Friendship> friendshipWith(const QString& otherUid) const;

  QCoro::Task<std::optional<QString>> sendRequest(QString otherUid);
  QCoro::Task<std::optional<QString>> accept(QString pairId);
  // Declines, takes back or removes: the one delete behind all three.
  QCoro::Task<std::optional<QString>> remove(QString pairId);
  QCoro::Task<> refreshProfiles();
  void blocksChanged() { emit changed(); }
  // Cloud steps started here and not finished yet.
  int callsInFlight() const { return inFlightCalls_.count(); }

 signals:
  void changed();

 private:
  void userStep();
  void snapshot(const QList<CloudDoc>& docs);
  QCoro::Task<> resolveProfiles(QList<Friendship> list, quint64 generation, bool fresh);
  void announceNewRequests();
  QList<Friendship> visible() const;
  QString uid() const { return watch_.uid(); }

  Ports ports_;
  UidScopedWatch<QList<CloudDoc>> watch_;
  QList<Friendship> friendships_;
  QSet<QString> seen_;
  quint64 generation_ = 0;
  InFlight inFlightCalls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
