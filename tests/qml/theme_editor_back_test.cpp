#include <QMouseEvent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "state/nav/nav_controller.h"
#include "support/app_window.h"
#include "ui/kit/sheet_stack.h"
#include "ui/shell/shell_back.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The theme editor under the shell's own back keys: Escape, Alt+Left and the mouse's back
// button each ask "Discard changes?" before an unsaved theme goes.
class ThemeEditorBackTest : public test::ThreeSongsWindowTest {
 protected:
  void pressBack(int way) {
    switch (way) {
      case 0: QTest::keyClick(window.get(), Qt::Key_Escape); break;
      case 1: QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier); break;
      default: {
        const QPointF at(20, 20);
        QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::BackButton, Qt::BackButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
      }
    }
  }
};

TEST_F(ThemeEditorBackTest, EveryWayBackAsksBeforeAnUnsavedThemeGoes) {
  NavController& nav = services->nav();
  nav.openThemeEditor();
  ASSERT_EQ(nav.screen(), AppScreen::themeEditor);
  show("    ThemeEditorScreen { objectName: 'page'; anchors.fill: parent }");
  ASSERT_TRUE(test::spinUntil([&] { return item(u"page"_s)->property("editor").value<QObject*>() != nullptr; }));
  SheetStack& sheets = screens.sheets;
  ShellBackChain chain(nav, {});
  ShellBackKeys keys(*window, chain, [&sheets] { return sheets.top() != 0; });
  for (int way : {0, 1, 2}) {
    SCOPED_TRACE(way);
    pressBack(way);
    const int question = sheets.top();
    ASSERT_NE(question, 0) << "no question asked";
    EXPECT_EQ(sheets.propertiesOf(question).value(u"title"_s), u"Discard changes?"_s);
    EXPECT_EQ(nav.screen(), AppScreen::themeEditor);
    sheets.close(question, false);
    EXPECT_EQ(nav.screen(), AppScreen::themeEditor) << "keep editing stays";
  }
  pressBack(0);
  ASSERT_NE(sheets.top(), 0);
  sheets.close(sheets.top(), true);
  EXPECT_NE(nav.screen(), AppScreen::themeEditor) << "a discard leaves";
}

}  // namespace
}  // namespace pylo
