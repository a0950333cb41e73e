#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/private_folder.h"

#include "core/stores/settings_store.h"
#include "l10n/messages.h"
#include "state/settings/settings_controller.h"
#include "support/app_window.h"
#include "support/async.h"
#include "ui/actions/share_out.h"
#include "ui/actions/share_picture.h"
#include "ui/kit/engine_objects.h"
#include "ui/recap/recap_screen_state.h"
#include "ui/actions/track_actions.h"
#include "ui/stats/stats_share_sheet.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The recap page, its ways in and the statistics card sheet in a real (offscreen) window over
// a real container.
class RecapScreensTest : public test::ThreeSongsWindowTest {
 protected:
  void TearDown() override {
    SheetStack& stack = screens.sheets;
    while (stack.top() != 0) stack.dismiss(stack.top());
    test::settle();
    ThreeSongsWindowTest::TearDown();
  }

  void showPage(const QByteArray& page) {
    show("    " + page +
         " { objectName: 'page'; anchors.fill: parent\n"
         "      nav: QtObject { property var calls: []\n"
         "        function pop() { calls = calls.concat(['pop']) }\n"
         "        function openRecap(month) { calls = calls.concat(['recap:' + month]) } }\n"
         "      entry: QtObject { property var month: '2025-03-01' } }\n"
         "    SheetHost { anchors.fill: parent }\n");
  }
  QStringList navCalls() {
    return item(u"page"_s)->property("nav").value<QObject*>()->property("calls").toStringList();
  }
  void press(const QString& name) {
    QQuickItem* found = waitFor(name);
    ASSERT_NE(found, nullptr) << name.toStdString();
    QMetaObject::invokeMethod(found, "activate");
  }
  RecapScreenState* recap() { return item(u"page"_s)->property("recap").value<RecapScreenState*>(); }
  // The pictures of that stem handed to the share sheet so far, newest first.
  QStringList pictures(const QString& stem) {
    return QDir(privateTempFolder()).entryList({stem + u"*.png"_s}, QDir::Files, QDir::Time);
  }
};

TEST_F(RecapScreensTest, TheShellShowsTheRecapPageForItsScreen) {
  QQmlComponent page(&engine, ShellPages::sourceFor(AppScreen::recap));
  EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
}

TEST_F(RecapScreensTest, TheStoryMovesOnByTapsAndEndsOnTheCardThatIsShared) {
  showPage("RecapPage");
  ASSERT_NE(waitFor(u"recapHeader"_s), nullptr);
  EXPECT_EQ(item(u"recapHeader"_s)->property("text").toString(), L::of().rcScopeRecap(u"March 2025"_s));
  ASSERT_NE(recap(), nullptr);
  EXPECT_EQ(recap()->slide(), 0);
  press(u"recapNext"_s);
  EXPECT_EQ(recap()->slide(), 1);
  press(u"recapPrevious"_s);
  EXPECT_EQ(recap()->slide(), 0);

  recap()->show(10);
  ASSERT_TRUE(test::spinUntil([&] { return !item(u"recapNext"_s)->isVisible(); }));
  ASSERT_NE(waitFor(u"recapSummaryCard"_s), nullptr);
  const qsizetype before = pictures(u"pylo_recap_"_s).size();
  press(u"recapShare"_s);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.top() != 0; }, 10000)) << "no share sheet opened";
  const QStringList shared = pictures(u"pylo_recap_"_s);
  ASSERT_EQ(shared.size(), before + 1);
  const QImage picture(QDir(privateTempFolder()).filePath(shared.first()));
  EXPECT_EQ(picture.width(), 280 * 3);
  EXPECT_EQ(screens.sheets.propertiesOf(screens.sheets.top()).value(u"rows"_s).toList().size(), 3)
      << "save, open the folder, copy the text";
  screens.sheets.close(screens.sheets.top(), QVariant());
  ASSERT_TRUE(test::spinUntil([&] { return !recap()->exporting(); }));

  press(u"recapReplay"_s);
  EXPECT_EQ(recap()->slide(), 0);
  press(u"recapClose"_s);
  EXPECT_EQ(navCalls(), QStringList{u"pop"_s});
}

