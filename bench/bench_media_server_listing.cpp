// A Jellyfin server of 10,000 songs (the stand-in on 127.0.0.1) listed into a library of 1,000
// local songs: the whole listing, 20 pages, with the songs joined into the library's one view,
// and the longest the UI thread went without turning its event loop meanwhile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "core/secrets/secret_store.h"
#include "generated_controller.h"
#include "generated_library.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/wiring/media_servers_wiring.h"
#include "support/media_server_stand_ins.h"

namespace {

using namespace pylo;

constexpr int kServerSongs = 10000;

struct Listing {
  test::JellyfinStandIn stand{kServerSongs};
  MemorySecretStore secrets;
  bench::GeneratedController library{bench::generatedLibrary(1000)};
  MediaServersWiring servers;

  Listing() {
    servers.subsonic = std::make_unique<SubsonicController>(&secrets);
    servers.jellyfin = std::make_unique<JellyfinController>(JellyfinSetup{&secrets, u"Linux"_qs});
    servers.joinLibrary(library.controller);
    QCoro::waitFor(servers.jellyfin->connect(stand.server.baseUrl().toString(), u"pw"_qs, u"ann"_qs));
    waitUntilListed();
  }

  // Turns the event loop until the listing ended; the longest gap between two turns.
  qint64 waitUntilListed() {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    while (servers.jellyfin->refreshing()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    }
    return longest;
  }
};

void BM_JellyfinListingIntoTheLibrary(benchmark::State& state) {
  Listing listing;
  qint64 longest = 0;
  for (auto _ : state) {
    QCoro::Task<> refreshing = listing.servers.jellyfin->refresh();
    longest = std::max(longest, listing.waitUntilListed());
    benchmark::DoNotOptimize(listing.library.controller.tracks().size());
  }
  if (listing.library.controller.tracks().size() != 1000 + kServerSongs) state.SkipWithError("songs not joined");
  state.counters["longestStallMs"] = double(longest);
}
BENCHMARK(BM_JellyfinListingIntoTheLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
