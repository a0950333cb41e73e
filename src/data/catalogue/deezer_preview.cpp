#include "data/catalogue/deezer_preview.h"

#include <QDebug>
#include <QRegularExpression>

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

QString deezerBigArt(const QString& address) {
  static const QRegularExpression sized(
      uR"(^(https://[a-z0-9-]+\.dzcdn\.net/images/(?:cover|artist)/[0-9a-f]+/)\d{2,4}x\d{2,4}-)"_s);
  const auto match = sized.match(address);
  if (!match.hasMatch()) return address;
  return match.captured(1) + u"1000x1000-"_s + address.mid(match.capturedEnd());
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

}  // namespace pylo
