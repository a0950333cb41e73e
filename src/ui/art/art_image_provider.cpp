#include "ui/art/art_image_provider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QThreadPool>
#include <QtConcurrent>
#include <atomic>

#include "data/jellyfin/jellyfin_source.h"
#include "ui/art/art_rules.h"
#include "ui/kit/engine_objects.h"

namespace pylo {

QImage decodeCover(const QByteArray& bytes, std::optional<int> width) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const QSize own = reader.size();
  if (width && own.isValid() && own.width() > *width) {
    reader.setScaledSize(QSize(*width, std::max(1, qRound(double(own.height()) * *width / own.width()))));
  }
  QImage image = reader.read();
  if (!image.isNull() && width && image.width() > *width) {
    image = image.scaledToWidth(*width, Qt::SmoothTransformation);
  }
  return image;
}

QImage roundedSquare(const QImage& image, double cornerShare) {
  if (image.isNull()) return image;
  const int side = std::min(image.width(), image.height());
  const QRect square((image.width() - side) / 2, (image.height() - side) / 2, side, side);
  QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double radius = std::clamp(cornerShare, 0.0, 0.5) * side;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
  painter.setClipPath(shape);
  painter.drawImage(QPoint(0, 0), image, square);
  return out;
}

QString coverId(const QString& source, std::optional<int> width, std::optional<double> corner) {
  const bool web = ArtRules::isFetchable(source) || isServerArt(source);
  if (!web && !QFileInfo(source).isAbsolute()) return {};
  QString head = QString::number(width.value_or(0));
  if (corner) head += QLatin1Char('r') + QString::number(std::lround(std::clamp(*corner, 0.0, 0.5) * 1000));
  return head + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(source));
}

std::optional<CoverRequest> parseCoverId(const QString& id) {
  const qsizetype slash = id.indexOf(QLatin1Char('/'));
  if (slash <= 0) return std::nullopt;
  const QStringList head = id.left(slash).split(QLatin1Char('r'));
  if (head.size() > 2) return std::nullopt;
  bool ok = false;
  const int width = head[0].toInt(&ok);
  if (!ok || width < 0) return std::nullopt;
  CoverRequest request;
  if (head.size() == 2) {
    const int permille = head[1].toInt(&ok);
    if (!ok || permille < 0 || permille > 500) return std::nullopt;
    request.corner = permille / 1000.0;
  }
  const QString source = QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1());
  request.source = source;
  if (width > 0) request.width = width;
  if (ArtRules::isFetchable(source)) {
    request.kind = CoverRequest::Kind::web;
  } else if (isServerArt(source)) {
    request.kind = CoverRequest::Kind::server;
  } else if (QFileInfo(source).isAbsolute()) {
    request.kind = CoverRequest::Kind::file;
  } else {
    return std::nullopt;
  }
  return request;
}

namespace {

QString cacheKey(const CoverRequest& request) {
  return QString::number(request.width.value_or(0)) + QLatin1Char('r') +
         QString::number(request.corner.value_or(-1)) + QLatin1Char('/') + request.source;
}

using Cancelled = std::shared_ptr<std::atomic<bool>>;

// One cover on its way: finished exactly once, with a picture or an error. A cover that the
// screen no longer wants (its tile scrolled away) is cancelled, and its decode is skipped.
class ArtResponse : public QQuickImageResponse {
 public:
  QQuickTextureFactory* textureFactory() const override {
    return image_.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image_);
  }
  QString errorString() const override { return error_; }
  void cancel() override { cancelled_->store(true); }

  const Cancelled& cancelled() const { return cancelled_; }
  void succeed(const QImage& image) {
    if (done_) return;
    done_ = true;
    image_ = image;
    emit finished();
  }
  void fail(const QString& error) {
    if (done_) return;
    done_ = true;
    error_ = error;
    emit finished();
  }

 private:
  Cancelled cancelled_ = std::make_shared<std::atomic<bool>>(false);
  QImage image_;
  QString error_;
  bool done_ = false;
};

// The covers' own threads: a grid scrolled fast queues many covers, which must not wait
// behind the library's work on the shared pool, nor it behind them.
QThreadPool& coverPool() {
  static QThreadPool* pool = [] {
    auto* made = new QThreadPool;
    made->setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
    return made;
  }();
  return *pool;
}

void answer(QPointer<ArtResponse> response, const QImage& image, bool cancelled) {
  QMetaObject::invokeMethod(qApp, [response, image, cancelled] {
    if (!response) return;
    if (cancelled) {
      response->fail(QStringLiteral("cancelled"));
    } else if (image.isNull()) {
      response->fail(QStringLiteral("not a picture"));
    } else {
      response->succeed(image);
    }
  });
}

