#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "ui/motion/pylo_motion.h"
#include "ui/layout/header_line.h"
#include "support/async.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(PyloPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }

  std::unique_ptr<QObject> load(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  ScreenObjects screens;
  QQmlEngine engine;
};

TEST_F(WidgetsTest, AHandlerInQmlMakesAPressableInteractive) {
  auto tappable = load("import QtQuick\nimport Pylo\nPressable { pressedScale: 0.97; onTapped: {} }");
  auto inert = load("import QtQuick\nimport Pylo\nPressable { pressedScale: 0.97 }");
  ASSERT_TRUE(tappable && inert);
  EXPECT_TRUE(tappable->property("interactive").toBool());
  EXPECT_FALSE(inert->property("interactive").toBool());
}

TEST_F(WidgetsTest, AnOverflowingTitleScrollsOnlyWithMotion) {
  const QByteArray source =
      "import QtQuick\nimport Pylo\nMarquee { width: 40; pause: 10; "
      "text: 'A title much longer than forty pixels' }";
  auto moving = load(source);
  ASSERT_TRUE(moving);
  EXPECT_TRUE(moving->property("scrolling").toBool());
  screens.motion.setPreferred(true);
  EXPECT_FALSE(moving->property("scrolling").toBool());
  auto still = load(source);
  ASSERT_TRUE(still);
  EXPECT_FALSE(still->property("scrolling").toBool());
}

TEST_F(WidgetsTest, ATitleThatFitsDoesNotScroll) {
  auto title = load("import QtQuick\nimport Pylo\nMarquee { width: 2000; text: 'Short' }");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->property("scrolling").toBool());
}

TEST_F(WidgetsTest, TheOtherComponentsLoad) {
  EXPECT_TRUE(load("import QtQuick\nimport Pylo\nBurstIcon { on: true; color: 'red' }"));
  EXPECT_TRUE(load("import QtQuick\nimport Pylo\nPageStack { width: 100; height: 100 }"));
}

TEST_F(WidgetsTest, TheKitComponentsLoad) {
  for (const char* source : {
           "EqBars { playing: true; barHeight: 14 }",
           "AccentButton { label: 'Play' }",
           "GhostButton { label: 'Delete'; destructive: true }",
           "CircleIconButton { label: 'More'; size: 24; tapSize: 44 }",
           "PyloBackButton {}",
           "ShuffleButton { label: 'Shuffle' }",
           "ToolbarLink { toggle: true; on: true; Text { text: 'Edit' } }",
           "ButtonPair { width: 300; labels: ['One', 'Two']; AccentButton { label: 'One' } GhostButton { label: 'Two' } }",
           "ArtTile { size: 48; coverUrl: 'https://example.test/c.jpg' }",
           "ArtTile { hasTrack: false }",
           "BundledSvg { asset: 'assets/icons/pylo.svg'; width: 20; height: 20; label: 'Pylo' }",
           "SectionHeader { title: 'Albums'; showMore: true; showShuffle: true }",
           "CentredOrScrolled { width: 100; height: 100; Text { text: 'Empty' } }",
           "Skeleton { width: 300; SkeletonHeading {} }",
           "Skeleton { width: 300; height: 200; SkeletonRail { tile: 78; height: 120; circles: true } }",
           "Skeleton { width: 300; SkeletonRows { count: 6 } }",
           "Arrival { loading: true; placeholder: Component { Text { text: 'wait' } } content: Component { Text { text: 'here' } } }",
           "SuccessMoment { width: 120; height: 44; label: 'All set'; AccentButton { label: 'Fix all' } }",
           "PyloAppIcon { size: 96; living: true }",
           "PyloLogotype {}",
           "PlaylistArt { size: 56; coverPath: '/no/such/cover.png'; hasTrack: true }",
           "MeasuredRows { width: 100; height: 100; keys: ['a']; kinds: ['song']; delegate: Component { Text { property int index; text: index } } }",
       }) {
    EXPECT_TRUE(load(QByteArray("import QtQuick\nimport Pylo\n") + source)) << source;
  }
}

TEST_F(WidgetsTest, ARoundButtonTakesTapsOverItsWholeHitSquare) {
  auto small = load("import QtQuick\nimport Pylo\nCircleIconButton { size: 24; tapSize: 44; onTapped: {} }");
  auto dense = load("import QtQuick\nimport Pylo\nCircleIconButton { size: 44; tapSize: 36; onTapped: {} }");
  ASSERT_TRUE(small && dense);
  EXPECT_DOUBLE_EQ(small->property("implicitWidth").toDouble(), 44);
  EXPECT_DOUBLE_EQ(dense->property("implicitHeight").toDouble(), 44);
}

