#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/lists/measured_rows_view.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

// A page with a measured list of `count` song rows of 56 px; rows below `tallBelow` grow to
// 80 px when the page's `tall` is set.
QByteArray page(int count, const char* pageKey) {
  return QByteArray(
             "import QtQuick\nimport Pylo.Ui\n"
             "Flickable { id: page; width: 300; height: 560; contentWidth: width\n"
             "  property bool tall: false\n"
             "  property int tallBelow: 0\n"
             "  contentHeight: list.implicitHeight\n"
             "  MeasuredRowsView { id: list; objectName: 'list'; width: page.width; height: implicitHeight\n"
             "    flickable: page; overscan: 112; pageKey: '") +
         pageKey +
         "'\n"
         "    keys: Array.from({length: " +
         QByteArray::number(count) +
         "}, (_, i) => 'song-' + i)\n"
         "    kinds: Array.from({length: " +
         QByteArray::number(count) +
         "}, () => 'song')\n"
         "    delegate: Component { Rectangle { property int index; implicitHeight: page.tall && index < "
         "page.tallBelow ? 80 : 56 } } } }";
}

class MeasuredRowsViewTest : public ::testing::Test {
 protected:
  QQuickItem* load(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(root) << component.errorString().toStdString();
    if (!root) return nullptr;
    root->setParentItem(window.contentItem());
    list = root->findChild<MeasuredRowsView*>(QStringLiteral("list"));
    return root.get();
  }
  // Lays the list out as the frames would, until it is settled.
  void settle() {
    for (int i = 0; i < 4; ++i) {
      list->layOutNow();
      QCoreApplication::processEvents();
    }
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
  MeasuredRowsView* list = nullptr;
};

TEST_F(MeasuredRowsViewTest, TheFirstPassMeasuresThenEveryRowHasItsExtent) {
  ASSERT_TRUE(load(page(1000, "")) && list);
  list->layOutNow();
  EXPECT_FALSE(list->hasExtents());
  ASSERT_TRUE(test::spinUntil([&] {
    list->layOutNow();
    return list->hasExtents();
  }));
  settle();
  EXPECT_DOUBLE_EQ(list->implicitHeight(), 56000);
  EXPECT_DOUBLE_EQ(list->offsetOf(500), 28000);
  EXPECT_LE(list->builtRows(), (560 + 112) / 56 + 1) << "only the rows in and near the view are built";
}

TEST_F(MeasuredRowsViewTest, AJumpFarDownBuildsOnlyTheRowsThere) {
  ASSERT_TRUE(load(page(100000, "")) && list);
  settle();
  root->setProperty("contentY", 56.0 * 90000);
  settle();
  ASSERT_TRUE(list->rowItem(90000));
  EXPECT_DOUBLE_EQ(list->rowItem(90000)->y(), 56.0 * 90000);
  EXPECT_FALSE(list->rowItem(100));
  EXPECT_LE(list->builtRows(), (560 + 2 * 112) / 56 + 2);
}

TEST_F(MeasuredRowsViewTest, TheViewKeepsItsRowWhenRowsAboveGrow) {
  ASSERT_TRUE(load(page(1000, "")) && list);
  settle();
  root->setProperty("tallBelow", 500);
  root->setProperty("contentY", 56.0 * 500);
  settle();
  ASSERT_TRUE(list->rowItem(498)) << "rows just above the view are built";
  root->setProperty("tall", true);
  settle();
  QQuickItem* shown = list->rowItem(500);
  ASSERT_TRUE(shown);
  EXPECT_DOUBLE_EQ(shown->y() - root->property("contentY").toDouble(), 0)
      << "the row at the top of the view stays there";
  EXPECT_DOUBLE_EQ(list->rowItem(498)->height(), 80);
}

TEST_F(MeasuredRowsViewTest, AListRebuiltOnItsPageStartsFromWhatItLearnt) {
  ASSERT_TRUE(load(page(200, "test.songs.heights")) && list);
  ASSERT_TRUE(test::spinUntil([&] {
    list->layOutNow();
    return list->hasExtents();
  }));
  ASSERT_TRUE(load(page(200, "test.songs.heights")) && list);
  list->layOutNow();
  EXPECT_TRUE(list->hasExtents()) << "the page kept the heights";
  ASSERT_TRUE(load(page(200, "")) && list);
  list->layOutNow();
  EXPECT_FALSE(list->hasExtents()) << "a list without a page key starts without memory";
}

}  // namespace
}  // namespace pylo
