#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "state/library/pins_controller.h"
#include "support/manual_timers.h"
#include "ui/kit/toast_queue.h"
#include "ui/menus/menu_runner.h"

namespace pylo {
namespace {

class PinUndoTest : public testing::Test {
 protected:
  Preferences preferences;
  PinsController pins{preferences};
  test::ManualTimers timers;
  ToastQueue toasts{timers};
};

TEST_F(PinUndoTest, UndoingAnUnpinPutsTheItemBackAtItsPlace) {
  pins.toggle(PinKind::album, "A");
  pins.toggle(PinKind::song, "s");
  pins.toggle(PinKind::artist, "B");
  MenuRunner::togglePinWithUndo(pins, &toasts, PinKind::song, "s");
  EXPECT_FALSE(pins.isPinned(PinKind::song, "s"));
  EXPECT_EQ(toasts.message(), "Unpinned from Home");
  EXPECT_EQ(toasts.actionLabel(), "Undo");
  toasts.runAction(toasts.serial());
  EXPECT_EQ(pins.indexOf(PinKind::song, "s"), 1);
}

TEST_F(PinUndoTest, UndoingAPinTakesItAwayAgain) {
  MenuRunner::togglePinWithUndo(pins, &toasts, PinKind::album, "Blue");
  EXPECT_TRUE(pins.isPinned(PinKind::album, "Blue"));
  EXPECT_EQ(toasts.message(), "Pinned to Home");
  toasts.runAction(toasts.serial());
  EXPECT_FALSE(pins.isPinned(PinKind::album, "Blue"));
}

}  // namespace
}  // namespace pylo
