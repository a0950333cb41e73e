// One evaluation of a smart playlist with three rules over a generated 100,000-song library,
// with the listening facts of a well-used library: a like on one song in ten, ratings, tags,
// plays and listening days on many. Each rule's value is worked out once per evaluation.
#include <benchmark/benchmark.h>

#include "domain/playlists/smart_playlist.h"
#include "generated_library.h"

namespace {

using pylo::SmartField;
using pylo::SmartOp;
using pylo::SmartRule;
using pylo::SmartSort;

constexpr int kSongs = 100000;

const pylo::TrackList& library() {
  static const pylo::TrackList songs = pylo::bench::generatedLibrary(kSongs);
  return songs;
}

pylo::SmartContext context() {
  pylo::SmartContext facts;
  facts.now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000LL);
  const QStringList genres{u"Pop"_qs, u"Rock"_qs, u"Jazz"_qs, u"Electronic"_qs, u"Hip-hop"_qs,
                           u"Classical"_qs, u"Ambient"_qs, u"Folk"_qs, u"Indie"_qs, u"R&B"_qs};
  for (const QString& genre : genres) facts.genres.insert(genre);
  QRandomGenerator random(11);
  for (const pylo::TrackPtr& song : library()) {
    if (random.bounded(10) == 0) facts.liked.insert(song->id);
    if (random.bounded(100) == 0) facts.neverPlay.insert(song->id);
    if (random.bounded(4) == 0) facts.ratings.insert(song->id, int(random.bounded(11)));
    if (random.bounded(3) == 0) facts.trackTags.insert(song->id, {genres[random.bounded(genres.size())]});
    if (random.bounded(2) == 0) {
      facts.plays.insert(song->id, int(random.bounded(40)));
      facts.lastPlayed.insert(song->id, facts.now.toMSecsSinceEpoch() - qint64(random.bounded(400)) * 86'400'000);
    }
  }
  return facts;
}

void evaluate(benchmark::State& state, const pylo::SmartPlaylist& playlist) {
  const pylo::TrackList& songs = library();
  const pylo::SmartContext facts = context();
  qsizetype kept = 0;
  for (auto _ : state) {
    const pylo::TrackList result = pylo::evaluateSmart(playlist, songs, facts);
    kept = result.size();
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept"] = double(kept);
  state.SetItemsProcessed(state.iterations() * kSongs);
}

// The hard case: most songs pass all three rules, and the two thirds of the library that are
// kept are sorted by title.
void BM_SmartThreeRulesMatchAll(benchmark::State& state) {
  evaluate(state, {1, u"Long ones, not rock, played"_qs,
                   {SmartRule{SmartField::duration, SmartOp::atLeast, u"90"_qs},
                    SmartRule{SmartField::genre, SmartOp::isNot, u"rock"_qs},
                    SmartRule{SmartField::title, SmartOp::contains, u"a"_qs}},
                   true, SmartSort::title});
}

// The usual case: any of three rules, a date among them, sorted by plays and capped.
void BM_SmartThreeRulesMatchAny(benchmark::State& state) {
  evaluate(state, {2, u"Heavy or loved"_qs,
                   {SmartRule{SmartField::lastPlayed, SmartOp::inLastDays, u"30"_qs},
                    SmartRule{SmartField::liked, SmartOp::is_, u"true"_qs},
                    SmartRule{SmartField::artist, SmartOp::contains, u"mor"_qs}},
                   false, SmartSort::plays, 100});
}

BENCHMARK(BM_SmartThreeRulesMatchAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartThreeRulesMatchAny)->Unit(benchmark::kMillisecond);

}  // namespace
