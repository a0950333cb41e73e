#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/playlists/imported_playlist.h"

class QNetworkAccessManager;

namespace pylo {

enum class YoutubeProblem { signedOut, unconfigured, notFound, isPrivate, quota, busy, unreachable, failed };

struct YoutubeImportError {
  YoutubeProblem problem = YoutubeProblem::failed;
  QString message;
  // "YoutubeImportException(problem: message)".
  QString toString() const;
};

struct YoutubeVideo {
  QString id;  // 11 characters of A-Z, a-z, 0-9, "_" and "-"
  QString title;
  QString channel;
  qint64 durationMs = 0;

  static std::optional<YoutubeVideo> fromJson(const QJsonValue& json);
};

struct YoutubePage {
  QString title;
  int total = 0;
  QList<YoutubeVideo> videos;
  QString next;
};

struct VideoTitle {
  QString artist;
  QString title;
};

// The artist and song title in a video's title and channel name.
VideoTitle readVideoTitle(const QString& title, const QString& channel);
ImportedSong songFromVideo(const YoutubeVideo& video, qint64 atMs, bool music);

struct YoutubeImportOptions {
  std::chrono::milliseconds limit{70000};
  // No token when no back end is up or nobody is signed in.
  std::function<QCoro::Task<std::optional<QString>>()> idToken;
  std::function<std::optional<QString>()> project;
  // The functions' address for a project; the back end's host by default, a fake in tests.
  std::function<QUrl(const QString& project)> functionsBase;
  std::function<qint64()> nowMs;
};

// Reads video-site playlists through the cloud back end's callable function "youtubePlaylist",
// as the signed-in user: without an identity token every read fails as signed out.
class YoutubeImportClient {
 public:
  using IdToken = std::function<QCoro::Task<std::optional<QString>>()>;
  using Project = std::function<std::optional<QString>()>;

  using Options = YoutubeImportOptions;

  static constexpr int kMaxVideos = 2000;

  explicit YoutubeImportClient(Options options, QNetworkAccessManager* network = nullptr);
  ~YoutubeImportClient();

  QCoro::Task<Expected<ImportedPlaylist, YoutubeImportError>> playlist(QString listId, bool music);
  QCoro::Task<Expected<YoutubePage, YoutubeImportError>> page(QString listId, QString pageToken = {});
  QCoro::Task<Expected<QHash<QString, YoutubeVideo>, YoutubeImportError>> videos(QStringList ids);

  QUrl endpoint(const QString& project) const;
  static YoutubeProblem problemFor(const QString& status, const QString& reason);
  void close();

 private:
  QCoro::Task<Expected<QJsonObject, YoutubeImportError>> call(QJsonObject arguments);

  Options options_;
  std::unique_ptr<QNetworkAccessManager> own_;
  QNetworkAccessManager* network_;
  bool closed_ = false;
};

}  // namespace pylo
