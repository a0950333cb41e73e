#include "state/wiring/tag_fill_wiring.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/config/services_file.h"
#include "core/startup/host.h"
#include "data/media/media_ops.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/tagfill/tag_fill_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The tag fill finds songs in the whole library: a filter on the songs tab hides nothing from it.
TEST(TagFillWiring, SongsHiddenByTheSongsTabsFilterAreStillFound) {
  QTemporaryDir dir;
  Preferences preferences;
  SettingsStore settings{preferences};
  test::await(settings.setMusicFolders({u"/m"_s}));
  test::FakeLibrarySource source;
  source.cached = source.onDisk = {test::fileSong(u"/m/a.mp3"_s, u"A"_s, u"Amy"_s),
                                   test::fileSong(u"/m/b.mp3"_s, u"B"_s, u"Bo"_s)};
  source.loadScanned = true;
  LibraryController library(settings, source, false);
  test::await(library.init());
  library.cycleFilter(library.libraryView().artist, u"Amy"_s);
  ASSERT_EQ(library.sortedSongs().size(), 1);
  ASSERT_EQ(library.sortedSongs().front()->title, u"A"_s) << "the filter shows Amy's song alone";
  MediaSourceRegistry registry;
  MediaOps media(registry, dir.path());
  const std::unique_ptr<TagFillWiring> wiring = TagFillWiring::wire(Host{}, nullptr, media, settings, library, ServicesFile{});
  const TrackPtr hidden = wiring->controller->trackById(u"local|/m/b.mp3"_s);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->title, u"B"_s);
  EXPECT_EQ(wiring->controller->trackById(u"local|/m/gone.mp3"_s), nullptr);
}

}  // namespace
}  // namespace pylo
