#include "data/podcasts/podcast_source.h"

#include <QFileInfo>
#include <QUrl>

#include "core/text/vocabulary.h"
#include "data/podcasts/podcast_rss.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

std::pair<QString, QString> split(const QString& reference, const QStringList& feeds) {
  qsizetype best = -1;
  for (const QString& feed : feeds) {
    if (!feed.contains(u'#') || feed.size() >= reference.size()) continue;
    if (!reference.startsWith(feed) || reference[feed.size()] != u'#') continue;
    best = std::max(best, feed.size());
  }
  if (best >= 0) return {reference.left(best), reference.mid(best + 1)};
  const qsizetype hash = reference.indexOf(u'#');
  if (hash < 0) return {reference, QString()};
  return {reference.left(hash), reference.mid(hash + 1)};
}

}  // namespace

PodcastSource::PodcastSource(FindEpisode findEpisode, LocalFile localFile, FollowedFeeds feeds)
    : findEpisode_(std::move(findEpisode)), localFile_(std::move(localFile)), feeds_(std::move(feeds)) {}

TrackActionSet PodcastSource::supportedActions() const {
  return {TrackAction::queue, TrackAction::share, TrackAction::trim};
}

bool PodcastSource::isPodcast(const Track* track) { return track && track->sourceId == sourceId; }

QString PodcastSource::feedOf(const QString& reference, const QStringList& feeds) { return split(reference, feeds).first; }
QString PodcastSource::guidOf(const QString& reference, const QStringList& feeds) { return split(reference, feeds).second; }

Track PodcastSource::trackFor(const Episode& episode, const QString& showArtwork, const QString& showTitle) {
  Track track;
  track.id = trackPrefix + episode.reference();
  track.sourceId = sourceId;
  track.ref = episode.reference();
  track.title = episode.title;
  track.artist = showTitle.isEmpty() ? QString(VocabularyWords::english().sourcePodcast).remove(QChar(0x2060)) : showTitle;
  track.album = showTitle;
  track.durationMs = episode.durationMs;
  track.added = episode.published ? episode.published->toMSecsSinceEpoch() : 0;
  if (!episode.artwork.isEmpty()) {
    track.artUrl = episode.artwork;
  } else if (!showArtwork.isEmpty()) {
    track.artUrl = showArtwork;
  }
  track.tagged = true;
  return track;
}

QCoro::Task<ResolveResult> PodcastSource::resolvePlayableUri(TrackPtr track) {
  const QString reference = track->ref;
  if (localFile_) {
    if (const std::optional<QString> path = localFile_(reference); path && !path->isEmpty() && QFileInfo::exists(*path)) {
      co_return QUrl::fromLocalFile(*path);
    }
  }
  if (findEpisode_) {
    const std::optional<Episode> episode = co_await findEpisode_(reference);
    // A feed's address reaches the player only over the web, never as a local file.
    if (episode && isWebAddress(QUrl(episode->audioUrl))) co_return QUrl(episode->audioUrl);
  }
  const QString guid = guidOf(reference, feeds_ ? feeds_() : QStringList());
  if (guid.startsWith(u"http"_s) && isWebAddress(QUrl(guid))) co_return QUrl(guid);
  co_return Unexpected{ResolveError{ResolveFailure::unavailable, u"No audio for "_s + reference}};
}

}  // namespace pylo
