#include <QGuiApplication>
#include <QClipboard>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "ui/theme/current_theme_qml.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/pylo_context.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"
#include "ui/shell/screen_objects.h"
#include "qml/kit_window_test.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

// The kit's panels drawn by a sheet host in a real (offscreen) window.
class KitSheetsTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 1000; height: 700; visible: true\n"
        "  SheetHost { objectName: 'host'; anchors.fill: parent }\n"
        "  ToastHost { objectName: 'toasts'; anchors.fill: parent } }",
        1000));
    dialogs = kitDialogs();
    ASSERT_TRUE(dialogs);
  }

  // The content item of the panel on top, once its view is made.
  QQuickItem* topPanel(const char* name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] {
      found = item(name);
      return found != nullptr;
    });
    return found;
  }

  // Completions may run as late as the tear-down, so they write here.
  std::optional<QVariant> result;
  bool done = false;
  int retries = 0;

  KitDialogs* dialogs = nullptr;
};

TEST_F(KitSheetsTest, AChoiceCompletesWithItsButtons) {
  dialogs->choice(QStringLiteral("Delete"), QStringLiteral("Gone for good."), QStringLiteral("Delete song?"), {}, true,
                  [&](std::optional<QVariant> value) { result = value; });
  QQuickItem* confirm = topPanel("confirm");
  ASSERT_TRUE(confirm);
  QQuickItem* cancel = item("cancel");
  ASSERT_TRUE(cancel);
  EXPECT_TRUE(cancel->hasFocus()) << "a dangerous choice starts on Cancel";
  EXPECT_FALSE(confirm->hasFocus());
  QMetaObject::invokeMethod(confirm, "activate");
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->toBool());
}

// A choice's buttons: where the focus starts and what the confirm button is painted in.
struct ChoiceCase {
  bool danger;
  const char* focused;
  const char* other;
};

class KitChoiceTest : public KitSheetsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(KitChoiceTest, StartsOnTheSafeButtonAndPaintsConfirmByDanger) {
  const ChoiceCase& c = GetParam();
  dialogs->choice(QStringLiteral("Remove"), QStringLiteral("From this playlist."), QStringLiteral("Remove song?"), {},
                  c.danger, [&](std::optional<QVariant> value) { result = value; });
  QQuickItem* confirm = topPanel("confirm");
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(item(c.focused)->hasFocus());
  EXPECT_FALSE(item(c.other)->hasFocus());
  const QColor fill = confirm->property("fillColor").value<QColor>();
  EXPECT_EQ(fill, c.danger ? screens.colours.danger() : screens.accents.adjusted());
  EXPECT_EQ(item("cancel")->property("fillColor").value<QColor>(), screens.colours.fill8());
  QMetaObject::invokeMethod(item(c.focused), "activate");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->toBool(), !c.danger) << "Enter on a fresh dialog takes its focused button";
}

INSTANTIATE_TEST_SUITE_P(Choices, KitChoiceTest,
                         ::testing::Values(ChoiceCase{true, "cancel", "confirm"},
                                           ChoiceCase{false, "confirm", "cancel"}));

TEST_F(KitSheetsTest, ATextPromptValidatesAndReturnsTheTrimmedText) {
  dialogs->textPrompt(QStringLiteral("Rename"), QStringLiteral("Rename playlist"), {}, [&](std::optional<QVariant> value) {
    result = value;
    done = true;
  });
  QQuickItem* field = topPanel("field");
  QQuickItem* confirm = item("confirm");
  ASSERT_TRUE(field && confirm);
  field->setProperty("text", QStringLiteral("   "));
  EXPECT_FALSE(confirm->property("enabled").toBool());
  QMetaObject::invokeMethod(field, "accepted");
  EXPECT_FALSE(done) << "blank text keeps the prompt open";
  field->setProperty("text", QStringLiteral("  Road trip  "));
  EXPECT_TRUE(confirm->property("enabled").toBool());
  QMetaObject::invokeMethod(confirm, "activate");
  ASSERT_TRUE(done);
  EXPECT_EQ(result, QVariant(QStringLiteral("Road trip")));
}

