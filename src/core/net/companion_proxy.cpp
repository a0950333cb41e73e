#include "core/net/companion_proxy.h"

namespace pylo {
namespace {

const QString kDeezerPrefix = QStringLiteral("/api/deezer");

}  // namespace

QCoro::Task<std::optional<ProxyRoute>> DirectRoutes::deezer(QString) { co_return std::nullopt; }
QCoro::Task<std::optional<ProxyRoute>> DirectRoutes::deezerShortLink(QUrl) {
  co_return std::nullopt;
}
QCoro::Task<std::optional<ProxyRoute>> DirectRoutes::image(QUrl) { co_return std::nullopt; }
QCoro::Task<std::optional<ProxyRoute>> DirectRoutes::chapters(QUrl) { co_return std::nullopt; }

HostingProxy::HostingProxy(const QUrl& pageAddress, IdToken idToken, SignedIn signedIn)
    : origin_(pageAddress.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                   QUrl::RemoveUserInfo)),
      idToken_(std::move(idToken)),
      signedIn_(std::move(signedIn)) {}

QCoro::Task<QMap<QString, QString>> HostingProxy::authorisation() {
  QMap<QString, QString> headers;
  if (!idToken_) co_return headers;
  auto asking = idToken_();
  const std::optional<QString> token = co_await asking;
  if (token && !token->isEmpty()) {
    headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
  }
  co_return headers;
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::route(QString path, QString encodedQuery) {
  auto asking = authorisation();
  const QMap<QString, QString> headers = co_await asking;
  if (headers.isEmpty()) co_return ProxyRoute{};
  QUrl url = origin_;
  url.setPath(path);
  if (!encodedQuery.isEmpty()) url.setQuery(encodedQuery, QUrl::StrictMode);
  co_return ProxyRoute{url, headers};
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::deezer(QString pathAndQuery) {
  const qsizetype mark = pathAndQuery.indexOf(u'?');
  QString path = mark < 0 ? pathAndQuery : pathAndQuery.left(mark);
  const QString query = mark < 0 ? QString() : pathAndQuery.mid(mark + 1);
  if (!path.startsWith(u'/')) path.prepend(u'/');
  // Dot segments would leave the forwarded API on the web host.
  QUrl probe;
  probe.setPath(kDeezerPrefix + path);
  const QString normalised = probe.adjusted(QUrl::NormalizePathSegments).path();
  if (!normalised.startsWith(kDeezerPrefix + u'/') && normalised != kDeezerPrefix) {
    co_return ProxyRoute{};
  }
  QUrl queryCheck;
  queryCheck.setQuery(query, QUrl::TolerantMode);
  auto routing = route(normalised, queryCheck.query(QUrl::FullyEncoded));
  const std::optional<ProxyRoute> result = co_await routing;
  co_return result;
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::linkRoute(QString path, QUrl link) {
  const QString encoded =
      QStringLiteral("url=") + QString::fromLatin1(QUrl::toPercentEncoding(link.toString(QUrl::FullyEncoded)));
  auto routing = route(std::move(path), encoded);
  const std::optional<ProxyRoute> result = co_await routing;
  co_return result;
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::deezerShortLink(QUrl link) {
  return linkRoute(kDeezerPrefix + QStringLiteral("/short-link"), std::move(link));
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::image(QUrl image) {
  return linkRoute(QStringLiteral("/api/img"), std::move(image));
}

QCoro::Task<std::optional<ProxyRoute>> HostingProxy::chapters(QUrl chapters) {
  return linkRoute(QStringLiteral("/api/chapters"), std::move(chapters));
}

std::unique_ptr<CompanionProxy> companionProxyForHost(bool runsInBrowser, const QUrl& pageAddress,
                                                      HostingProxy::IdToken idToken, HostingProxy::SignedIn signedIn) {
  if (!runsInBrowser) return std::make_unique<DirectRoutes>();
  return std::make_unique<HostingProxy>(pageAddress, std::move(idToken), std::move(signedIn));
}

}  // namespace pylo
