#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/stores/settings_store.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "support/app_window.h"
#include "support/async.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The games hub in a real (offscreen) window over a real container of three songs: too few for
// either game, so each card says what it needs.
class GamesScreensTest : public test::ThreeSongsWindowTest {
 protected:
  void showHub() {
    show("    GamesScreen { objectName: 'page'; anchors.fill: parent\n"
         "      nav: QtObject { property bool canPop: true; function pop() {} }\n"
         "      entry: QtObject {} }\n");
  }
  void press(const QString& name) {
    QQuickItem* found = waitFor(name);
    ASSERT_NE(found, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(found, "activate");
  }
};

TEST_F(GamesScreensTest, TheShellShowsTheHubForGames) {
  EXPECT_TRUE(ShellPages::built(AppScreen::games));
  QQmlComponent page(&engine, ShellPages::sourceFor(AppScreen::games));
  EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
}

TEST_F(GamesScreensTest, WithTooFewSongsTheCardsOfferTheirWaysOn) {
  ASSERT_FALSE(services->settings().store().gamesTipSeen());
  showHub();
  ASSERT_NE(waitFor(u"tuneCard"_s), nullptr);
  ASSERT_NE(waitFor(u"lyricGapCard"_s), nullptr);
  EXPECT_FALSE(item(u"tunePlayToday"_s)->isVisible());
  EXPECT_FALSE(item(u"lyricGapPlayToday"_s)->isVisible());
  EXPECT_TRUE(services->settings().store().gamesTipSeen()) << "seeing the hub puts the tip away";
  press(u"tuneMusicFolders"_s);
  EXPECT_EQ(services->nav().screen(), AppScreen::folders);
  test::settle();
}

}  // namespace
}  // namespace pylo
