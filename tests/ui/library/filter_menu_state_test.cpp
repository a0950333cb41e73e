#include "ui/library/filter_menu_state.h"

#include <QCoreApplication>

#include "ui/library/library_songs_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class FilterMenuStateTest : public test::LibrarySongsTest {
 protected:
  // The re-check waits for the frame to end.
  static void endFrame() { QCoreApplication::processEvents(); }
};

TEST_F(FilterMenuStateTest, ATagCyclesThroughOnlyHiddenAndNone) {
  load(fiveSongs());
  FilterMenuState menu(library, {u"Rock"_s, u"Jazz"_s});
  QSignalSpy changed(&menu, &FilterMenuState::changed);
  EXPECT_EQ(menu.tagMode("Rock"), "");
  menu.cycleTag("Rock");
  EXPECT_EQ(menu.tagMode("Rock"), "keep");
  menu.cycleTag("Rock");
  EXPECT_EQ(menu.tagMode("Rock"), "hide");
  menu.cycleTag("Rock");
  EXPECT_EQ(menu.tagMode("Rock"), "");
  EXPECT_TRUE(library.libraryView().tag.isEmpty());
  EXPECT_EQ(changed.count(), 3) << "the entries update in place";
}

TEST_F(FilterMenuStateTest, TheEntriesStayAsTheyWereWhenTheMenuOpened) {
  load(fiveSongs());
  library.cycleFilter(library.libraryView().artist, "Amy");
  library.saveCurrentFilter("Amy only");
  library.resetFilters();
  FilterMenuState menu(library, {u"Rock"_s});
  EXPECT_EQ(menu.savedNames(), QStringList{"Amy only"});
  library.saveCurrentFilter("Later");
  EXPECT_EQ(menu.savedNames(), QStringList{"Amy only"});
  menu.applySaved(0);
  EXPECT_EQ(library.sortedSongs().size(), 2);
}

TEST_F(FilterMenuStateTest, ResetWaitsForTheLastSubmenuToClose) {
  load(fiveSongs());
  FilterMenuState menu(library, {u"Rock"_s});
  EXPECT_FALSE(menu.resetEnabled());
  menu.reset();
  menu.submenuOpened();
  menu.submenuOpened();
  menu.cycleTag("Rock");
  endFrame();
  EXPECT_FALSE(menu.resetEnabled()) << "no change while a submenu shows";
  menu.submenuClosed();
  endFrame();
  EXPECT_FALSE(menu.resetEnabled());
  menu.submenuClosed();
  menu.submenuClosed();
  EXPECT_EQ(menu.openSubmenus(), 0);
  endFrame();
  EXPECT_TRUE(menu.resetEnabled());
  menu.reset();
  EXPECT_FALSE(library.filterActive());
  endFrame();
  EXPECT_FALSE(menu.resetEnabled());
}

}  // namespace
}  // namespace pylo
