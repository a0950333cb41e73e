#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "support/app_window.h"
#include "support/async.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The library tools and custom tags pages in a real (offscreen) window over a real container.
class LibraryToolsScreensTest : public test::ThreeSongsWindowTest {
 protected:
  void showPage(const QByteArray& page) {
    show("    " + page + " { objectName: 'page'; anchors.fill: parent\n"
         "      nav: QtObject { property bool canPop: true; function pop() {} }\n"
         "      entry: QtObject {} }\n");
  }
};

TEST_F(LibraryToolsScreensTest, TheShellShowsEachPageForItsScreen) {
  for (const AppScreen screen : {AppScreen::libraryTools, AppScreen::tags}) {
    EXPECT_TRUE(ShellPages::built(screen));
    QQmlComponent page(&engine, ShellPages::sourceFor(screen));
    EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
  }
}

TEST_F(LibraryToolsScreensTest, AScanShowsItsResultsAndTheHistoryOpensOverThePage) {
  showPage("LibraryToolsPage");
  QQuickItem* scan = waitFor(u"libraryToolsScan"_s);
  ASSERT_NE(scan, nullptr);
  QObject* tools = item(u"page"_s)->property("tools").value<QObject*>();
  ASSERT_NE(tools, nullptr);
  QMetaObject::invokeMethod(tools, "scan");
  ASSERT_TRUE(test::spinUntil([tools] { return tools->property("scanComplete").toBool(); }, 20000));
  ASSERT_NE(waitFor(u"libraryToolsScanAgain"_s), nullptr);
  ASSERT_NE(waitFor(u"libraryToolsRepairCardStart"_s), nullptr);
  QObject* history = tools->property("history").value<QObject*>();
  QMetaObject::invokeMethod(history, "open");
  ASSERT_NE(waitFor(u"toolsHistoryScreen"_s), nullptr);
  ASSERT_NE(waitFor(u"toolsHistoryEmpty"_s), nullptr);
  test::settle();
}

TEST_F(LibraryToolsScreensTest, TheTagsPageStartsEmpty) {
  showPage("TagsPage");
  ASSERT_NE(waitFor(u"tagsEmpty"_s), nullptr);
  EXPECT_TRUE(item(u"tagsEmpty"_s)->isVisible());
  test::settle();
}

}  // namespace
}  // namespace pylo