TEST_F(WidgetsTest, AStretchedTextButtonCutsItsSidePadding) {
  auto stretched = load("import QtQuick\nimport Pylo\nAccentButton { label: 'Go'; wide: true }");
  auto hugging = load("import QtQuick\nimport Pylo\nAccentButton { label: 'Go' }");
  ASSERT_TRUE(stretched && hugging);
  EXPECT_DOUBLE_EQ(hugging->property("implicitWidth").toDouble() - stretched->property("implicitWidth").toDouble(), 32);
}

TEST_F(WidgetsTest, ADisabledAccentButtonTakesNoTapAndShowsAtHalfStrength) {
  auto button = load(
      "import QtQuick\nimport Pylo\nAccentButton { label: 'Go'; enabled: false; property int taps: 0; "
      "onTapped: taps++ }");
  ASSERT_TRUE(button);
  QMetaObject::invokeMethod(button.get(), "activate");
  EXPECT_EQ(button->property("taps").toInt(), 0);
  EXPECT_DOUBLE_EQ(button->property("opacity").toDouble(), 0.5);
}

TEST_F(WidgetsTest, AStackedPairPutsThePrimaryActionOnTop) {
  auto pair = load(
      "import QtQuick\nimport Pylo\nButtonPair { width: 120; secondOnTop: true; "
      "labels: ['Extraordinarily', 'Unbelievably']\n"
      "GhostButton { objectName: 'other'; label: 'Extraordinarily' }\n"
      "AccentButton { objectName: 'primary'; label: 'Unbelievably' } }");
  ASSERT_TRUE(pair);
  EXPECT_FALSE(pair->property("sideBySide").toBool());
  auto* primary = pair->findChild<QQuickItem*>(QStringLiteral("primary"));
  auto* other = pair->findChild<QQuickItem*>(QStringLiteral("other"));
  ASSERT_TRUE(primary && other);
  EXPECT_DOUBLE_EQ(primary->y(), 0);
  EXPECT_GT(other->y(), primary->height());
  EXPECT_DOUBLE_EQ(primary->width(), 120);
}

// A desktop pair in a 1000 px row: two 360 px cells and the 10 px gap, at the row's start or
// centred in it, the first leading in the text direction.
struct PairCase {
  const char* name;
  const char* extra;
  double firstX;
  double secondX;
};

