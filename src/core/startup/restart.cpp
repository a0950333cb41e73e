#include "core/startup/restart.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include "core/storage/preferences.h"

namespace pylo {

void closeAppForRestart() { QCoreApplication::exit(0); }

void holdPreferenceWrites(Preferences& preferences) { preferences.holdWrites(); }

QCoro::Task<bool> asRestoreWrite(Preferences& preferences, std::function<QCoro::Task<bool>()> restore) {
  bool worked = false;
  {
    Preferences::RestoreWrites passing;
    try {
      QCoro::Task<bool> running = restore();
      worked = co_await std::move(running);
    } catch (...) {
      worked = false;
    }
  }
  if (!worked) preferences.releaseWrites();
  co_return worked;
}

bool isPyloSiteLink(const QUrl& address, const QStringList& hosts) {
  if (address.scheme() != QLatin1String("https")) return false;
  return hosts.contains(address.host().toLower());
}

QList<CommunityLink> communityLinks() {
  const QList<CommunityLink> candidates{{QStringLiteral("discord"), QStringLiteral("Discord"), {}},
                                        {QStringLiteral("telegram"), QStringLiteral("Telegram"), {}},
                                        {QStringLiteral("whatsapp"), QStringLiteral("WhatsApp"), {}},
                                        {QStringLiteral("reddit"), QStringLiteral("Reddit"), {}}};
  QList<CommunityLink> links;
  for (const CommunityLink& link : candidates) {
    if (!link.address.isEmpty()) links.append(link);
  }
  return links;
}

bool communityAvailable() { return !communityLinks().isEmpty(); }

Expected<void, QString> reloadPage() {
  return Unexpected{QStringLiteral("There is no page to reload outside a browser.")};
}

std::function<void()> watchInstalled(std::function<void()>) {
  return [] {};
}

std::optional<QUrl> addressWithout(const QUrl& page, const QString& parameter) {
  QUrlQuery query(page);
  if (!query.hasQueryItem(parameter)) return std::nullopt;
  query.removeAllQueryItems(parameter);
  QUrl out(page);
  out.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded), QUrl::StrictMode);
  if (query.isEmpty()) out.setQuery(QString());
  return out;
}

std::optional<QUrl> pageAddressWithout(const QString& parameter) { return addressWithout(QUrl(), parameter); }

void dropAddressParameter(const QString&) {}

}  // namespace pylo
