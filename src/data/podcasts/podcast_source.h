#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/podcasts/podcast.h"
#include "domain/library/media_source.h"

namespace pylo {

// The media source "podcast": an episode track plays its downloaded file when there is one,
// else its address from the feed.
class PodcastSource : public MediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("podcast");
  static inline const QString trackPrefix = QStringLiteral("podcast|");

  using FindEpisode = std::function<QCoro::Task<std::optional<Episode>>(QString reference)>;
  using LocalFile = std::function<std::optional<QString>(const QString& reference)>;
  using FollowedFeeds = std::function<QStringList()>;

  PodcastSource(FindEpisode findEpisode, LocalFile localFile, FollowedFeeds feeds);

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;

  static bool isPodcast(const Track* track);
  // The feed and guid of a reference; feeds holding "#" are matched against `feeds`.
  static QString feedOf(const QString& reference, const QStringList& feeds = {});
  static QString guidOf(const QString& reference, const QStringList& feeds = {});
  static Track trackFor(const Episode& episode, const QString& showArtwork, const QString& showTitle);

 private:
  FindEpisode findEpisode_;
  LocalFile localFile_;
  FollowedFeeds feeds_;
};

}  // namespace pylo