TEST_F(RecapScreensTest, TheBannerAndTheRowOpenTheirRecaps) {
  show("    Column { objectName: 'page'\n"
       "      property QtObject nav: QtObject { property var calls: []\n"
       "        function openRecap(month) { calls = calls.concat(['recap:' + month]) } }\n"
       "      RecapBanner { objectName: 'banner'; width: 400; nav: parent.nav }\n"
       "      MonthRecapRow { objectName: 'row'; width: 400; nav: parent.nav } }\n");
  ASSERT_NE(waitFor(u"banner"_s), nullptr);
  const QDate today = QDate::currentDate();
  EXPECT_EQ(item(u"banner"_s)->property("semanticLabel").toString(),
            L::of().stYourYearInPylo(QString::number(today.year())));
  press(u"banner"_s);
  press(u"row"_s);
  const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
  EXPECT_EQ(navCalls(), (QStringList{u"recap:"_s, u"recap:"_s + previous.toString(Qt::ISODate)}));
}

TEST_F(RecapScreensTest, TheStatisticsCardSheetSharesThePeriodsCard) {
  show("    Item { objectName: 'page'; anchors.fill: parent }\n"
       "    SheetHost { anchors.fill: parent }\n");
  StatsCardFacts facts;
  facts.listenedMs = 185 * 60000;
  facts.topArtist = u"Artist"_s;
  facts.topSong = u"Song"_s;
  facts.sessions = 4;
  facts.currentStreak = 2;
  facts.bySource.set(u"pylo"_s, 185 * 60000);
  showStatsShareCard(ActionScope{services.get(), &engine, item(u"page"_s)}, facts, u"Today"_s);
  QQuickItem* card = waitFor(u"statsShareCard"_s);
  ASSERT_NE(card, nullptr) << "no card sheet opened";
  ASSERT_GT(card->width(), 0);
  EXPECT_NEAR(card->height(), card->width() / 0.8, 1.0);
  const int cardSheet = screens.sheets.top();
  QQuickItem* badges = item(u"statsCardBadges"_s);
  ASSERT_NE(badges, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return badges->width() > 0; })) << "the own source's badge is drawn";

  const qsizetype before = pictures(u"pylo_stats_"_s).size();
  press(u"statsCardShare"_s);
  ASSERT_TRUE(test::spinUntil([&] { return screens.sheets.top() != cardSheet; }, 10000)) << "no share sheet opened";
  const QStringList shared = pictures(u"pylo_stats_"_s);
  ASSERT_EQ(shared.size(), before + 1);
  const QImage picture(QDir(privateTempFolder()).filePath(shared.first()));
  EXPECT_EQ(picture.width(), qRound(card->width() * 3.5));
}

// In a low window the card narrows, so the switch and both buttons stay inside the sheet.
TEST_F(RecapScreensTest, InALowWindowTheCardsSheetKeepsItsSwitchAndButtons) {
  show("    Item { objectName: 'page'; anchors.fill: parent }\n"
       "    SheetHost { anchors.fill: parent }\n",
       1100, 760);
  StatsCardFacts facts;
  facts.listenedMs = 185 * 60000;
  showStatsShareCard(ActionScope{services.get(), &engine, item(u"page"_s)}, facts, u"Today"_s);
  QQuickItem* sheet = waitFor(u"statsShareSheet"_s);
  ASSERT_NE(sheet, nullptr);
  QQuickItem* card = waitFor(u"statsShareCard"_s);
  ASSERT_NE(card, nullptr);
  test::settle();
  EXPECT_NEAR(card->height(), card->width() / 0.8, 1.0) << "the card keeps its 4 by 5";
  const double sheetBottom = sheet->mapToScene(QPointF(0, sheet->height())).y();
  for (const QString& name : {u"statsCardIconsRow"_s, u"statsCardClose"_s, u"statsCardShare"_s}) {
    QQuickItem* control = item(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    EXPECT_LE(control->mapToScene(QPointF(0, control->height())).y(), sheetBottom) << name.toStdString();
  }
}

}  // namespace
}  // namespace pylo
