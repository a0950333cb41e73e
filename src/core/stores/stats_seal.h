#pragma once

#include <QHash>
#include <QString>

namespace pylo {

// Plays per song, and plays per part of the day per song.
using PlayCounts = QHash<QString, qint64>;
using PlayTimes = QHash<QString, QHash<QString, qint64>>;

// The sealed texts of both statistics maps.
struct SealedStats {
  QString playCounts;
  QString playTimes;
};

// Pure functions on copied inputs, safe to run off the UI thread.

// HMAC-SHA256 of the text's UTF-8 bytes keyed by the salt text's UTF-8 bytes, as 64
// lower-case hexadecimal digits.
QString statsHmac(const QString& salt, const QString& text);

// The envelope {"v": 1, "d": data, "s": signature of data} as stored.
QString sealedEnvelope(const QString& salt, const QString& dataJson);

// The JSON texts of the maps, keys in sorted order so equal maps give equal texts.
QString playCountsJson(const PlayCounts& counts);
QString playTimesJson(const PlayTimes& times);

SealedStats sealPlayStats(const PlayCounts& counts, const PlayTimes& times, const QString& salt);

}  // namespace pylo
