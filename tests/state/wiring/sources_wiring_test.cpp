#include "state/wiring/sources_wiring.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/config/services_file.h"
#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/library/documents_folder_discovery.h"
#include "data/library/local_media_source.h"
#include "state/library/library_controller.h"
#include "state/wiring/library_wiring.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct HostCase {
  const char* name;
  Host host;
  bool documents;
};

class SourcesWiringTest : public testing::TestWithParam<HostCase> {
 protected:
  QTemporaryDir support;
  Preferences preferences;
  SettingsStore settings{preferences};
};

TEST_P(SourcesWiringTest, RegistersTheLibrarySourceAndFindsMusicAsTheHostDoes) {
  const std::unique_ptr<SourcesWiring> sources = SourcesWiring::wire(GetParam().host, settings, support.path(), environmentServices());
  EXPECT_EQ(sources->registry->ids(), (QStringList{u"local"_s, u"external"_s, u"deezer"_s, u"radio"_s, u"podcast"_s}));
  ASSERT_TRUE(sources->registry->of(u"local"_s));
  EXPECT_EQ(sources->registry->of(u"local"_s).value().get(), sources->librarySource.get());
  EXPECT_TRUE(sources->librarySource->cachePath().startsWith(support.path()));
  EXPECT_EQ(sources->documentsDiscovery != nullptr, GetParam().documents);
  const std::unique_ptr<LibraryWiring> library = LibraryWiring::wire(GetParam().host, *sources, preferences, settings);
  // Only the documents folder is walked again to decide on a rescan when the app comes back.
  EXPECT_EQ(bool(library->library->changedSinceLastScan), GetParam().documents);
}

INSTANTIATE_TEST_SUITE_P(Hosts, SourcesWiringTest,
                         testing::Values(HostCase{"pickedFolders", Host::linux(InstallKind::deb, u"Debian 12"_s), false},
                                         HostCase{"documentsFolder", Host::bare(u"test"_s), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LibraryWiringTest, TheLibraryStartsWithTheStoredRecentSearches) {
  QTemporaryDir support;
  Preferences preferences;
  SettingsStore settings{preferences};
  test::await(preferences.setStringList(u"recentSearches"_s, {u"blue"_s, u"train"_s}));
  const Host host = Host::linux(InstallKind::deb, u"Debian 12"_s);
  const std::unique_ptr<SourcesWiring> sources = SourcesWiring::wire(host, settings, support.path(), environmentServices());
  const std::unique_ptr<LibraryWiring> library = LibraryWiring::wire(host, *sources, preferences, settings);
  EXPECT_EQ(library->library->recentSearches(), (QStringList{u"blue"_s, u"train"_s}));
  library->library->rememberSearch(u"night"_s);
  EXPECT_EQ(preferences.getStringList(u"recentSearches"_s), (QStringList{u"night"_s, u"blue"_s, u"train"_s}));
}

}  // namespace
}  // namespace pylo