class DesktopPairTest : public WidgetsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(DesktopPairTest, StaysNarrowAndReadsInTheTextDirection) {
  auto pair = load(QByteArray("import QtQuick\nimport Pylo\nButtonPair { width: 1000; desktop: true; "
                              "labels: ['One', 'Two']; ") +
                   GetParam().extra +
                   "\nGhostButton { objectName: 'first'; label: 'One' }\n"
                   "AccentButton { objectName: 'second'; label: 'Two' } }");
  ASSERT_TRUE(pair);
  EXPECT_TRUE(pair->property("sideBySide").toBool());
  auto* first = pair->findChild<QQuickItem*>(QStringLiteral("first"));
  auto* second = pair->findChild<QQuickItem*>(QStringLiteral("second"));
  ASSERT_TRUE(first && second);
  EXPECT_DOUBLE_EQ(first->width(), 360);
  EXPECT_DOUBLE_EQ(first->x(), GetParam().firstX);
  EXPECT_DOUBLE_EQ(second->x(), GetParam().secondX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopPairTest,
    ::testing::Values(PairCase{"atTheStart", "", 0, 370}, PairCase{"mirrored", "LayoutMirroring.enabled: true", 370, 0},
                      PairCase{"centred", "centred: true", 135, 505},
                      PairCase{"centredMirrored", "centred: true; LayoutMirroring.enabled: true", 505, 135}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetsTest, AStackedCentredPairStillTakesTheWholeWidth) {
  auto pair = load(
      "import QtQuick\nimport Pylo\nButtonPair { width: 120; desktop: true; centred: true; "
      "labels: ['Extraordinarily', 'Unbelievably']\n"
      "GhostButton { objectName: 'first'; label: 'Extraordinarily' }\n"
      "AccentButton { objectName: 'second'; label: 'Unbelievably' } }");
  ASSERT_TRUE(pair);
  EXPECT_FALSE(pair->property("sideBySide").toBool());
  for (const char* name : {"first", "second"}) {
    auto* button = pair->findChild<QQuickItem*>(QString::fromLatin1(name));
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x(), 0) << name;
    EXPECT_DOUBLE_EQ(button->width(), 120) << name;
  }
}

// A 100 px view over content of the given height, scrolled to the given place.
struct CueCase {
  const char* name;
  int contentHeight;
  int contentY;
  bool before;
  bool after;
  bool thumb;
};

class ScrollCueTest : public WidgetsTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(ScrollCueTest, ShowsOnlyTheEdgesWhereMoreLies) {
  const CueCase& c = GetParam();
  auto view = load(QStringLiteral("import QtQuick\nimport Pylo\nFlickable { id: view; width: 200; height: 100; "
                                  "contentHeight: %1; contentY: %2\n ScrollCue { flickable: view } }")
                       .arg(c.contentHeight)
                       .arg(c.contentY)
                       .toLatin1());
  ASSERT_TRUE(view);
  auto* cue = view->findChild<QQuickItem*>(QStringLiteral("scrollCue"));
  ASSERT_TRUE(cue);
  EXPECT_EQ(cue->parentItem(), view.get()) << "it stays over the view, not in the scrolled content";
  EXPECT_EQ(cue->property("moreBefore").toBool(), c.before);
  EXPECT_EQ(cue->property("moreAfter").toBool(), c.after);
  EXPECT_EQ(cue->findChild<QQuickItem*>(QStringLiteral("scrollCueBefore"))->isVisible(), c.before);
  EXPECT_EQ(cue->findChild<QQuickItem*>(QStringLiteral("scrollCueAfter"))->isVisible(), c.after);
  EXPECT_EQ(cue->findChild<QQuickItem*>(QStringLiteral("scrollCueThumb"))->isVisible(), c.thumb);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollCueTest,
                         ::testing::Values(CueCase{"fits", 80, 0, false, false, false},
                                           CueCase{"exactlyFits", 100, 0, false, false, false},
                                           CueCase{"atTheTop", 300, 0, false, true, true},
                                           CueCase{"inTheMiddle", 300, 100, true, true, true},
                                           CueCase{"atTheEnd", 300, 200, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetsTest, AHorizontalCueFadesTheSideWhereMoreChipsLie) {
  auto strip = load(
      "import QtQuick\nimport Pylo\nFlickable { id: strip; width: 200; height: 40; contentWidth: 500\n"
      " ScrollCue { flickable: strip; orientation: Qt.Horizontal } }");
  ASSERT_TRUE(strip);
  auto* cue = strip->findChild<QQuickItem*>(QStringLiteral("scrollCue"));
  ASSERT_TRUE(cue);
  auto* after = cue->findChild<QQuickItem*>(QStringLiteral("scrollCueAfter"));
  ASSERT_TRUE(after);
  EXPECT_FALSE(cue->property("moreBefore").toBool());
  EXPECT_TRUE(cue->property("moreAfter").toBool());
  EXPECT_DOUBLE_EQ(after->x() + after->width(), 200) << "the fade lies along the right edge";
  EXPECT_DOUBLE_EQ(after->height(), 40);
  EXPECT_FALSE(cue->findChild<QQuickItem*>(QStringLiteral("scrollCueThumb"))->isVisible());
}

TEST_F(WidgetsTest, ATileWithoutAPictureShowsItsGlyphOverItsColours) {
  auto tile = load(
      "import QtQuick\nimport Pylo\nArtTile { size: 44; gradientStart: '#204080'; gradientEnd: '#102040'; "
      "glyph: 'glyphs/mic.svg' }");
  auto plain = load("import QtQuick\nimport Pylo\nArtTile { size: 44 }");
  ASSERT_TRUE(tile && plain);
  auto* glyph = tile->findChild<QQuickItem*>(QStringLiteral("artGlyph"));
  ASSERT_TRUE(glyph);
  EXPECT_TRUE(glyph->isVisible());
  EXPECT_FALSE(tile->property("pictureShown").toBool());
  EXPECT_FALSE(plain->findChild<QQuickItem*>(QStringLiteral("artGlyph"))->isVisible()) << "no glyph unless given";
}

TEST_F(WidgetsTest, ASectionHeaderWithAMoreLinkGivesUpTwelvePixels) {
  auto plain = load("import QtQuick\nimport Pylo\nSectionHeader { title: 'Albums' }");
  auto linked = load("import QtQuick\nimport Pylo\nSectionHeader { title: 'Albums'; showMore: true }");
  auto tight = load(
      "import QtQuick\nimport Pylo\nSectionHeader { title: 'Albums'; showMore: true; padTop: 4; padBottom: 2 }");
  ASSERT_TRUE(plain && linked && tight);
  EXPECT_DOUBLE_EQ(plain->property("shownTop").toDouble(), 24);
  EXPECT_DOUBLE_EQ(plain->property("shownBottom").toDouble(), 12);
  EXPECT_DOUBLE_EQ(linked->property("shownTop").toDouble(), 18);
  EXPECT_DOUBLE_EQ(linked->property("shownBottom").toDouble(), 6);
  EXPECT_DOUBLE_EQ(tight->property("shownTop").toDouble(), 0);
  EXPECT_DOUBLE_EQ(tight->property("shownBottom").toDouble(), 0);
}

TEST_F(WidgetsTest, AHeaderDropsATitleWhoseLongestWordDoesNotFit) {
  const QByteArray header =
      "import QtQuick\nimport Pylo\nPyloHeader { width: 400\n"
      "  back: PyloBackButton {}\n"
      "  actions: CircleIconButton { label: 'More' }\n"
      "  title: ScreenTitle { text: '%1' } }";
  auto shortWords = load(QString::fromLatin1(header).arg("A long title made of short words").toLatin1());
  auto oneWord = load(
      QString::fromLatin1(header).arg("Pneumonoultramicroscopicsilicovolcanoconiosis").toLatin1());
  ASSERT_TRUE(shortWords && oneWord);
  auto* kept = shortWords->findChild<HeaderLine*>();
  auto* dropped = oneWord->findChild<HeaderLine*>();
  ASSERT_TRUE(kept && dropped);
  kept->layOut();
  dropped->layOut();
  EXPECT_FALSE(kept->dropped());
  EXPECT_TRUE(dropped->dropped());
}

TEST_F(WidgetsTest, TheLogotypesInitialIsAboutFourteenWide) {
  auto initial = load("import QtQuick\nimport Pylo\nPyloInitial { height: 20.8 }");
  ASSERT_TRUE(initial);
  EXPECT_NEAR(initial->property("width").toDouble(), 20.8 * 689 / 1024, 1e-9);
}

TEST_F(WidgetsTest, ContentReplacingAPlaceholderRisesInPartAfterPart) {
  auto arrival = load(
      "import QtQuick\nimport Pylo\nArrival { id: a; width: 300; loading: true\n"
      "  placeholder: Component { Skeleton { SkeletonRows { count: 2 } } }\n"
      "  content: Component { Column { RiseIn { objectName: 'first'; arrived: a.arrived; index: 0 }\n"
      "                                RiseIn { objectName: 'third'; arrived: a.arrived; index: 2 } } } }");
  ASSERT_TRUE(arrival);
  arrival->setProperty("loading", false);
  auto* first = arrival->findChild<QQuickItem*>(QStringLiteral("first"));
  auto* third = arrival->findChild<QQuickItem*>(QStringLiteral("third"));
  ASSERT_TRUE(first && third);
  EXPECT_TRUE(first->property("moving").toBool());
  EXPECT_TRUE(first->property("started").toBool());
  EXPECT_EQ(third->property("delay").toInt(), 80);
  EXPECT_TRUE(test::spinUntil([&] { return third->property("shown").toDouble() == 1; }));
  EXPECT_FALSE(arrival->property("arriving").toBool());

  auto ready = load(
      "import QtQuick\nimport Pylo\nArrival { id: a; width: 300\n"
      "  content: Component { RiseIn { objectName: 'part'; arrived: a.arrived } } }");
  ASSERT_TRUE(ready);
  auto* part = ready->findChild<QQuickItem*>(QStringLiteral("part"));
  ASSERT_TRUE(part);
  EXPECT_FALSE(part->property("moving").toBool()) << "content ready at once shows without motion";
  EXPECT_DOUBLE_EQ(part->property("shown").toDouble(), 1);
}

TEST_F(WidgetsTest, ARiseInOutsideAnArrivalFadesIn) {
  auto part = load("import QtQuick\nimport Pylo\nRiseIn { index: 0; Text { text: 'Part' } }");
  ASSERT_TRUE(part);
  EXPECT_TRUE(part->property("moving").toBool());
  EXPECT_TRUE(test::spinUntil([&] { return part->property("shown").toDouble() == 1; }));
  screens.motion.setPreferred(true);
  auto still = load("import QtQuick\nimport Pylo\nRiseIn { index: 2; Text { text: 'Part' } }");
  ASSERT_TRUE(still);
  EXPECT_DOUBLE_EQ(still->property("shown").toDouble(), 1);
}

}  // namespace
}  // namespace pylo
