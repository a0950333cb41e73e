#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

// A prepared request. An empty route (no URL) tells the caller to make no request at all.
struct ProxyRoute {
  QUrl url;
  QMap<QString, QString> headers;

  bool empty() const { return url.isEmpty(); }
  bool operator==(const ProxyRoute&) const = default;
};

// Says per kind of outside request whether to call the service directly (no route) or go
// through the product's web host, which forwards it for signed-in users.
class CompanionProxy {
 public:
  virtual ~CompanionProxy() = default;

  // `pathAndQuery` is the catalogue API path with its query, e.g. "/chart/0/tracks?limit=25".
  virtual QCoro::Task<std::optional<ProxyRoute>> deezer(QString pathAndQuery) = 0;
  virtual QCoro::Task<std::optional<ProxyRoute>> deezerShortLink(QUrl link) = 0;
  virtual QCoro::Task<std::optional<ProxyRoute>> image(QUrl image) = 0;
  virtual QCoro::Task<std::optional<ProxyRoute>> chapters(QUrl chapters) = 0;

  // Callers adapt their requests when they go through the web host.
  virtual bool isHosting() const { return false; }
};

// Every request goes straight to the service.
class DirectRoutes : public CompanionProxy {
 public:
  QCoro::Task<std::optional<ProxyRoute>> deezer(QString pathAndQuery) override;
  QCoro::Task<std::optional<ProxyRoute>> deezerShortLink(QUrl link) override;
  QCoro::Task<std::optional<ProxyRoute>> image(QUrl image) override;
  QCoro::Task<std::optional<ProxyRoute>> chapters(QUrl chapters) override;
};

// Routes every request through the site the page was loaded from, authorised with the
// signed-in user's identity token of the cloud back end.
class HostingProxy : public CompanionProxy {
 public:
  // The user's identity token; none when no back end is up, nobody is signed in or asking failed.
  using IdToken = std::function<QCoro::Task<std::optional<QString>>()>;
  using SignedIn = std::function<bool()>;

  // Only the origin of `pageAddress` (scheme, host, port) is kept.
  HostingProxy(const QUrl& pageAddress, IdToken idToken, SignedIn signedIn);

  QCoro::Task<std::optional<ProxyRoute>> deezer(QString pathAndQuery) override;
  QCoro::Task<std::optional<ProxyRoute>> deezerShortLink(QUrl link) override;
  QCoro::Task<std::optional<ProxyRoute>> image(QUrl image) override;
  QCoro::Task<std::optional<ProxyRoute>> chapters(QUrl chapters) override;
  bool isHosting() const override { return true; }

  const QUrl& origin() const { return origin_; }
  bool signedIn() const { return signedIn_ && signedIn_(); }

 private:
  QCoro::Task<std::optional<ProxyRoute>> route(QString path, QString encodedQuery);
  QCoro::Task<QMap<QString, QString>> authorisation();
  QCoro::Task<std::optional<ProxyRoute>> linkRoute(QString path, QUrl link);

  QUrl origin_;
  IdToken idToken_;
  SignedIn signedIn_;
};

// The proxy for the host: through the page's origin when the program runs in a web browser,
// direct routes on every other host. The wiring makes it and hands it to the clients.
std::unique_ptr<CompanionProxy> companionProxyForHost(bool runsInBrowser, const QUrl& pageAddress,
                                                      HostingProxy::IdToken idToken, HostingProxy::SignedIn signedIn);

}  // namespace pylo
