#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/startup/host.h"

namespace pylo {

enum class ConnectionKind { none, wifi, ethernet, mobile, bluetooth, vpn, other };

using Connectivity = QList<ConnectionKind>;

// A network is there when at least one kind is not none.
bool isNetworkUp(const Connectivity& kinds);

// The platform's connectivity service: the kinds in force now, and every change of them.
class ConnectivityService : public QObject {
  Q_OBJECT
 public:
  // None when the service cannot answer.
  virtual QCoro::Task<std::optional<Connectivity>> current() = 0;
 signals:
  void changedTo(const Connectivity& kinds);
};

// The toolkit's network information backend.
class SystemConnectivity : public ConnectivityService {
  Q_OBJECT
 public:
  SystemConnectivity();
  QCoro::Task<std::optional<Connectivity>> current() override;

 private:
  Connectivity now() const;
};

// The network facts other subsystems consult: `networkChanges` carries only changes;
// `networkUp` only the changes in which a network is there.
class NetworkState : public QObject {
  Q_OBJECT
 public:
  // The wiring makes the run's state over the system's service (SystemConnectivity).
  explicit NetworkState(std::unique_ptr<ConnectivityService> service);

  // Yes on Wi-Fi or wired; also yes when the service cannot tell, so callers go on.
  QCoro::Task<bool> onUnmeteredNetwork();

 signals:
  void networkChanges(const Connectivity& kinds);
  void networkUp(const Connectivity& kinds);

 private:
  std::unique_ptr<ConnectivityService> service_;
  std::optional<Connectivity> last_;
};

// Unmetered unless the system says the network is metered; a network that cannot be read
// counts as free.
QCoro::Task<bool> unmeteredBySystem();

// Whether the device is in a power-saving mode; only hosts that report it (phones) ever
// change it.
class PowerSave : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool on READ on NOTIFY changed)
 public:
  using QObject::QObject;
  bool on() const { return on_; }
  QCoro::Task<> refresh(const Host& host);
 signals:
  void changed();

 private:
  bool on_ = false;
};

}  // namespace pylo
