#include "core/system/portal_folder_chooser.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_file_chooser_portal.h"
#include "support/fake_folder_chooser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class FolderPortalOnBus : public test::FileChooserPortalOnBus {
 protected:
  test::FakeFolderChooser fallback;
  PortalFolderChooser chooser{&fallback};
};

TEST_F(FolderPortalOnBus, AsksForOneFolderAndGivesItsPath) {
  publish();
  fake.uris = {u"file:///home/me/Music%20Box"_s};
  EXPECT_EQ(test::await(chooser.chooseFolder()), u"/home/me/Music Box"_s);
  EXPECT_EQ(fake.options.value(u"directory"_s), true);
  EXPECT_EQ(fake.options.value(u"multiple"_s), false);
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(FolderPortalOnBus, ACancelledChooserGivesNothing) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(chooser.chooseFolder()), QString());
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(FolderPortalOnBus, WithoutAPortalTheFallbackChooses) {
  fallback.answers = {u"/home/me/Music"_s};
  EXPECT_EQ(test::await(chooser.chooseFolder()), u"/home/me/Music"_s);
  EXPECT_EQ(fallback.opened, 1);
}

TEST(FolderPortalResults, OnlyALocalFolderCounts) {
  EXPECT_EQ(PortalFolderChooser::folderOfResults({{u"uris"_s, QStringList{u"file:///a/b"_s}}}), u"/a/b"_s);
  EXPECT_EQ(PortalFolderChooser::folderOfResults({{u"uris"_s, QStringList{u"https://x/a"_s}}}), QString());
  EXPECT_EQ(PortalFolderChooser::folderOfResults({}), QString());
}

}  // namespace
}  // namespace pylo