// Decodes on the calling worker thread, unless the screen gave the cover up meanwhile.
void decodeInto(QPointer<ArtResponse> response, const Cancelled& cancelled, const std::shared_ptr<ArtCache>& cache,
                const QString& key, const QByteArray& bytes, std::optional<int> width, std::optional<double> corner) {
  if (cancelled->load()) {
    answer(response, {}, true);
    return;
  }
  QImage image = decodeCover(bytes, width);
  if (corner) image = roundedSquare(image, *corner);
  if (!image.isNull()) cache->insert(key, image);
  answer(response, image, false);
}

}  // namespace

ArtImageProvider::ArtImageProvider(qsizetype budgetBytes) : cache_(std::make_shared<ArtCache>(budgetBytes)) {
  auto* network = new QNetworkAccessManager;
  network->moveToThread(qApp->thread());
  network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  network_ = network;
}

ArtImageProvider::~ArtImageProvider() {
  if (!network_) return;
  if (network_->thread() == QThread::currentThread()) {
    delete network_;
  } else {
    network_->deleteLater();
  }
}

QQuickImageResponse* ArtImageProvider::requestImageResponse(const QString& id, const QSize&) {
  auto* response = new ArtResponse;
  response->moveToThread(qApp->thread());
  QPointer<ArtResponse> guard(response);
  const auto request = parseCoverId(id);
  auto cache = cache_;
  auto serverArt = serverArt_;
  QPointer<QNetworkAccessManager> network = network_;
  // Queued even on the UI thread: the engine connects to the response after this returns.
  const Cancelled cancelled = response->cancelled();
  QMetaObject::invokeMethod(qApp, [guard, cancelled, request, cache, network, serverArt] {
    if (!guard) return;
    if (!request) {
      guard->fail(QStringLiteral("no such cover"));
      return;
    }
    // A server's cover: its address now, and the cache keyed by the server it came from (no
    // credentials), so another server's picture under the same id is fetched anew.
    std::optional<QUrl> address;
    if (request->kind == CoverRequest::Kind::server) {
      address = *serverArt ? (*serverArt)(request->source) : std::nullopt;
      if (!address || !ArtRules::isFetchable(address->toString())) {
        guard->fail(QStringLiteral("server not connected"));
        return;
      }
    }
    const QString key = address ? cacheKey(*request) + QLatin1Char('@') +
                                      address->adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString()
                                : cacheKey(*request);
    if (auto hit = cache->find(key)) {
      guard->succeed(*hit);
      return;
    }
    if (cancelled->load()) {
      guard->fail(QStringLiteral("cancelled"));
      return;
    }
    if (request->kind == CoverRequest::Kind::file) {
      const QString path = request->source;
      const auto width = request->width;
      const auto corner = request->corner;
      (void)QtConcurrent::run(&coverPool(), [guard, cancelled, cache, key, path, width, corner] {
        if (cancelled->load()) {
          answer(guard, {}, true);
          return;
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        decodeInto(guard, cancelled, cache, key, bytes, width, corner);
      });
      return;
    }
    if (!network) {
      guard->fail(QStringLiteral("no network"));
      return;
    }
    QNetworkRequest get{address.value_or(QUrl(request->source))};
    if (address) get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network->get(get);
    const auto width = request->width;
    const auto corner = request->corner;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
      if (received > largestDownload) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [guard, cancelled, cache, key, reply, width, corner] {
      reply->deleteLater();
      if (!guard) return;
      const bool web = ArtRules::isFetchable(reply->url().toString());
      // A redirect left unfollowed is no picture.
      const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      if (reply->error() != QNetworkReply::NoError || !web || status < 200 || status > 299) {
        guard->fail(QStringLiteral("download failed"));
        return;
      }
      (void)QtConcurrent::run(&coverPool(), [guard, cancelled, cache, key, bytes = reply->readAll(), width, corner] {
        decodeInto(guard, cancelled, cache, key, bytes, width, corner);
      });
    });
  }, Qt::QueuedConnection);
  return response;
}

PyloArt* PyloArt::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloArt>(engine, "PyloArt");
}

void PyloArt::setCatalogImageHost(const QString& host) {
  if (host == catalogImageHost_) return;
  catalogImageHost_ = host;
  emit catalogImageHostChanged();
}

QString PyloArt::coverSource(const QString& pathOrUrl, double size, double pixelRatio, double radius) const {
  const auto corner = radius > 0 && size > 0 ? std::optional<double>(radius / size) : std::nullopt;
  const QString id = coverId(pathOrUrl, ArtRules::decodeWidth(size, pixelRatio), corner);
  return id.isEmpty() ? QString() : QStringLiteral("image://pylo-art/") + id;
}

bool PyloArt::isCatalogCover(const QString& url) const { return ArtRules::isCatalogCover(url, catalogImageHost_); }

double PyloArt::smallSide(int pictureWidth, double size, double pixelRatio, const QString& url) const {
  const auto width = pictureWidth > 0 ? std::optional<int>(pictureWidth) : std::nullopt;
  return ArtRules::smallPictureSide(width, size, pixelRatio, isCatalogCover(url)).value_or(0);
}

}  // namespace pylo
