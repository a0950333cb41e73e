// One statistics count over a year of a heavy listener (100 plays a day, a favourite few
// thousand songs heard most) and a generated 100,000-song library with tags on a third of it:
// the year, all time, a week and one day (which also spreads the kept plays over its hours).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTime>

#include "domain/listening/listening_stats.h"
#include "generated_library.h"

namespace {

using pylo::DayListening;
using pylo::ListenLogData;
using pylo::StatsLibrary;
using pylo::StatsQuery;

constexpr int kSongs = 100000;
constexpr int kPlaysADay = 100;
constexpr int kFavourites = 3000;
constexpr qsizetype kKeptPlays = 5000;
constexpr qsizetype kKeptSessions = 1000;

const QDate kToday(2024, 12, 31);

const StatsLibrary& library() {
  static const StatsLibrary built = [] {
    StatsLibrary out;
    const QStringList genres{u"Pop"_qs, u"Rock"_qs, u"Jazz"_qs, u"Electronic"_qs, u"Hip-hop"_qs,
                             u"Classical"_qs, u"Ambient"_qs, u"Folk"_qs, u"Indie"_qs, u"R&B"_qs};
    QRandomGenerator random(11);
    for (const pylo::TrackPtr& song : pylo::bench::withAlbumArtists(pylo::bench::generatedLibrary(kSongs))) {
      out.songs.insert(song->id, song);
      if (random.bounded(3) == 0) out.tags.insert(song->id, {genres[random.bounded(genres.size())]});
    }
    return out;
  }();
  return built;
}

void addTo(pylo::OrderedMap<qint64>& map, const QString& key, qint64 value) {
  const qint64* have = map.find(key);
  map.set(key, (have ? *have : 0) + value);
}

const ListenLogData& yearOfListening() {
  static const ListenLogData built = [] {
    ListenLogData log;
    const QStringList ids = library().songs.keys();
    QRandomGenerator random(5);
    for (QDate day(2024, 1, 1); day <= kToday; day = day.addDays(1)) {
      DayListening bucket;
      qint64 at = QDateTime(day, QTime(7, 0)).toMSecsSinceEpoch();
      qint64 sessionStart = at;
      for (int play = 0; play < kPlaysADay; ++play) {
        const int pick = random.bounded(10) < 7 ? int(random.bounded(kFavourites)) : int(random.bounded(kSongs));
        const QString& id = ids.at(pick);
        const qint64 ms = 30000 + random.bounded(240000);
        const int hour = QDateTime::fromMSecsSinceEpoch(at).time().hour();
        bucket.partMs[pylo::listen_days::partForHour(hour)] += ms;
        addTo(bucket.trackMs, id, ms);
        if (random.bounded(8) == 0) {
          ++bucket.skipped;
          addTo(bucket.earlySkips, id, 1);
        } else {
          ++bucket.completed;
        }
        at += ms;
        log.plays.append({id, at, ms});
        if (play % 30 == 29) {
          log.sessions.append({sessionStart, at});
          at += 3'600'000;
          sessionStart = at;
        }
      }
      log.sessions.append({sessionStart, at});
      log.days.set(pylo::listen_days::dayKey(day), bucket);
    }
    log.plays = log.plays.last(kKeptPlays);
    log.sessions = log.sessions.last(kKeptSessions);
    log.playsTrimmed = true;
    return log;
  }();
  return built;
}

StatsQuery queryOf(std::optional<QDate> start) {
  StatsQuery query{start, kToday, std::nullopt, pylo::stats_sources::kPylo, u"en"_qs, {}};
  query.words.unknownAlbum = u"Unknown album"_qs;
  if (start) query.previous = pylo::previousRange(pylo::StatsPeriod::custom, start, kToday);
  return query;
}

void count(benchmark::State& state, const StatsQuery& query) {
  const ListenLogData& log = yearOfListening();
  const StatsLibrary& songs = library();
  qsizetype ranked = 0;
  for (auto _ : state) {
    const pylo::ListeningStats stats = pylo::countListeningStats(query, log, songs, kToday);
    ranked = stats.topTracks.size();
    benchmark::DoNotOptimize(ranked);
  }
  state.counters["songs"] = double(ranked);
}

void BM_StatsYear(benchmark::State& state) { count(state, queryOf(QDate(2024, 1, 1))); }
void BM_StatsAllTime(benchmark::State& state) { count(state, queryOf(std::nullopt)); }
void BM_StatsWeek(benchmark::State& state) { count(state, queryOf(kToday.addDays(-6))); }
void BM_StatsOneDay(benchmark::State& state) { count(state, queryOf(kToday)); }

BENCHMARK(BM_StatsYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsAllTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsOneDay)->Unit(benchmark::kMillisecond);

}  // namespace
