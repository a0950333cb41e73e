#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"

namespace pylo {

// Why a library song may be the placeholder's song, in the order the checks run.
enum class ReviewWhy { lengthDiffers, version, several, looseName, noArtist, same };

struct ReviewReason {
  int count = 0;    // candidates shown with it
  int seconds = 0;  // rounded length difference; 0 when either length is unknown
  ReviewWhy why = ReviewWhy::same;
  bool operator==(const ReviewReason&) const = default;
};

ReviewReason reviewReason(const MissingSong& placeholder, const Track& track, int count);

// Trimmed artist and title joined by a space; either alone when the other is empty.
QString searchQueryFor(const MissingSong& placeholder);

enum class ListenService { spotify, youTube, appleMusic };
enum class BuyStore { bandcamp, qobuz, iTunes };

// The row's own https link when it points at the service, else a search there.
QUrl listenUrl(ListenService service, const MissingSong& placeholder);
// A search in the store; the codes choose the storefront of stores that have them.
QUrl buyUrl(BuyStore store, const MissingSong& placeholder, const QString& countryCode = {},
            const QString& languageCode = {});
QString qobuzStorefront(const QString& languageCode, const QString& countryCode);

// One "Artist - Title" line each, every line ending with "\n".
QString missingListText(const QList<MissingSong>& placeholders);
// A header and one row each, CRLF line ends, cells guarded against spreadsheet formulas.
QString missingListCsv(const QList<MissingSong>& placeholders);
// A name safe on every file system, without extension; "Missing" when nothing usable is left.
QString missingListFileName(const QString& name);

}  // namespace pylo
