#include <gtest/gtest.h>

#include "playback/queue_edit_fixture.h"
#include "ui/kit/toast_queue.h"
#include "ui/rows/queue_swipe.h"

namespace pylo {
namespace {

using namespace test;

// A source that lets its songs be queued; its resolutions can be held.
class QueueingSource : public ScriptedSource {
 public:
  QueueingSource() : ScriptedSource("drive") {}
  TrackActionSet supportedActions() const override { return {TrackAction::queue, TrackAction::playlist}; }
};

class QueueSwipeTest : public QueueEditTest {
 protected:
  void SetUp() override {
    QueueEditTest::SetUp();
    registry.registerSource(queueing);
  }
  void TearDown() override {
    queueing->holding = false;
    for (Done& wait : queueing->held) wait.complete({});
    QueueEditTest::TearDown();
  }
  std::shared_ptr<QueueingSource> queueing = std::make_shared<QueueingSource>();
  ToastQueue toasts{timers};
};

TEST_F(QueueSwipeTest, OnlyASourceThatAllowsQueueingOffersTheAction) {
  EXPECT_TRUE(queueAllowed(registry, *extra("drive")));
  EXPECT_FALSE(queueAllowed(registry, *extra("local"))) << "this fixture's local source allows nothing";
  EXPECT_FALSE(queueAllowed(registry, *extra("nowhere")));
}

TEST_F(QueueSwipeTest, TheToastComesOnceTheQueueHoldsTheSong) {
  auto player = make();
  test::await(player->playFromTracks(songs("local", 2), 0));
  QStringList queueAtToast;
  QObject::connect(&toasts, &ToastQueue::toastChanged, [&] {
    if (toasts.shown()) queueAtToast = refs(*player);
  });
  test::await(addToQueueThenTell(*player, toasts, extra("drive", 7)));
  EXPECT_EQ(queueAtToast, (QStringList{"0", "1", "7"})) << "the toast tells of a queue that has the song";
  EXPECT_EQ(toasts.message(), "Added 1 song to the queue");
}

TEST_F(QueueSwipeTest, OnAnEmptyQueueTheSongPlaysAsAQueueOfOne) {
  auto player = make();
  test::await(addToQueueThenTell(*player, toasts, extra("drive", 3)));
  EXPECT_EQ(refs(*player), QStringList{"3"});
  EXPECT_EQ(player->currentTrack()->ref, "3");
  EXPECT_EQ(toasts.message(), "Added 1 song to the queue");
}

}  // namespace
}  // namespace pylo
