#include "data/library/documents_folder_discovery.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

class DocumentsFolderDiscoveryTest : public testing::Test {
 protected:
  QString at(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  DocumentsFolderDiscovery discovery{[this] { return dir.path(); }};
};

TEST_F(DocumentsFolderDiscoveryTest, FindsTheDocumentsSongsButNotTheInbox) {
  test::putFile(at("song.mp3"), "x");
  test::putFile(at("albums/track.flac"), "x");
  test::putFile(at("Inbox/handed over.mp3"), "x");
  const DiscoveryResult found = test::await(discovery.discover());
  ASSERT_TRUE(found);
  QStringList paths;
  for (const DiscoveredAudio& file : found->files) paths << file.path;
  paths.sort();
  EXPECT_EQ(paths, (QStringList{at("albums/track.flac"), at("song.mp3")}));
}

TEST_F(DocumentsFolderDiscoveryTest, CountsAsChangedBeforeTheFirstWalk) {
  EXPECT_TRUE(test::await(discovery.changedSinceLastScan()));
}

TEST_F(DocumentsFolderDiscoveryTest, TellsWhetherTheFilesChangedSinceTheLastWalk) {
  test::putFile(at("song.mp3"), "x");
  ASSERT_TRUE(test::await(discovery.discover()));
  EXPECT_FALSE(test::await(discovery.changedSinceLastScan()));
  test::putFile(at("Inbox/later.mp3"), "x");
  EXPECT_FALSE(test::await(discovery.changedSinceLastScan()));
  test::putFile(at("new.ogg"), "x");
  EXPECT_TRUE(test::await(discovery.changedSinceLastScan()));
  // The walk that found the change does not replace the remembered one.
  EXPECT_TRUE(test::await(discovery.changedSinceLastScan()));
}

}  // namespace
}  // namespace pylo
