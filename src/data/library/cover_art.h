#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pylo {

class CompanionProxy;

// Which cover files exist, remembered once seen, so that list rows and the media controls do
// not ask the file system for every track shown.
namespace ArtOnDisk {
bool onDisk(const QString& path);
void forget(const std::optional<QString>& path);
}  // namespace ArtOnDisk

// The one picture the media controls show for songs without a cover: "default_art.png".
class DefaultArtProvider {
 public:
  explicit DefaultArtProvider(QString supportFolder);

  // Makes the picture once; an existing file is used as it is.
  QCoro::Task<> ensure();

  const std::optional<QString>& path() const { return path_; }
  const std::optional<QUrl>& uri() const { return uri_; }

  static QImage draw(int side);

 private:
  QString supportFolder_;
  std::optional<QString> path_;
  std::optional<QUrl> uri_;
};

// Fetches remote pictures; through the companion proxy only when the direct fetch fails, and
// never for addresses that carry a media server's credentials.
class RemoteImageLoader {
 public:
  // Pictures a host refuses are asked again through `proxy`.
  explicit RemoteImageLoader(CompanionProxy& proxy, QNetworkAccessManager* network = nullptr);
  ~RemoteImageLoader();

  QCoro::Task<std::optional<QByteArray>> bytes(QUrl uri);

  bool directOnly(const QUrl& uri) const;
  void keepDirect(const QUrl& uri);

  static inline constexpr qint64 maxBytes = 8 * 1024 * 1024;

 private:
  struct Fetch {
    bool answered = false;  // an HTTP status came back
    std::optional<QByteArray> body;
    QString error;
  };
  QCoro::Task<Fetch> get(QUrl url, QMap<QString, QString> headers);

  CompanionProxy& proxy_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  QSet<QString> proxiedHosts_;
  QSet<QString> directOnlyHosts_;
};

}  // namespace pylo
