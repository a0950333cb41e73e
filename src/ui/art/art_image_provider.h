#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

#include "ui/art/art_cache.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

// Reads a cover from bytes, scaled down to `width` keeping its aspect ratio (never enlarged).
// A null image when the bytes are no picture.
QImage decodeCover(const QByteArray& bytes, std::optional<int> width);

// A picture cropped to its centred square with corners rounded by `cornerShare` of its side,
// so that a tile's rounded corners need no clipping when drawn.
QImage roundedSquare(const QImage& image, double cornerShare);

// What a cover id names: a local file, a web address or a media server's art id, the decode
// width, and the corner radius as a share of the side when the picture is cut to a rounded square.
struct CoverRequest {
  enum class Kind { file, web, server };
  Kind kind = Kind::file;
  QString source;  // an absolute path, an http(s) address or a server art id ("subsonic-art:…")
  std::optional<int> width;
  std::optional<double> corner;
};
// The image id of a cover for "image://pylo-art/"; empty for a source that cannot be shown.
QString coverId(const QString& source, std::optional<int> width, std::optional<double> corner = std::nullopt);
std::optional<CoverRequest> parseCoverId(const QString& id);

// Decodes and scales covers off the UI thread, local files and web pictures alike, into one
// cache bounded in bytes. Web pictures are fetched over http(s) only, from the address named
// and nowhere less safe. A server's cover is named by its art id and turned into its address
// only here, so the address with the server's credentials never reaches a screen or a log; it
// follows no redirect.
class ArtImageProvider : public QQuickAsyncImageProvider {
 public:
  // A server art id's address while its server is connected; none otherwise. Asked on the UI thread.
  using ServerArt = std::function<std::optional<QUrl>(const QString& artId)>;

  static constexpr qsizetype defaultBudget = 64 * 1024 * 1024;
  static constexpr qint64 largestDownload = 16 * 1024 * 1024;

  explicit ArtImageProvider(qsizetype budgetBytes = defaultBudget);
  ~ArtImageProvider() override;

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
  ArtCache& cache() { return *cache_; }
  void setServerArt(ServerArt resolve) { *serverArt_ = std::move(resolve); }

 private:
  std::shared_ptr<ArtCache> cache_;
  std::shared_ptr<ServerArt> serverArt_ = std::make_shared<ServerArt>();
  QPointer<QNetworkAccessManager> network_;  // lives on the UI thread
};

// The cover sources for QML.
class PyloArt : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString catalogImageHost READ catalogImageHost WRITE setCatalogImageHost NOTIFY catalogImageHostChanged)
 public:
  // No default constructor: QML takes the engine's cover sources, made by the wiring, from `create`.
  explicit PyloArt(QObject* parent) : QObject(parent) {}
  static PyloArt* create(QQmlEngine* engine, QJSEngine*);

  QString catalogImageHost() const { return catalogImageHost_; }
  void setCatalogImageHost(const QString& host);

  // "image://pylo-art/…" for a file or web cover shown at `size`; empty when none can be.
  // With a `radius` the picture comes cut to a square with those rounded corners.
  Q_INVOKABLE QString coverSource(const QString& pathOrUrl, double size, double pixelRatio, double radius = 0) const;
  Q_INVOKABLE bool isCatalogCover(const QString& url) const;
  // The side of a small web picture drawn centred; 0 when it fills its square.
  Q_INVOKABLE double smallSide(int pictureWidth, double size, double pixelRatio, const QString& url) const;

 signals:
  void catalogImageHostChanged();

 private:
  QString catalogImageHost_;
};

}  // namespace pylo
