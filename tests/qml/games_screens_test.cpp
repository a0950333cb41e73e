#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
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

// A day's score card goes to the share-card sheet with its squares, title and streak.
TEST_F(GamesScreensTest, AScoreCardOpensInTheShareSheet) {
  show("    GameScoreShare { objectName: 'share' }\n"
       "    SheetHost { anchors.fill: parent }\n");
  QQuickItem* share = waitFor(u"share"_s);
  ASSERT_NE(share, nullptr);
  const QVariantMap facts = {{u"tries"_s, QVariantList{0, 1, 2}}, {u"count"_s, 6},
                             {u"title"_s, u"Name that tune"_s}, {u"date"_s, u"Mar 5, 2024"_s},
                             {u"streak"_s, u"streak 3"_s}, {u"stem"_s, u"pylo_name_that_tune"_s},
                             {u"shareText"_s, u"Pylo Name that tune · Mar 5 · 🟥⬛🟩⬜⬜⬜ · streak 3"_s}};
  QMetaObject::invokeMethod(share, "open", Q_ARG(QVariant, facts));
  QQuickItem* preview = waitFor(u"shareCardPreview"_s);
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->childItems().isEmpty(); }, 5000));
  QQuickItem* card = preview->childItems().first();
  EXPECT_EQ(card->property("facts").toMap()[u"title"_s], u"Name that tune"_s);
  EXPECT_DOUBLE_EQ(card->width() / card->height(), 1.6);
  EXPECT_NE(waitFor(u"shareCardShare"_s), nullptr);
}

}  // namespace
}  // namespace pylo
