// The home screen's library-fed rails over a generated 100,000-song library and five years of
// listening (play counts of 40,000 songs, their plays by part of the day, the recent songs),
// with 1,000 liked songs and 200 playlists: what the home page's worker computes on each change.
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "domain/home/home_rails.h"
#include "generated_library.h"

namespace {

using pylo::HomeRailInputs;

constexpr int kSongs = 100000;
constexpr int kPlayed = 40000;
constexpr int kLiked = 1000;
constexpr int kPlaylists = 200;

const HomeRailInputs& inputs() {
  static const HomeRailInputs built = [] {
    HomeRailInputs out;
    out.tracks = pylo::bench::withAlbumArtists(pylo::bench::generatedLibrary(kSongs));
    for (const pylo::TrackPtr& song : out.tracks) out.byId.insert(song->id, song);
    QRandomGenerator random(5);
    const QStringList parts{u"morning"_qs, u"afternoon"_qs, u"evening"_qs, u"night"_qs};
    for (int i = 0; i < kPlayed; ++i) {
      const QString id = out.tracks.at(random.bounded(kSongs))->id;
      // Five years of a heavy listener: a few favourites heard hundreds of times, most songs a few.
      const qint64 plays = 1 + (random.bounded(20) == 0 ? random.bounded(600) : random.bounded(12));
      out.playCounts.set(id, plays);
      pylo::OrderedMap<qint64> byPart;
      for (const QString& part : parts)
        if (random.bounded(2) == 0) byPart.set(part, 1 + random.bounded(plays));
      out.dayPartPlays.set(id, byPart);
    }
    for (int i = 0; i < 8; ++i) out.recents.append(out.tracks.at(random.bounded(kSongs))->id);
    for (int i = 0; i < kLiked; ++i) out.likedNewestFirst.append(out.tracks.at(random.bounded(kSongs))->id);
    for (int p = 0; p < kPlaylists; ++p) {
      pylo::Playlist playlist;
      playlist.id = p + 1;
      playlist.name = u"Playlist "_qs + QString::number(p);
      for (int i = 0; i < 50; ++i) playlist.ids.append(out.tracks.at(random.bounded(kSongs))->id);
      out.playlists.append(playlist);
    }
    return out;
  }();
  return built;
}

void BM_HomeRails(benchmark::State& state) {
  const HomeRailInputs& given = inputs();
  for (auto _ : state) benchmark::DoNotOptimize(pylo::computeHomeRails(given));
}
BENCHMARK(BM_HomeRails)->Unit(benchmark::kMillisecond);

// What the UI thread pays before the worker starts: the copies of the inputs.
void BM_HomeRailInputsCopy(benchmark::State& state) {
  const HomeRailInputs& given = inputs();
  for (auto _ : state) {
    HomeRailInputs copy = given;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_HomeRailInputsCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
