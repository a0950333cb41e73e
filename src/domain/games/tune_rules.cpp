#include "domain/games/tune_rules.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "domain/games/seeded_random.h"
#include "domain/games/tune_round.h"
#include "domain/games/tune_text.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

bool qualifies(const Track& track) {
  return track.durationMs >= 30000 && track.tagged && !track.title.trimmed().isEmpty() &&
         !tuneKey(track.title).isEmpty();
}

TrackList sortedById(TrackList tracks) {
  std::sort(tracks.begin(), tracks.end(), [](const TrackPtr& a, const TrackPtr& b) { return a->id < b->id; });
  return tracks;
}

TrackList qualifyingById(const TrackList& tracks, bool libraryOnly) {
  TrackList kept;
  for (const TrackPtr& track : tracks)
    if (track && (!libraryOnly || track->sourceId == u"local"_s) && qualifies(*track)) kept.append(track);
  return sortedById(std::move(kept));
}

std::optional<qsizetype> dailyIndex(const TrackList& pool, const QString& dayKey, const QString& salt) {
  if (pool.isEmpty()) return std::nullopt;
  return qsizetype(textSeed(salt + u'|' + dayKey) % quint64(pool.size()));
}

qint64 roundHalfAway(double value) { return qint64(std::round(value)); }

std::optional<QDate> dateOfKey(const QString& key) {
  const QStringList parts = key.split(u'-');
  if (parts.size() != 3) return std::nullopt;
  bool okYear = false, okMonth = false, okDay = false;
  const QDate date(parts[0].toInt(&okYear), parts[1].toInt(&okMonth), parts[2].toInt(&okDay));
  if (!okYear || !okMonth || !okDay || !date.isValid()) return std::nullopt;
  return date;
}

}  // namespace

TrackList tunePool(const TrackList& library, const TrackList& cloud) {
  QSet<QString> seen;
  TrackList kept;
  for (const TrackList& tracks : {qualifyingById(library, true), qualifyingById(cloud, false)})
    for (const TrackPtr& track : tracks)
      if (const QString key = tuneSongKey(*track); !seen.contains(key)) {
        seen.insert(key);
        kept.append(track);
      }
  return sortedById(std::move(kept));
}

bool tuneEnoughSongs(const TrackList& library, const TrackList& cloud) {
  QSet<QString> seen;
  for (const TrackList& tracks : {qualifyingById(library, true), qualifyingById(cloud, false)})
    for (const TrackPtr& track : tracks) {
      seen.insert(tuneSongKey(*track));
      if (seen.size() >= tuneLeastSongs) return true;
    }
  return false;
}

QString tuneDayKey(const QDateTime& time) { return time.toLocalTime().date().toString(u"yyyy-MM-dd"_s); }

int tuneDaysBetween(const QString& fromKey, const QString& toKey) {
  const std::optional<QDate> from = dateOfKey(fromKey);
  const std::optional<QDate> to = dateOfKey(toKey);
  if (!from || !to) return 0;
  return int(from->daysTo(*to));
}

QDateTime tuneDayOf(const QString& key) {
  const std::optional<QDate> date = dateOfKey(key);
  return date ? QDateTime(*date, QTime(0, 0)) : QDateTime();
}

QString newTuneSalt(QRandomGenerator* generator) {
  QRandomGenerator& source = generator ? *generator : *QRandomGenerator::system();
  QString salt;
  for (int i = 0; i < 16; ++i) salt += QString::number(source.bounded(256), 16).rightJustified(2, u'0');
  return salt;
}

TrackPtr tuneDaily(const TrackList& pool, const QString& dayKey, const QString& salt) {
  const std::optional<qsizetype> index = dailyIndex(pool, dayKey, salt);
  if (!index) return nullptr;
  return sortedById(pool)[*index];
}

TrackPtr tuneDailyOffline(const TrackList& pool, const QString& dayKey, const QString& salt,
                          const std::function<bool(const Track&)>& playable) {
  const std::optional<qsizetype> index = dailyIndex(pool, dayKey, salt);
  if (!index) return nullptr;
  const TrackList sorted = sortedById(pool);
  for (qsizetype step = 0; step < sorted.size(); ++step)
    if (const TrackPtr& track = sorted[(*index + step) % sorted.size()]; playable(*track)) return track;
  return nullptr;
}

quint64 tuneChoiceSeed(const QString& salt, const QString& dayKey, const Track& song) {
  return textSeed(salt + u'|' + dayKey + u'|' + song.id + u"|choices"_s);
}

TrackList tuneChoices(const TrackList& pool, const TrackPtr& song, quint64 seed) {
  if (!song) return {};
  SeededRandom random(seed);
  const QString songKey = tuneKey(song->title);
  std::vector<TrackPtr> others;
  for (const TrackPtr& track : pool)
    if (track->id != song->id && tuneKey(track->title) != songKey) others.push_back(track);
  seededShuffle(others, random);
  std::vector<TrackPtr> choices{song};
  QSet<QString> seen{songKey};
  for (const TrackPtr& track : others) {
    if (choices.size() >= 4) break;
    if (const QString key = tuneKey(track->title); !seen.contains(key)) {
      seen.insert(key);
      choices.push_back(track);
    }
  }
  seededShuffle(choices, random);
  return TrackList(choices.begin(), choices.end());
}

qint64 tuneClipStart(const Track& track) {
  const qint64 d = track.durationMs;
  const qint64 room = d - qint64(tuneClipSteps[tuneTries - 1]) * 1000;
  if (room <= 0) return 0;
  return std::min(roundHalfAway(std::min(0.12 * double(d), 25000.0)), room);
}

qint64 tuneHookStart(const Track& track) {
  const qint64 d = track.durationMs;
  const qint64 room = d - 15000;
  if (room <= 0) return 0;
  return std::min(roundHalfAway(0.33 * double(d)), room);
}

}  // namespace pylo
