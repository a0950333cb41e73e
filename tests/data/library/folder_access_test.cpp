#include "data/library/folder_access.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/channels/method_channel.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(OpenMediaAccess, GrantsAtOnce) {
  OpenMediaAccess access;
  const auto state = test::await(access.request());
  ASSERT_TRUE(state);
  EXPECT_EQ(*state, MediaAccessState::granted);
}

TEST(ChannelFolderTrees, FailsWithoutChannels) {
  const ChannelFolderTrees trees;
  const auto released = test::await(trees.release(u"file:///m"_s));
  ASSERT_FALSE(released);
  EXPECT_EQ(released.error(), u"no channels"_s);
}

TEST(ChannelFolderTrees, FailsWhenTheHostDoesNotAnswer) {
  ChannelRegistry registry;
  const ChannelFolderTrees trees(&registry.app());
  const auto released = test::await(trees.release(u"file:///m"_s));
  ASSERT_FALSE(released);
  EXPECT_EQ(released.error(), u"not implemented"_s);
}

TEST(ChannelFolderTrees, AsksTheHostToReleaseTheFolder) {
  ChannelRegistry registry;
  MethodChannel host(registry.host(), u"pylo/folders"_s);
  std::vector<MethodCall> calls;
  bool refuse = false;
  host.setMethodCallHandler([&](const MethodCall& call, MethodResult result) {
    calls.push_back(call);
    if (refuse) {
      result.error(u"busy"_s, u"in use"_s);
    } else {
      result.success();
    }
  });
  const ChannelFolderTrees trees(&registry.app());
  EXPECT_TRUE(test::await(trees.release(u"file:///m"_s)));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, u"release"_s);
  ChannelMap expected;
  expected.insert(u"uri"_s, u"file:///m"_s);
  EXPECT_EQ(calls[0].arguments, ChannelValue(expected));
  refuse = true;
  const auto refused = test::await(trees.release(u"file:///m"_s));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), u"busy"_s);
}

TEST(FolderBookmarks, KeepsNoGrantsOnThisHost) {
  FolderBookmarks bookmarks;
  QSignalSpy changes(&bookmarks, &FolderBookmarks::changed);
  test::await(bookmarks.restore());
  EXPECT_TRUE(bookmarks.bookmarked().isEmpty());
  EXPECT_EQ(changes.size(), 0);
}

}  // namespace
}  // namespace pylo
