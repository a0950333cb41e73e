#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_track.h"
#include "domain/library/media_source.h"
#include "domain/library/track.h"

namespace pylo {

class DeezerApi;
struct DeezerApiOptions;

// The library track of a catalogue preview: id "deezer|" and the catalogue id, source
// "deezer", the preview address as its reference, 30 s long.
Track deezerPreviewTrack(const DeezerTrack& track);

// What a tap on catalogue row `index` plays: the tracks with a preview, from the tapped one.
// None when the tapped track (or, for an index outside the list, every track) has no preview.
struct PreviewQueue {
  TrackList tracks;
  int start = 0;
};
std::optional<PreviewQueue> previewQueueOf(const QList<DeezerTrack>& tracks, int index);

// Whether a preview address's signed expiry is more than 60 s after `nowSecs`.
bool previewSignatureValid(const QString& address, qint64 nowSecs);

// The playable address of a preview track: its own while its signature holds, else a fresh one
// from the catalogue, else its own all the same.
QCoro::Task<QString> resolvePreviewUri(DeezerApi& api, Track track, qint64 nowSecs);

// The media source "deezer": the catalogue's 30-second previews, played like library songs.
class DeezerPreviewSource : public MediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("deezer");

  // Over its own catalogue client; `nowSecs` is the wall clock unless a test gives one.
  explicit DeezerPreviewSource(const DeezerApiOptions& options, std::function<qint64()> nowSecs = {});
  ~DeezerPreviewSource() override;

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  // Only a web address reaches the player; an expiring one is renewed first.
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;

 private:
  std::unique_ptr<DeezerApi> api_;
  std::function<qint64()> nowSecs_;
};

}  // namespace pylo
