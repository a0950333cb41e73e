#include "data/radio/radio_source.h"

#include <QUrl>

#include "core/text/app_words.h"
#include "core/text/vocabulary.h"
#include "core/text/word_joiners.h"
#include "data/radio/radio_records.h"

namespace pylo {

using namespace Qt::StringLiterals;

QCoro::Task<ResolveResult> RadioSource::resolvePlayableUri(TrackPtr track) {
  const QUrl url(track->ref, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // A stream address is outside text: only a web address reaches the player.
  if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s)) {
    co_return Unexpected{ResolveError{ResolveFailure::badReference, u"Not a stream address"_s}};
  }
  co_return url;
}

bool RadioSource::isRadio(const Track* track) { return track && track->sourceId == sourceId; }

Track RadioSource::trackFor(const Station& station) {
  Track track;
  track.id = trackPrefix + station.key;
  track.sourceId = sourceId;
  track.ref = station.stream;
  track.title = station.name;
  const QString subtitle = stationSubtitle(station);
  // The generic word is the active language's, as the source's label reads.
  VocabularyWords words = VocabularyWords::english();
  words.sourceRadio = appWords()->commonRadioAlt;
  track.artist = subtitle.isEmpty() ? withoutWordJoiners(sourceLabel(words, sourceId)) : subtitle;
  track.artUrl = station.favicon;
  track.tagged = true;
  return track;
}

}  // namespace pylo
