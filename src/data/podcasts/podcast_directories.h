#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include <boost/json/value.hpp>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pylo {

// One show of a directory's answer.
struct ShowResult {
  QString feedUrl;
  QString title;
  QString author;
  QString artwork;
  QString description;
  int episodeCount = 0;
  QString genre;

  // The author and the episode count, joined by " · ".
  QString subtitle() const;
  bool operator==(const ShowResult&) const = default;
};

struct DirectoryResult {
  QList<ShowResult> shows;
  QString error;  // empty on success
};

// Where the directories live and the first one's key: configuration. Without a key the first
// directory is not asked and searches go to the second.
struct DirectoryOptions {
  QUrl podcastIndex{QStringLiteral("https://api.podcastindex.org")};
  QUrl itunes{QStringLiteral("https://itunes.apple.com")};
  QString apiKey;
  QString apiSecret;
  std::chrono::milliseconds requestLimit{12000};
};

// The signed headers of the first directory at `epochSeconds`: User-Agent, X-Auth-Date,
// X-Auth-Key and the SHA-1 Authorization over key, secret and date.
QList<std::pair<QByteArray, QByteArray>> podcastIndexHeaders(const QString& userAgent, const QString& key,
                                                            const QString& secret, qint64 epochSeconds);
QList<ShowResult> parseFeeds(const boost::json::value& answer);
QList<ShowResult> parseItunes(const QByteArray& body);

// Both directories behind one search: the first (signed) when it has a key, the second when
// the first finds nothing. Failures come back as sentences.
class PodcastDirectories {
 public:
  using Options = DirectoryOptions;

  explicit PodcastDirectories(Options options = {}, QNetworkAccessManager* network = nullptr);
  ~PodcastDirectories();
  PodcastDirectories(const PodcastDirectories&) = delete;
  PodcastDirectories& operator=(const PodcastDirectories&) = delete;

  bool keyed() const { return !options_.apiKey.isEmpty() && !options_.apiSecret.isEmpty(); }
  // The first directory's key and secret, which the user may give after start.
  void setKey(QString key, QString secret) {
    options_.apiKey = std::move(key);
    options_.apiSecret = std::move(secret);
  }
  QCoro::Task<DirectoryResult> searchIndex(QString term);
  QCoro::Task<DirectoryResult> trending(QString category);
  QCoro::Task<QStringList> categories();
  QCoro::Task<DirectoryResult> searchItunes(QString term);
  // The first directory, then the second when it gave an error or nothing.
  QCoro::Task<DirectoryResult> search(QString term);

 private:
  QCoro::Task<std::optional<boost::json::value>> indexGet(QString path, QList<std::pair<QString, QString>> query);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
};

}  // namespace pylo
