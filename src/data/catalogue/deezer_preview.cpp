#include "data/catalogue/deezer_preview.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <algorithm>

#include "data/catalogue/deezer_api.h"

namespace pylo {

using namespace Qt::StringLiterals;

Track deezerPreviewTrack(const DeezerTrack& track) {
  Track preview;
  preview.id = u"deezer|"_s + QString::number(track.id);
  preview.sourceId = u"deezer"_s;
  preview.ref = track.preview;
  preview.title = track.title;
  preview.artist = track.artist;
  preview.album = track.album;
  preview.durationMs = 30000;
  preview.added = 0;
  if (!track.art.isEmpty()) preview.artUrl = deezerBigArt(track.art);
  preview.tagged = true;
  return preview;
}

std::optional<PreviewQueue> previewQueueOf(const QList<DeezerTrack>& tracks, int index) {
  PreviewQueue queue;
  for (const DeezerTrack& track : tracks)
    if (!track.preview.isEmpty()) queue.tracks.append(std::make_shared<const Track>(deezerPreviewTrack(track)));
  if (queue.tracks.isEmpty()) return std::nullopt;
  if (index >= 0 && index < tracks.size()) {
    const DeezerTrack& tapped = tracks[index];
    if (tapped.preview.isEmpty()) return std::nullopt;
    const QString id = u"deezer|"_s + QString::number(tapped.id);
    const auto at = std::find_if(queue.tracks.cbegin(), queue.tracks.cend(), [&id](const TrackPtr& t) { return t->id == id; });
    queue.start = at == queue.tracks.cend() ? 0 : int(at - queue.tracks.cbegin());
  }
  return queue;
}

bool previewSignatureValid(const QString& address, qint64 nowSecs) {
  static const QRegularExpression expiry(uR"([=?&~]exp=(\d+))"_s);
  const auto match = expiry.match(address);
  if (!match.hasMatch()) return false;
  return match.captured(1).toLongLong() - nowSecs > 60;
}

QCoro::Task<QString> resolvePreviewUri(DeezerApi& api, Track track, qint64 nowSecs) {
  if (previewSignatureValid(track.ref, nowSecs)) co_return track.ref;
  const qint64 id = track.id.mid(track.id.lastIndexOf(u'|') + 1).toLongLong();
  if (id <= 0) co_return track.ref;
  const std::optional<DeezerTrack> fresh = co_await api.track(id);
  if (fresh && !fresh->preview.isEmpty()) co_return fresh->preview;
  qDebug().noquote() << u"Pylo: deezer preview re-mint failed for "_s + QString::number(id);
  co_return track.ref;
}

DeezerPreviewSource::DeezerPreviewSource(const DeezerApiOptions& options, std::function<qint64()> nowSecs)
    : api_(std::make_unique<DeezerApi>(options)), nowSecs_(std::move(nowSecs)) {
  if (!nowSecs_) nowSecs_ = [] { return QDateTime::currentSecsSinceEpoch(); };
}

DeezerPreviewSource::~DeezerPreviewSource() = default;

TrackActionSet DeezerPreviewSource::supportedActions() const {
  return {TrackAction::queue, TrackAction::playlist, TrackAction::poster, TrackAction::share,
          TrackAction::findElsewhere};
}

QCoro::Task<ResolveResult> DeezerPreviewSource::resolvePlayableUri(TrackPtr track) {
  const QString address = co_await resolvePreviewUri(*api_, *track, nowSecs_());
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
    co_return Unexpected{ResolveError{ResolveFailure::badReference, u"Not a preview address"_s}};
  co_return url;
}

}  // namespace pylo
