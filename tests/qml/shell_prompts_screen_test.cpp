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

// This build has no backup sheet yet, so the damaged-data notice tells without offering one.
TEST_F(ShellPromptsScreenTest, TheDamagedDataNoticeIsTheKitsPanelAndHoldsTheQueueWhileOpen) {
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  notices.raise(SystemNotice::soundEngineMissing);
  ShellPrompts prompts(preferences, notices, screen(), timers);
  prompts.start();
  quietSecond();
  QQuickItem* close = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    close = test::findItem(window->contentItem(), QStringLiteral("close"));
    return close != nullptr;
  }));
  EXPECT_EQ(test::findItem(window->contentItem(), QStringLiteral("confirm")), nullptr) << "no Restore a backup";
  EXPECT_EQ(screens.sheets.openCount(), 1);
  EXPECT_EQ(prompts.queue().waiting(), 1) << "the sound notice waits for the notice to close";
  QMetaObject::invokeMethod(close, "activate");
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 0; }));
  quietSecond();
  EXPECT_TRUE(test::spinUntil([&] { return screens.sheets.openCount() == 1; })) << "then the error panel";
}

// "Tell the developers" shows only where a report sheet takes it.
TEST_F(ShellPromptsScreenTest, ASongThatCannotPlayOffersToTellTheDevelopersOnlyWithAReportSheet) {
  const PromptScreen kit = screen();
  Track song;
  song.id = QStringLiteral("local|/music/gone.mp3");
  FailureReport report;
  report.area = QStringLiteral("playback");
  report.code = QStringLiteral("playback.loading");
  kit.failure(QStringLiteral("Couldn’t play Gone"), report, song);
  EXPECT_EQ(screens.toasts.message(), QStringLiteral("Couldn’t play Gone"));
  EXPECT_FALSE(screens.toasts.hasAction()) << "no report sheet in this build";

  QStringList reported;
  dialogs->openReport = [&reported](const std::optional<FailureReport>& sent, const QVariant&) {
    reported << sent.value_or(FailureReport{}).code;
  };
  kit.failure(QStringLiteral("Couldn’t play Gone again"), report, song);
  ASSERT_TRUE(test::spinUntil([&] { return screens.toasts.message() == QStringLiteral("Couldn’t play Gone again"); }));
  ASSERT_TRUE(screens.toasts.hasAction());
  EXPECT_EQ(screens.toasts.actionLabel(), L::of().tdButton());
  dialogs->openReport = nullptr;
}

TEST_F(ShellPromptsScreenTest, AnErrorPanelLinksToAReportOnlyWithAReportSheet) {
  FailureReport report;
  report.code = QStringLiteral("x.y");
  dialogs->error(QStringLiteral("Broke"), QString(), std::nullopt, report, QVariant(), QString(), {}, {});
  QQuickItem* link = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    link = test::findItem(window->contentItem(), QStringLiteral("reportLink"));
    return link != nullptr;
  }));
  EXPECT_FALSE(link->isVisible());
}

}  // namespace
}  // namespace pylo
