// The stores on their largest values: a per-song equalizer entry for every song of a
// 100,000-song library, the automatic-upload list of every track id, both sealed statistics
// maps over the whole library, and the account scan over many per-account keys.
#include <benchmark/benchmark.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/stores/stats_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QString trackId(int i) { return u"local:/music/artist %1/album/track %2.flac"_s.arg(i / 12).arg(i); }

// Stores one entry per song, written directly: filling it through setSongEq would be quadratic.
void fillSongEqs(Preferences& prefs, int songs) {
  const SongEq eq{{-12, -6, -3, 0, 2, 4, 6, 8, 10, 12}, u"Custom"_s};
  boost::json::object object;
  for (int i = 0; i < songs; ++i) {
    const QByteArray key = trackId(i).toUtf8();
    object[boost::json::string_view(key.constData(), std::size_t(key.size()))] = eq.toJson();
  }
  prefs.setString(u"songEq"_s, QString::fromStdString(boost::json::serialize(object)));
}

void BM_SongEqsLoad(benchmark::State& state) {
  Preferences prefs;
  fillSongEqs(prefs, int(state.range(0)));
  for (auto _ : state) {
    SettingsStore settings(prefs);
    benchmark::DoNotOptimize(settings.songEqs().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SongEqsLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SongEqSave(benchmark::State& state) {
  Preferences prefs;
  SettingsStore settings(prefs);
  fillSongEqs(prefs, int(state.range(0)));
  settings.songEqs();
  SongEq eq{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, u"Rock"_s};
  for (auto _ : state) {
    eq.bands[0] = -eq.bands[0];
    settings.setSongEq(trackId(7), eq);
    benchmark::DoNotOptimize(settings.songEqs().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SongEqSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SongEqCachedRead(benchmark::State& state) {
  Preferences prefs;
  SettingsStore settings(prefs);
  fillSongEqs(prefs, 100000);
  settings.songEqs();
  const QString id = trackId(4242);
  for (auto _ : state) benchmark::DoNotOptimize(settings.songEqFor(id));
}
BENCHMARK(BM_SongEqCachedRead);

void BM_KnownTrackIds(benchmark::State& state) {
  Preferences prefs;
  SettingsStore settings(prefs);
  QStringList ids;
  for (int i = 0; i < 100000; ++i) ids << trackId(i);
  for (auto _ : state) {
    settings.setKnownTrackIds(ids);
    benchmark::DoNotOptimize(settings.knownTrackIds().size());
  }
}
BENCHMARK(BM_KnownTrackIds);

void BM_PyloAccountsHere(benchmark::State& state) {
  Preferences prefs;
  SettingsStore settings(prefs);
  for (int account = 0; account < 50; ++account) {
    for (const QString& prefix : {u"publishedPlaylists."_s, u"collabPlaylists."_s, u"inboxLastSeenMs."_s}) {
      prefs.setInt(prefix + u"account%1"_s.arg(account), account);
    }
    settings.notePyloAccount(u"seen%1"_s.arg(account));
  }
  for (int key = 0; key < 2000; ++key) prefs.setInt(u"other.key.%1"_s.arg(key), key);
  for (auto _ : state) benchmark::DoNotOptimize(settings.pyloAccountsHere().size());
}
BENCHMARK(BM_PyloAccountsHere)->Unit(benchmark::kMicrosecond);

PlayCounts libraryCounts() {
  PlayCounts counts;
  for (int i = 0; i < 100000; ++i) counts.insert(trackId(i), i % 250);
  return counts;
}

PlayTimes libraryTimes() {
  PlayTimes times;
  for (int i = 0; i < 100000; ++i) times.insert(trackId(i), {{u"morning"_s, i % 7}, {u"night"_s, i % 3}});
  return times;
}

void BM_StatsSeal(benchmark::State& state) {
  const PlayCounts counts = libraryCounts();
  const PlayTimes times = libraryTimes();
  const QString salt = u"0123456789012345678901234567890123456789abc="_s;
  for (auto _ : state) benchmark::DoNotOptimize(sealPlayStats(counts, times, salt));
}
BENCHMARK(BM_StatsSeal)->Unit(benchmark::kMillisecond);

void BM_StatsLoad(benchmark::State& state) {
  Preferences prefs;
  StatsStore store(prefs);
  store.savePlayCounts(libraryCounts());
  store.savePlayTimes(libraryTimes());
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.loadPlayCounts().size());
    benchmark::DoNotOptimize(store.loadPlayTimes().size());
  }
}
BENCHMARK(BM_StatsLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pylo
