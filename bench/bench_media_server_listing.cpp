// A Jellyfin server of 10,000 songs (the stand-in on 127.0.0.1) listed into a library of 1,000
// local songs: the whole listing, 20 pages, with the songs joined into the library's one view,
// and the longest the UI thread went without turning its event loop meanwhile. The same for a
// Subsonic-protocol server of 10,000 songs in 500 albums of 20, listed album by album.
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
constexpr int kLocalSongs = 1000;
constexpr int kSubsonicAlbums = 500;

struct Listing {
  test::JellyfinStandIn stand{kServerSongs};
  test::SubsonicStandIn subsonicStand{kSubsonicAlbums};
  MemorySecretStore secrets;
  bench::GeneratedController library{bench::generatedLibrary(kLocalSongs)};
  MediaServersWiring servers;

  explicit Listing(bool subsonic) {
    servers.subsonic = std::make_unique<SubsonicController>(&secrets);
    servers.jellyfin = std::make_unique<JellyfinController>(JellyfinSetup{&secrets, u"Linux"_qs});
    servers.joinLibrary(library.controller);
    if (subsonic) {
      subsonicStand.songsPerAlbum = kServerSongs / kSubsonicAlbums;
      QCoro::waitFor(servers.subsonic->connectAddress(subsonicStand.server.baseUrl().toString(), u"pw"_qs, u"ann"_qs));
    } else {
      QCoro::waitFor(servers.jellyfin->connect(stand.server.baseUrl().toString(), u"pw"_qs, u"ann"_qs));
    }
    waitUntilListed();
  }

  bool refreshing() const { return servers.jellyfin->refreshing() || servers.subsonic->refreshing(); }

  // Turns the event loop until the listing ended; the longest gap between two turns.
  qint64 waitUntilListed() {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    while (refreshing()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    }
    return longest;
  }
};

void listInto(benchmark::State& state, bool subsonic) {
  Listing listing(subsonic);
  qint64 longest = 0;
  for (auto _ : state) {
    QCoro::Task<> refreshing = subsonic ? listing.servers.subsonic->refresh() : listing.servers.jellyfin->refresh();
    longest = std::max(longest, listing.waitUntilListed());
    benchmark::DoNotOptimize(listing.library.controller.tracks().size());
  }
  if (listing.library.controller.tracks().size() != kLocalSongs + kServerSongs) state.SkipWithError("songs not joined");
  state.counters["longestStallMs"] = double(longest);
}

void BM_JellyfinListingIntoTheLibrary(benchmark::State& state) { listInto(state, false); }
BENCHMARK(BM_JellyfinListingIntoTheLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SubsonicListingIntoTheLibrary(benchmark::State& state) { listInto(state, true); }
BENCHMARK(BM_SubsonicListingIntoTheLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
