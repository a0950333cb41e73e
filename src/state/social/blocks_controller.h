#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/in_flight.h"
#include "core/util/retry_watch.h"
#include "core/util/timer_source.h"
#include "data/cloud/cloud_db.h"

namespace pylo {

class CloudAuth;

// The people the signed-in user blocked: the ids of users/{uid}/blocks, live.
class BlocksController : public QObject {
  Q_OBJECT

 public:
  struct Ports {
    CloudAuth& auth;
    CloudDb& db;
    TimerSource* timers = &TimerSource::system();
  };

  explicit BlocksController(Ports ports, QObject* parent = nullptr);
  ~BlocksController() override;

  static QString path(const QString& uid, const QString& other);

  const QSet<QString>& blocked() const { return blocked_; }
  bool isBlocked(const QString& uid) const { return blocked_.contains(uid); }
  // In the database's order.
  QStringList blockedList() const { return order_; }

  // Ends any friendship or request between the two in the same write.
  QCoro::Task<std::optional<QString>> block(QString other);
  QCoro::Task<std::optional<QString>> unblock(QString other);
  // Cloud steps started here and not finished yet.
  int callsInFlight() const { return inFlightCalls_.count(); }

 signals:
  void changed();

 private:
  void userStep();
  void snapshot(const QList<CloudDoc>& docs);
  QString uid() const { return watch_.uid(); }

  Ports ports_;
  UidScopedWatch<QList<CloudDoc>> watch_;
  QSet<QString> blocked_;
  QStringList order_;
  InFlight inFlightCalls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