TEST_F(KitSheetsTest, AnAddressPromptPastesFromTheClipboard) {
  dialogs->textPrompt(QStringLiteral("Add"), QStringLiteral("Add a feed"),
                      {{QStringLiteral("paste"), true}, {QStringLiteral("keyboard"), QStringLiteral("url")}}, {});
  QQuickItem* field = topPanel("field");
  QQuickItem* confirm = item("confirm");
  ASSERT_TRUE(field && confirm);
  EXPECT_EQ(confirm->property("label").toString(), QStringLiteral("Paste"));
  QGuiApplication::clipboard()->setText(QStringLiteral("  https://example.org/feed.xml "));
  QMetaObject::invokeMethod(confirm, "activate");
  EXPECT_EQ(field->property("text").toString(), QStringLiteral("https://example.org/feed.xml"));
  EXPECT_EQ(confirm->property("label").toString(), QStringLiteral("Add"));
}

TEST_F(KitSheetsTest, TheErrorPanelFoldsItsDetailsAndRetries) {
  dialogs->error(QStringLiteral("Sync failed"), {}, Failure{QStringLiteral("HttpException"), QStringLiteral("503"), QStringLiteral("<b>down</b>")},
                 std::nullopt, {}, {}, [&] { ++retries; }, {});
  QQuickItem* retry = topPanel("retry");
  ASSERT_TRUE(retry);
  EXPECT_TRUE(retry->hasFocus());
  QQuickItem* details = item("details");
  ASSERT_TRUE(details);
  EXPECT_FALSE(details->isVisible());
  EXPECT_EQ(details->property("text").toString(), QStringLiteral("<b>down</b>"));
  QMetaObject::invokeMethod(retry, "activate");
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(screens.sheets.top(), 0);
}

TEST_F(KitSheetsTest, AnErrorPanelWithoutRetryClosesOnItsOnlyButton) {
  dialogs->error(QStringLiteral("Export failed"), {}, std::nullopt, std::nullopt, {}, {}, {}, [&] { done = true; });
  QQuickItem* close = topPanel("close");
  ASSERT_TRUE(close);
  EXPECT_FALSE(item("retry")->isVisible());
  EXPECT_FALSE(item("detailsLink")->isVisible()) << "no error, no details";
  EXPECT_TRUE(close->hasFocus());
  EXPECT_DOUBLE_EQ(close->width(), 300 - 2 * 24) << "the one button takes the whole row";
  QMetaObject::invokeMethod(close, "activate");
  EXPECT_TRUE(done);
  EXPECT_EQ(screens.sheets.top(), 0);
}

TEST_F(KitSheetsTest, TheDetailsLinkIsAToggleThatUnfoldsTheDetails) {
  dialogs->error(QStringLiteral("Sync failed"), {}, Failure{QStringLiteral("HttpException"), QStringLiteral("503"), QStringLiteral("down")},
                 std::nullopt, {}, {}, {}, {});
  QQuickItem* link = topPanel("detailsLink");
  ASSERT_TRUE(link);
  EXPECT_GE(link->height(), 44) << "a link takes taps over 44 px of height";
  EXPECT_FALSE(link->property("on").toBool());
  QMetaObject::invokeMethod(link, "activate");
  EXPECT_TRUE(link->property("on").toBool());
  EXPECT_TRUE(item("details")->isVisible());
}

TEST_F(KitSheetsTest, TheDialogFormClosesFromItsRoundButton) {
  dialogs->actionSheet({QVariantMap{{QStringLiteral("label"), QStringLiteral("Play next")}, {QStringLiteral("value"), 1}}},
                       QStringLiteral("Song"), {}, {}, [&](std::optional<QVariant> value) {
                         result = value;
                         done = true;
                       });
  QQuickItem* close = topPanel("sheetClose");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->width(), 32);
  EXPECT_EQ(close->height(), 32);
  EXPECT_EQ(close->property("label").toString(), QStringLiteral("Close"));
  QMetaObject::invokeMethod(close, "activate");
  ASSERT_TRUE(done);
  EXPECT_FALSE(result);
}

