#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"
#include "qml/kit_window_test.h"
#include "ui/theme/pylo_theme_scope_item.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Both theme previews in a real (offscreen) window, as the theme editor shows them.
class ThemePreviewsTest : public test::KitWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(openWindow(
        "import QtQuick\nimport Pylo\nWindow { width: 900; height: 900; visible: true\n"
        "  Column { width: 460\n"
        "    ThemePreview { objectName: 'themePreview'; width: parent.width }\n"
        "    PlayerPreview { objectName: 'playerPreview'; width: parent.width } }\n"
        "  SheetHost { anchors.fill: parent } }",
        900));
  }
};

TEST_F(ThemePreviewsTest, TheyDrawTheThemeGivenAsOnePictureEach) {
  QQuickItem* preview = item("themePreview");
  QQuickItem* player = item("playerPreview");
  ASSERT_TRUE(preview && player);
  EXPECT_DOUBLE_EQ(preview->height(), (460 - 12) / 2.0 * 2) << "two panes of phone proportions";
  EXPECT_DOUBLE_EQ(player->height(), 168);
  EXPECT_TRUE(item("miniPlayerCard")) << "the home pane's mini player is the app's";
  EXPECT_TRUE(item("bottomTab_home"));

  PyloTheme theme = PyloThemes::slate();
  theme.player.artShape = PlayerArtShape::circle;
  player->setProperty("theme", QVariant::fromValue(theme));
  QQuickItem* cover = item("player-preview-cover");
  ASSERT_TRUE(cover);
  EXPECT_TRUE(test::spinUntil([&] { return cover->property("radius").toDouble() == 56; }));
}

}  // namespace
}  // namespace pylo
