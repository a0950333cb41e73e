#pragma once

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

// A round needs this many distinct songs.
inline constexpr int tuneLeastSongs = 20;

// The songs that may be asked: long enough, tagged and titled, one track per song key (a
// library copy before a cloud copy), sorted by id.
TrackList tunePool(const TrackList& library, const TrackList& cloud = {});
// Whether the same songs reach the least number, stopping as soon as they do.
bool tuneEnoughSongs(const TrackList& library, const TrackList& cloud);

// The local date of a time as "yyyy-MM-dd".
QString tuneDayKey(const QDateTime& time);
// Whole days from one day key to another; 0 when either is not a date.
int tuneDaysBetween(const QString& fromKey, const QString& toKey);
// Local midnight of a day key.
QDateTime tuneDayOf(const QString& key);

// 32 hexadecimal digits from the secure generator, or from `generator` when given.
QString newTuneSalt(QRandomGenerator* generator = nullptr);

// The day's song of a pool; null for an empty pool.
TrackPtr tuneDaily(const TrackList& pool, const QString& dayKey, const QString& salt);
// The first playable song from the day's place on, wrapping around.
TrackPtr tuneDailyOffline(const TrackList& pool, const QString& dayKey, const QString& salt,
                                      const std::function<bool(const Track&)>& playable);

quint64 tuneChoiceSeed(const QString& salt, const QString& dayKey, const Track& song);
// The song and up to three others of different titles, in an order drawn from the seed.
TrackList tuneChoices(const TrackList& pool, const TrackPtr& song, quint64 seed);

// Where every clip of a round starts, leaving room for the longest clip.
qint64 tuneClipStart(const Track& track);
// Where the reveal after a round starts.
qint64 tuneHookStart(const Track& track);

}  // namespace pylo
