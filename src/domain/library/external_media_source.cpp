#include "domain/library/external_media_source.h"

namespace pylo {

TrackActionSet ExternalMediaSource::supportedActions() const {
  static const TrackActionSet actions{TrackAction::queue,  TrackAction::fileDetails, TrackAction::songRecord,
                                    TrackAction::poster, TrackAction::share,       TrackAction::trim,
                                    TrackAction::findElsewhere};
  return actions;
}

QCoro::Task<ResolveResult> ExternalMediaSource::resolvePlayableUri(TrackPtr track) {
  const QUrl uri(track->ref, QUrl::StrictMode);
  if (!uri.isValid() || uri.isRelative()) {
    co_return Unexpected{ResolveError{ResolveFailure::badReference, QStringLiteral("FormatException: not a URI")}};
  }
  co_return ResolveResult(uri);
}

}  // namespace pylo