TEST_F(KitSheetsTest, AnActionSheetClosesWithThePickedValueOrNone) {
  QQmlComponent opener(&engine);
  opener.setData(
      "import QtQuick\nimport Pylo\nimport Pylo.Ui\nQtObject {\n"
      "  property var picked: 'unset'\n"
      "  property Component sheet: ActionSheet { title: 'Delete'; actions: [\n"
      "    { label: 'Move to the bin', value: 'bin' }, { label: 'Delete for good', value: 'gone', destructive: true } ] }\n"
      "  function open() { SheetStack.showPyloSheet(sheet, function (value) { picked = value }) } }",
      QUrl());
  std::unique_ptr<QObject> caller(opener.create());
  ASSERT_TRUE(caller) << opener.errorString().toStdString();
  QMetaObject::invokeMethod(caller.get(), "open");
  QQuickItem* cancel = topPanel("cancelRow");
  ASSERT_TRUE(cancel);
  auto& stack = screens.sheets;
  EXPECT_TRUE(stack.data(stack.index(stack.rowCount() - 1), SheetStack::DialogFormRole).toBool()) << "1000 px wide";
  QMetaObject::invokeMethod(cancel, "picked");
  EXPECT_TRUE(caller->property("picked").isNull() || !caller->property("picked").isValid());
}

TEST_F(KitSheetsTest, TheKitsActionSheetTakesItsTextsAndCancelsWithNone) {
  done = false;
  dialogs->actionSheet({QVariantMap{{QStringLiteral("label"), QStringLiteral("Discard changes")},
                                    {QStringLiteral("value"), true},
                                    {QStringLiteral("destructive"), true}}},
                       QStringLiteral("Discard changes?"), QStringLiteral("Not yet"), {},
                       [&](std::optional<QVariant> value) {
                         result = value;
                         done = true;
                       });
  QQuickItem* sheet = topPanel("actionSheet");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->property("title").toString(), QStringLiteral("Discard changes?"));
  EXPECT_EQ(sheet->property("cancelLabel").toString(), QStringLiteral("Not yet"));
  QMetaObject::invokeMethod(item("cancelRow"), "picked");
  ASSERT_TRUE(done);
  EXPECT_FALSE(result);
}

TEST_F(KitSheetsTest, ANarrowWindowGetsABottomSheetCappedByItsHeightFactor) {
  window->resize(699, 600);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.windowWidth() == 699; }));
  QQmlComponent opener(&engine);
  opener.setData(
      "import QtQuick\nimport Pylo\nimport Pylo.Ui\nQtObject {\n"
      "  property Component sheet: SheetShell { objectName: 'tallSheet'; heightFactor: 0.9\n"
      "    Item { width: 10; height: 2000 } }\n"
      "  function open() { SheetStack.showPyloSheet(sheet) } }",
      QUrl());
  std::unique_ptr<QObject> caller(opener.create());
  ASSERT_TRUE(caller) << opener.errorString().toStdString();
  QMetaObject::invokeMethod(caller.get(), "open");
  QQuickItem* sheet = topPanel("tallSheet");
  ASSERT_TRUE(sheet);
  EXPECT_FALSE(sheet->property("dialogForm").toBool());
  EXPECT_LE(sheet->height(), 540);
  EXPECT_GT(sheet->height(), 400) << "the tall content fills most of the cap";
  window->resize(1000, 600);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.windowWidth() == 1000; }));
  EXPECT_FALSE(sheet->property("dialogForm").toBool()) << "the form stays as it opened";
}

TEST_F(KitSheetsTest, AToastShowsItsMessageAndAction) {
  screens.toasts.show(QStringLiteral("Removed from the queue"), [] {}, QStringLiteral("Undo"));
  QQuickItem* toast = topPanel("toast");
  ASSERT_TRUE(toast);
  EXPECT_TRUE(toast->isVisible());
  QQuickItem* action = item("toastAction");
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->isVisible());
  screens.toasts.dismiss(screens.toasts.serial());
  EXPECT_FALSE(toast->isVisible());
}

}  // namespace
}  // namespace pylo
