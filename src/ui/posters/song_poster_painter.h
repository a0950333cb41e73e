#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include "domain/posters/song_poster.h"

class QPainter;

namespace pylo {

inline constexpr QSizeF kPosterSize{480, 720};

// The pictures a poster draws, read before drawing so that drawing never waits.
struct PosterPictures {
  QImage art;               // none: the gradient
  bool artCovers = false;   // a remote picture covers the box; a file is fitted inside it
  QImage photo;             // the background photo, or none
};

// Draws the poster in its 480 by 720 logical pixels. Safe off the UI thread.
void paintSongPoster(QPainter& painter, const SongPosterSpec& spec, const PosterDerived& derived,
                     const PosterPictures& pictures, const QString& displayLanguage);
// The poster as a picture `ratio` times its logical size, rounded up.
QImage renderSongPoster(const SongPosterSpec& spec, const PosterDerived& derived, const PosterPictures& pictures,
                        const QString& displayLanguage, double ratio);

}  // namespace pylo
