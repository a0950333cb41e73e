// The bottom sheet's drag-down and the toast's surroundings in a real (offscreen) window.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/quick_items.h"
#include "ui/kit/sheet_stack.h"
#include "ui/shell/screen_objects.h"
#include "qml/kit_window_test.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using test::findItem;

class KitSheetDragTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nimport Pylo.Ui\nWindow { width: 480; height: 860; visible: true\n"
        "  property Component sheet: SheetShell { objectName: 'sheet'; scrollable: false\n"
        "    Item { width: 10; height: 400 } }\n"
        "  function open(drag) { SheetStack.showPyloSheet(sheet, null, { enableDrag: drag }) }\n"
        "  function compactWithMiniPlayer() { ToastChrome.desktop = false; ToastChrome.miniVisible = true }\n"
        "  SheetHost { anchors.fill: parent }\n"
        "  ToastHost { anchors.fill: parent } }",
        480));
  }

  QQuickItem* openedSheet(bool drag) {
    QMetaObject::invokeMethod(window.get(), "open", Q_ARG(QVariant, drag));
    QQuickItem* sheet = nullptr;
    test::spinUntil([&] {
      sheet = item("sheet");
      return sheet && sheet->height() > 0 && !sheet->property("dialogForm").toBool();
    });
    // Let the opening motion end, so that the sheet stands where the finger finds it.
    test::spinUntil([&] { return sheet && sheet->mapToScene(QPointF(0, 0)).y() + sheet->height() <= 861; });
    return sheet;
  }
  // Drags from the sheet's handle straight down by `distance`, slowly, in small steps.
  void dragDown(QQuickItem* sheet, int distance) {
    const QPoint start = sheet->mapToScene(QPointF(sheet->width() / 2, 12)).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, start);
    for (int moved = 10; moved <= distance; moved += 10)
      QTest::mouseMove(window.get(), start + QPoint(0, moved), 40);
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, start + QPoint(0, distance), 40);
  }
};

TEST_F(KitSheetDragTest, ASheetDraggedPastHalfItsHeightCloses) {
  QQuickItem* sheet = openedSheet(true);
  ASSERT_TRUE(sheet);
  const int id = screens.sheets.top();
  dragDown(sheet, int(sheet->height() * 0.7));
  EXPECT_FALSE(screens.sheets.isActive(id));
}

TEST_F(KitSheetDragTest, AShortDragLetsTheSheetGoBack) {
  QQuickItem* sheet = openedSheet(true);
  ASSERT_TRUE(sheet);
  const int id = screens.sheets.top();
  dragDown(sheet, int(sheet->height() * 0.2));
  EXPECT_TRUE(screens.sheets.isActive(id));
}

TEST_F(KitSheetDragTest, ASheetOpenedWithoutDragStaysPut) {
  QQuickItem* sheet = openedSheet(false);
  ASSERT_TRUE(sheet);
  const int id = screens.sheets.top();
  dragDown(sheet, int(sheet->height() * 0.8));
  EXPECT_TRUE(screens.sheets.isActive(id));
}

TEST_F(KitSheetDragTest, AClickOnTheBarrierClosesTheSheetAndOneInsideItDoesNot) {
  QQuickItem* sheet = openedSheet(false);
  ASSERT_TRUE(sheet);
  const int id = screens.sheets.top();
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, sheet->mapToScene(QPointF(sheet->width() / 2, 100)).toPoint());
  EXPECT_TRUE(screens.sheets.isActive(id));
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(240, 20));
  EXPECT_FALSE(screens.sheets.isActive(id));
}

TEST_F(KitSheetDragTest, TheToastFloatsAboveTheMiniPlayerOnACompactWindow) {
  // The shell sets the surroundings from QML.
  QMetaObject::invokeMethod(window.get(), "compactWithMiniPlayer");
  ASSERT_TRUE(screens.toastChrome.miniVisible());
  screens.toasts.show(QStringLiteral("Removed from the queue"));
  QQuickItem* toast = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    toast = item("toast");
    return toast && toast->isVisible() && toast->opacity() == 1;
  }));
  const QRectF placed = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
  EXPECT_EQ(placed.left(), 16);
  EXPECT_EQ(placed.right(), 480 - 16);
  EXPECT_NEAR(placed.bottom(), 860 - 152, 0.5);
}

TEST_F(KitSheetDragTest, UnderAccessibleNavigationTheToastCarriesAClose) {
  screens.toasts.setAccessibleNavigation(true);
  screens.toasts.show(QStringLiteral("Copied"));
  QQuickItem* close = nullptr;
  ASSERT_TRUE(test::spinUntil([&] {
    close = item("toastClose");
    return close && close->isVisible();
  }));
  EXPECT_EQ(screens.toasts.accessibleNavigation(), true);
  QMetaObject::invokeMethod(close, "tapped");
  EXPECT_FALSE(screens.toasts.shown());
}

}  // namespace
}  // namespace pylo
