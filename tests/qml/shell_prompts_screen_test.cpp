// The shell's prompts shown by the kit's own dialogs and toasts in a real (offscreen) window.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/system_notices.h"
#include "l10n/messages.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "support/quick_items.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/shell/screen_objects.h"
#include "qml/kit_window_test.h"
#include "ui/shell/shell_prompts_screen.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

class ShellPromptsScreenTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 1000; height: 700; visible: true\n"
        "  SheetHost { anchors.fill: parent }\n"
        "  ToastHost { anchors.fill: parent } }",
        1000));
    dialogs = kitDialogs();
    ASSERT_TRUE(dialogs);
  }
  PromptScreen screen() {
    return kitPromptScreen(dialogs, screens.sheets, screens.toasts, [] { return true; });
  }
  void quietSecond() {
    for (int tick = 0; tick < 4; ++tick) ASSERT_TRUE(timers.fireNext());
  }

  test::ManualTimers timers;
  Preferences preferences;
  SystemNotices notices;
  KitDialogs* dialogs = nullptr;
};

TEST_F(ShellPromptsScreenTest, TheDamagedDataQuestionIsTheKitsChoiceAndHoldsTheQueueWhileOpen) {
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  notices.raise(SystemNotice::soundEngineMissing);
  ShellPrompts prompts(preferences, notices, screen(), timers);
  prompts.start();
  quietSecond();
  QQuickItem* confirm = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    confirm = test::findItem(window->contentItem(), QStringLiteral("confirm"));
    return confirm != nullptr;
  }));
  EXPECT_EQ(screens.sheets.openCount(), 1);
  EXPECT_EQ(prompts.queue().waiting(), 1) << "the sound notice waits for the question to close";
  QMetaObject::invokeMethod(confirm, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 0; }));
  quietSecond();
  EXPECT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 1; })) << "then the error panel";
}

TEST_F(ShellPromptsScreenTest, ASongThatCannotPlayOffersToTellTheDevelopers) {
  const PromptScreen kit = screen();
  Track song;
  song.id = QStringLiteral("local|/music/gone.mp3");
  FailureReport report;
  report.area = QStringLiteral("playback");
  report.code = QStringLiteral("playback.loading");
  kit.failure(QStringLiteral("Couldn’t play Gone"), report, song);
  EXPECT_EQ(screens.toasts.message(), QStringLiteral("Couldn’t play Gone"));
  EXPECT_TRUE(screens.toasts.hasAction());
  EXPECT_EQ(screens.toasts.actionLabel(), L::of().tdButton());
}

}  // namespace
}  // namespace pylo
