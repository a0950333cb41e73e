#pragma once

#include <QDateTime>
#include <QTime>

#include "domain/listening/listening_stats.h"

namespace pylo::test {

// Builds listening logs and libraries for the statistics tests.
class StatsLogBuilder {
 public:
  // `ms` of `trackId` at `hour` of `day`, into the day's bucket and as one play ending then.
  StatsLogBuilder& listen(const QDate& day, int hour, const QString& trackId, qint64 ms) {
    update(day, [&](DayListening& bucket) {
      bucket.partMs[listen_days::partForHour(hour)] += ms;
      const qint64* have = bucket.trackMs.find(trackId);
      bucket.trackMs.set(trackId, (have ? *have : 0) + ms);
    });
    const qint64 end = QDateTime(day, QTime(hour, 0)).toMSecsSinceEpoch() + ms;
    log_.plays.append({trackId, end, ms});
    return *this;
  }
  StatsLogBuilder& skip(const QDate& day, const QString& trackId, qint64 times = 1) {
    update(day, [&](DayListening& bucket) {
      const qint64* have = bucket.earlySkips.find(trackId);
      bucket.earlySkips.set(trackId, (have ? *have : 0) + times);
    });
    return *this;
  }
  StatsLogBuilder& ends(const QDate& day, qint64 completed, qint64 skipped) {
    update(day, [&](DayListening& bucket) {
      bucket.completed += completed;
      bucket.skipped += skipped;
    });
    return *this;
  }
  StatsLogBuilder& audio(const QDate& day, qint64 ms) {
    update(day, [&](DayListening& bucket) { bucket.audioMs = ms; });
    return *this;
  }
  StatsLogBuilder& session(const QDateTime& start, qint64 lengthMs) {
    const qint64 at = start.toMSecsSinceEpoch();
    log_.sessions.append({at, at + lengthMs});
    return *this;
  }
  // A bucket set as it stands, under any key.
  StatsLogBuilder& bucket(const QString& key, const DayListening& bucket) {
    log_.days.set(key, bucket);
    return *this;
  }
  const ListenLogData& log() const { return log_; }

 private:
  template <typename Change>
  void update(const QDate& day, Change change) {
    const QString key = listen_days::dayKey(day);
    DayListening bucket = log_.days.contains(key) ? log_.days.at(key) : DayListening{};
    change(bucket);
    log_.days.set(key, std::move(bucket));
  }

  ListenLogData log_;
};

inline TrackPtr song(const QString& id, const QString& title, const QString& artist, const QString& album = {},
                     const QString& albumArtist = {}) {
  Track track;
  track.id = id;
  track.sourceId = QStringLiteral("local");
  track.ref = QStringLiteral("/music/") + id + QStringLiteral(".mp3");
  track.title = title;
  track.artist = artist;
  track.album = album;
  track.albumArtist = albumArtist;
  return makeTrack(std::move(track));
}

inline StatsWords englishWords() {
  StatsWords words;
  words.unknownAlbum = QStringLiteral("Unknown album");
  words.partLabels = {"0", "4", "8", "12", "16", "20"};
  words.weekdayLabels = {"M", "T", "W", "T", "F", "S", "S"};
  words.monthLabels = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return words;
}

inline StatsQuery queryOf(std::optional<QDate> start, const QDate& end, std::optional<DayRange> previous = {}) {
  return {start, end, previous, stats_sources::kPylo, QStringLiteral("en"), englishWords()};
}

}  // namespace pylo::test
