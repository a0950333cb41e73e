#include "data/library/cover_art.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSaveFile>
#include <QTextLayout>
#include <QUrlQuery>

#include <qcoro/qcoronetworkreply.h>

#include "core/net/companion_proxy.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QSet<QString>& seenArt() {
  static QSet<QString> seen;
  return seen;
}

}  // namespace

bool ArtOnDisk::onDisk(const QString& path) {
  if (seenArt().contains(path)) return true;
  if (path.startsWith(u"idb:"_s)) return true;
  if (!QFileInfo::exists(path)) return false;
  seenArt().insert(path);
  return true;
}

void ArtOnDisk::forget(const std::optional<QString>& path) {
  if (path) seenArt().remove(*path);
}

DefaultArtProvider::DefaultArtProvider(QString supportFolder) : supportFolder_(std::move(supportFolder)) {}

QImage DefaultArtProvider::draw(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient fill(0, 0, side, side);
  fill.setColorAt(0, QColor::fromRgba(0xFF22201E));
  fill.setColorAt(1, QColor::fromRgba(0xFF0B0A09));
  painter.fillRect(image.rect(), fill);

  QFont font(u"Outfit"_s);
  font.setWeight(QFont::Bold);
  font.setPixelSize(std::max(1, 232 * side / 512));
  font.setLetterSpacing(QFont::AbsoluteSpacing, -6.0 * side / 512);
  QTextLayout layout(u"P"_s, font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QRectF box = layout.boundingRect();
  painter.setPen(QColor::fromRgba(0x66F2EDE4));
  layout.draw(&painter, QPointF((side - box.width()) / 2 - box.left(), (side - box.height()) / 2 - box.top()));
  return image;
}

QCoro::Task<> DefaultArtProvider::ensure() {
  if (uri_) co_return;
  const QString file = supportFolder_ + u"/default_art.png"_s;
  if (!QFileInfo::exists(file)) {
    QDir().mkpath(supportFolder_);
    QSaveFile out(file);
    const bool written = out.open(QIODevice::WriteOnly) && draw(512).save(&out, "PNG") && out.commit();
    if (!written) {
      qDebug().noquote() << u"Pylo: could not create default artwork ("_s + out.errorString() + u')';
      co_return;
    }
  }
  path_ = file;
  uri_ = QUrl::fromLocalFile(file);
}

RemoteImageLoader::RemoteImageLoader(CompanionProxy& proxy, QNetworkAccessManager* network)
    : proxy_(proxy),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()) {}

RemoteImageLoader::~RemoteImageLoader() = default;

bool RemoteImageLoader::directOnly(const QUrl& uri) const {
  if (directOnlyHosts_.contains(uri.host().toLower())) return true;
  QSet<QString> names;
  for (const auto& [name, value] : QUrlQuery(uri).queryItems()) names.insert(name.toLower());
  if (names.contains(u"u"_s) && (names.contains(u"p"_s) || (names.contains(u"t"_s) && names.contains(u"s"_s)))) {
    return true;
  }
  if (names.contains(u"api_key"_s) || names.contains(u"apikey"_s) || names.contains(u"x-emby-token"_s)) return true;
  return uri.path().toLower().contains(u"/rest/getcoverart"_s);
}

void RemoteImageLoader::keepDirect(const QUrl& uri) {
  const QString host = uri.host().toLower();
  if (!host.isEmpty()) directOnlyHosts_.insert(host);
}

QCoro::Task<RemoteImageLoader::Fetch> RemoteImageLoader::get(QUrl url, QMap<QString, QString> headers) {
  QNetworkRequest request(url);
  request.setTransferTimeout(20'000);
  for (auto it = headers.cbegin(); it != headers.cend(); ++it) request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
  std::unique_ptr<QNetworkReply> reply(network_->get(request));
  co_await reply.get();
  Fetch fetch;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  fetch.answered = status.isValid();
  if (!fetch.answered) {
    fetch.error = QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
    co_return fetch;
  }
  if (status.toInt() != 200) co_return fetch;
  const QByteArray body = reply->readAll();
  if (!body.isEmpty() && body.size() <= maxBytes) fetch.body = body;
  co_return fetch;
}

QCoro::Task<std::optional<QByteArray>> RemoteImageLoader::bytes(QUrl uri) {
  const QString scheme = uri.scheme().toLower();
  if (scheme != u"http"_s && scheme != u"https"_s) co_return std::nullopt;
  const bool direct = directOnly(uri);
  if (direct || !proxiedHosts_.contains(uri.host())) {
    const Fetch fetched = co_await get(uri, {});
    if (fetched.answered || direct) co_return fetched.body;
  }
  const std::optional<ProxyRoute> route = co_await proxy_.image(uri);
  if (!route || route->empty()) co_return std::nullopt;
  const Fetch proxied = co_await get(route->url, route->headers);
  if (proxied.body) {
    proxiedHosts_.insert(uri.host());
    co_return proxied.body;
  }
  // The address may carry credentials: only the error shape is logged.
  qDebug().noquote() << u"Pylo: picture through the proxy failed: "_s +
                            (proxied.answered ? u"not accepted"_s : proxied.error);
  co_return std::nullopt;
}

}  // namespace pylo
