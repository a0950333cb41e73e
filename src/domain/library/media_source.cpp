#include "domain/library/media_source.h"

namespace pylo {

TrackActionSet allTrackActions() {
  TrackActionSet all;
  for (int i = 0; i < trackActionCount; ++i) all.insert(TrackAction(i));
  return all;
}

std::shared_ptr<MediaSource> MediaSourceRegistry::registerSource(std::shared_ptr<MediaSource> source) {
  const QString id = source->id();
  for (auto& known : sources_) {
    if (known->id() == id) {
      known = source;
      return source;
    }
  }
  sources_.append(source);
  return source;
}

std::shared_ptr<MediaSource> MediaSourceRegistry::find(const QString& id) const {
  for (const auto& source : sources_) {
    if (source->id() == id) return source;
  }
  return nullptr;
}

Expected<std::shared_ptr<MediaSource>, UnknownSource> MediaSourceRegistry::of(const QString& id) const {
  if (auto source = find(id)) return source;
  return Unexpected{UnknownSource{QStringLiteral("No MediaSource registered for \"%1\"").arg(id)}};
}

Expected<std::shared_ptr<MediaSource>, UnknownSource> MediaSourceRegistry::forTrack(const Track& track) const {
  return of(track.sourceId);
}

bool MediaSourceRegistry::isInstant(const Track& track) const {
  return dynamic_cast<const InstantMediaSource*>(find(track.sourceId).get()) != nullptr;
}

TrackActionSet MediaSourceRegistry::actionsFor(const Track& track) const {
  const auto source = find(track.sourceId);
  return source ? source->supportedActions() : TrackActionSet{};
}

QStringList MediaSourceRegistry::ids() const {
  QStringList out;
  for (const auto& source : sources_) out.append(source->id());
  return out;
}

}  // namespace pylo
