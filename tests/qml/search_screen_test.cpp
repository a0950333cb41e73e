#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "state/library/library_controller.h"
#include "support/app_window.h"
#include "support/quick_items.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The search page in a real (offscreen) window below the app's scope, over a real container
// whose library read three short songs from a folder of the test's making.
class SearchScreenTest : public test::ThreeSongsWindowTest {
 protected:
  void show(int width) { AppWindowTest::show("    SearchScreen { anchors.fill: parent }", width); }
  // The song row of a list row.
  QQuickItem* trackRow(int row) {
    QQuickItem* holder = waitFor(u"searchRow"_s + QString::number(row));
    return holder ? findItem(holder, u"trackRow"_s) : nullptr;
  }
};

TEST_F(SearchScreenTest, ThePageLoadsOnTheRecentsAndTypingUpdatesTheRows) {
  show(1280);
  QQuickItem* list = waitFor(u"searchList"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 1; }));
  ASSERT_NE(waitFor(u"searchHintText"_s), nullptr) << "no recent searches yet";
  QQuickItem* field = waitFor(u"searchField"_s);
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  for (const char key : {'b', 'r', 'a', 'v', 'o'}) QTest::keyClick(window.get(), key);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 2; }));
  QQuickItem* row = trackRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->property("title").toString(), u"bravo"_s);
  EXPECT_FALSE(row->property("tableLayout").toBool());

  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(library().recentSearches(), QStringList{u"bravo"_s});
  QQuickItem* clear = waitFor(u"searchClear"_s);
  ASSERT_NE(clear, nullptr);
  QMetaObject::invokeMethod(clear, "activate");
  EXPECT_EQ(field->property("text").toString(), QString());
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 1; }));
  ASSERT_NE(waitFor(u"searchRecent0"_s), nullptr);
}

}  // namespace
}  // namespace pylo
