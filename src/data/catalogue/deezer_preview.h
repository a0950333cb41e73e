#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include "data/catalogue/deezer_track.h"
#include "domain/library/track.h"

namespace pylo {

class DeezerApi;

// The library track of a catalogue preview: id "deezer|" and the catalogue id, source
// "deezer", the preview address as its reference, 30 s long.
Track deezerPreviewTrack(const DeezerTrack& track);

// The 1000x1000 form of a sized catalogue picture address, else the address unchanged.
QString deezerBigArt(const QString& address);

// Whether a preview address's signed expiry is more than 60 s after `nowSecs`.
bool previewSignatureValid(const QString& address, qint64 nowSecs);

// The playable address of a preview track: its own while its signature holds, else a fresh one
// from the catalogue, else its own all the same.
QCoro::Task<QString> resolvePreviewUri(DeezerApi& api, Track track, qint64 nowSecs);

}  // namespace pylo
