#include "playback/playable_media.h"

#include "domain/library/converting_source.h"

#include <QFileInfo>

namespace pylo {

QCoro::Task<SourceResult> audioSourceFor(const MediaSourceRegistry& registry, TrackPtr track) {
  auto source = registry.forTrack(*track);
  if (!source) co_return SourceResult(Unexpected{SourceError{SourceFailure::unknownSource, source.error().message}});
  std::shared_ptr<MediaSource> owner = source.value();
  QCoro::Task<ResolveResult> resolving = owner->resolvePlayableUri(track);
  const ResolveResult uri = co_await std::move(resolving);
  if (!uri) co_return SourceResult(Unexpected{SourceError{SourceFailure::resolve, uri.error().message}});
  co_return SourceResult(PlayableSource{uri.value(), {}});
}

QCoro::Task<SourceResult> retrySourceFor(const MediaSourceRegistry& registry, TrackPtr track) {
  auto source = registry.forTrack(*track);
  const std::shared_ptr<MediaSource> owner = source ? source.value() : nullptr;
  if (auto* converting = dynamic_cast<ConvertingMediaSource*>(owner.get())) {
    QCoro::Task<std::optional<ResolveResult>> resolving = converting->resolveConvertedUri(track);
    const std::optional<ResolveResult> converted = co_await std::move(resolving);
    if (converted && !*converted)
      co_return SourceResult(Unexpected{SourceError{SourceFailure::resolve, converted->error().message}});
    if (converted) co_return SourceResult(PlayableSource{converted->value(), {}});
  }
  QCoro::Task<SourceResult> resolving = audioSourceFor(registry, std::move(track));
  co_return co_await std::move(resolving);
}

MediaItem mediaItemFor(const Track& track, const QUrl& defaultArt) {
  MediaItem item;
  item.id = track.id;
  item.title = track.title;
  item.album = track.displayAlbum();
  item.artist = track.displayArtist();
  if (track.durationMs >= 1) item.durationMs = track.durationMs;
  std::optional<QString> artPath;
  if (track.artPath && !track.artPath->isEmpty() && QFileInfo(*track.artPath).isFile())
    artPath = track.artPath;
  QUrl web;
  if (!artPath && track.artUrl && !track.artUrl->isEmpty()) {
    const QUrl parsed(*track.artUrl);
    if (parsed.scheme().toLower().startsWith("http")) web = parsed;
  }
  if (web.isValid() && !web.isEmpty()) {
    item.artUri = web;
  } else if (artPath) {
    item.artUri = QUrl::fromLocalFile(*artPath);
  } else {
    item.artUri = defaultArt;
  }
  return item;
}

}  // namespace pylo
