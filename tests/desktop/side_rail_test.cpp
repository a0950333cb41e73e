#include "desktop/side_rail.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "desktop/desktop_chrome.h"
#include "state/nav/nav_controller.h"
#include "l10n/lookup.h"
#include "l10n/messages.h"

namespace pylo {
namespace {

constexpr int homeScreen = 0;
constexpr int albumScreen = 4;
constexpr int songScreen = 9;
constexpr int moreScreen = 32;

QStringList selectedLabels(const QList<RailItem>& items) {
  QStringList labels;
  for (const RailItem& item : items)
    if (item.selected) labels << item.label;
  return labels;
}

TEST(SideRail, ListsTheTabsThePlacesAndSettingsInOrder) {
  const QList<RailItem> items = railItems(lookupL(u"en"), 0, {homeScreen});
  QStringList labels;
  for (const RailItem& item : items) labels << (item.kind == RailItem::Kind::divider ? "-" : item.label);
  EXPECT_EQ(labels, (QStringList{"Home", "Library", "Search", "Social", "More", "-", "Stats", "Podcasts", "Radio",
                                 "DJ mixer", "Beats", "Settings"}));
  EXPECT_EQ(items[1].hint, QStringLiteral("Tab 2 of 5"));
  EXPECT_EQ(items[1].command, KeyCommand::library);
  EXPECT_FALSE(items[6].command);
  EXPECT_EQ(selectedLabels(items), QStringList{"Home"});
}

TEST(SideRail, APlaceStaysSelectedWhilePagesOpenedFromItAreOnTop) {
  const L l = lookupL(u"en");
  EXPECT_EQ(selectedLabels(railItems(l, 4, {moreScreen, rail_screen::stats, albumScreen})), QStringList{"Stats"});
  // Settings below other pages still lights up.
  EXPECT_EQ(selectedLabels(railItems(l, 4, {moreScreen, rail_screen::settings, albumScreen, songScreen})),
            QStringList{"Settings"});
  // The topmost place wins; once popped the tab lights up again.
  EXPECT_EQ(sectionShowing({moreScreen, rail_screen::radio, rail_screen::dj}), rail_screen::dj);
  EXPECT_EQ(selectedLabels(railItems(l, 4, {moreScreen})), QStringList{"More"});
}

// A page that belongs to one place lights that place up however it was reached: from the
// search, the home or the More tab, with no place below it.
TEST(SideRail, APageOfAPlaceLightsItsPlaceUpWithoutThePlaceBelowIt) {
  const L l = lookupL(u"en");
  const struct {
    AppScreen page;
    const char* place;
  } cases[] = {{AppScreen::podcastShow, "Podcasts"}, {AppScreen::themes, "Settings"},
               {AppScreen::themeEditor, "Settings"}, {AppScreen::libraryTools, "Settings"},
               {AppScreen::tags, "Settings"},        {AppScreen::history, "Stats"},
               {AppScreen::recap, "Stats"}};
  for (const auto& c : cases)
    EXPECT_EQ(selectedLabels(railItems(l, 0, {homeScreen, int(c.page)})), QStringList{QString::fromLatin1(c.place)})
        << nameOf(c.page).toStdString();
  // Pages shared by many places leave the tab lit.
  EXPECT_EQ(selectedLabels(railItems(l, 2, {homeScreen, albumScreen, songScreen})), QStringList{"Search"});
}

TEST(SideRail, WidthAndTooltipsFollowItsWidth) {
  EXPECT_EQ(railWidth(true), 220);
  EXPECT_EQ(railWidth(false), 72);
  EXPECT_TRUE(railTooltip(false, false));
  EXPECT_TRUE(railTooltip(true, true));
  EXPECT_FALSE(railTooltip(true, false));
}

TEST(SideRailModel, ReadsTheNavigationStateByNumberOrByName) {
  SideRailModel model;
  model.setCurrentTab(QStringLiteral("NavTab.library"));
  model.setStack(QVariantList{QVariantMap{{"screen", 2}}});
  QVariantList items = model.items();
  EXPECT_TRUE(items[1].toMap().value("selected").toBool());
  EXPECT_EQ(items[1].toMap().value("shortcutKey").toString(), QStringLiteral("Ctrl+2"));
  model.setStack(QVariantList{QVariantMap{{"screen", 2}}, QVariantMap{{"screen", "podcasts"}}});
  items = model.items();
  EXPECT_FALSE(items[1].toMap().value("selected").toBool());
  EXPECT_TRUE(items[7].toMap().value("selected").toBool());
  EXPECT_EQ(items[7].toMap().value("target").toInt(), rail_screen::podcasts);
  // A narrow rail gives every item a tooltip, a wide one only those with a key.
  EXPECT_TRUE(items[7].toMap().value("tooltip").toBool());
  model.setExpanded(true);
  EXPECT_FALSE(model.items()[7].toMap().value("tooltip").toBool());
  EXPECT_TRUE(model.items()[1].toMap().value("tooltip").toBool());
  EXPECT_EQ(model.width(), 220);
}

// The rail reads the navigation's own `history` property, as the shell binds it.
TEST(SideRailModel, FollowsThePagesOfTheNavigation) {
  NavController nav;
  SideRailModel model;
  model.setCurrentTab(nav.property("tab"));
  model.setStack(nav.property("history"));
  EXPECT_TRUE(model.items()[0].toMap().value("selected").toBool()) << "home on the home root";
  nav.openUtil(AppScreen::settings, true);
  model.setStack(nav.property("history"));
  const QVariantList items = model.items();
  EXPECT_FALSE(items[0].toMap().value("selected").toBool());
  EXPECT_EQ(items.last().toMap().value("kind").toString(), QStringLiteral("settings"));
  EXPECT_TRUE(items.last().toMap().value("selected").toBool());
}

TEST(DesktopChrome, ReadingWidthAndOverlayInset) {
  EXPECT_EQ(DesktopChrome::readingWidth(2000), 720);
  EXPECT_EQ(DesktopChrome::readingWidth(500), 500);
  EXPECT_EQ(DesktopChrome::readingWidth(-3), 0);
  EXPECT_EQ(DesktopChrome::overlayBottomInset(true, 90), 14);
  EXPECT_EQ(DesktopChrome::overlayBottomInset(false, 90), 90);
}

TEST(DesktopChrome, WithoutAShellFullScreenStaysOff) {
  DesktopChrome chrome(nullptr);
  chrome.toggleFullScreen();
  EXPECT_FALSE(chrome.fullScreen());
  EXPECT_EQ(chrome.fullScreenKey(), QStringLiteral("F11"));
  EXPECT_EQ(chrome.searchKey(), QStringLiteral("Ctrl+3"));
}

}  // namespace
}  // namespace pylo
