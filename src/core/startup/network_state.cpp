#include "core/startup/network_state.h"

#include <QNetworkInformation>
#include <algorithm>

namespace pylo {

bool isNetworkUp(const Connectivity& kinds) {
  return std::any_of(kinds.cbegin(), kinds.cend(), [](ConnectionKind k) { return k != ConnectionKind::none; });
}

SystemConnectivity::SystemConnectivity() {
  if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
  if (QNetworkInformation* info = QNetworkInformation::instance()) {
    auto tell = [this] { emit changedTo(now()); };
    connect(info, &QNetworkInformation::reachabilityChanged, this, tell);
    connect(info, &QNetworkInformation::transportMediumChanged, this, tell);
  }
}

Connectivity SystemConnectivity::now() const {
  const QNetworkInformation* info = QNetworkInformation::instance();
  if (!info || info->reachability() == QNetworkInformation::Reachability::Disconnected)
    return {ConnectionKind::none};
  switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi: return {ConnectionKind::wifi};
    case QNetworkInformation::TransportMedium::Ethernet: return {ConnectionKind::ethernet};
    case QNetworkInformation::TransportMedium::Cellular: return {ConnectionKind::mobile};
    case QNetworkInformation::TransportMedium::Bluetooth: return {ConnectionKind::bluetooth};
    case QNetworkInformation::TransportMedium::Unknown: break;
  }
  return {ConnectionKind::other};
}

QCoro::Task<std::optional<Connectivity>> SystemConnectivity::current() {
  if (!QNetworkInformation::instance()) co_return std::nullopt;
  co_return now();
}

NetworkState::NetworkState(std::unique_ptr<ConnectivityService> service) : service_(std::move(service)) {
  connect(service_.get(), &ConnectivityService::changedTo, this, [this](const Connectivity& kinds) {
    if (last_ == kinds) return;
    last_ = kinds;
    emit networkChanges(kinds);
    if (isNetworkUp(kinds)) emit networkUp(kinds);
  });
}

QCoro::Task<bool> NetworkState::onUnmeteredNetwork() {
  const std::optional<Connectivity> kinds = co_await service_->current();
  if (!kinds) co_return true;
  co_return kinds->contains(ConnectionKind::wifi) || kinds->contains(ConnectionKind::ethernet);
}

QCoro::Task<bool> unmeteredBySystem() {
  if (!QNetworkInformation::instance()) QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Metered);
  const QNetworkInformation* info = QNetworkInformation::instance();
  co_return !info || !info->supports(QNetworkInformation::Feature::Metered) || !info->isMetered();
}

QCoro::Task<> PowerSave::refresh(const Host& host) {
  // Only phone hosts can tell; their channel call belongs to those builds.
  if (!host.reportsPowerSave) co_return;
}

}  // namespace pylo
