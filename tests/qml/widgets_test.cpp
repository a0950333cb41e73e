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

TEST_F(WidgetsTest, APairSideBySideReadsInTheTextDirectionAndStaysNarrowOnDesktop) {
  const QByteArray pair =
      "import QtQuick\nimport Pylo\nButtonPair { width: 1000; desktop: true; labels: ['One', 'Two']; %1\n"
      "GhostButton { objectName: 'first'; label: 'One' }\n"
      "AccentButton { objectName: 'second'; label: 'Two' } }";
  auto ltr = load(QString::fromLatin1(pair).arg("").toLatin1());
  auto rtl = load(QString::fromLatin1(pair).arg("LayoutMirroring.enabled: true").toLatin1());
  ASSERT_TRUE(ltr && rtl);
  for (auto* item : {ltr.get(), rtl.get()}) {
    EXPECT_TRUE(item->property("sideBySide").toBool());
    EXPECT_DOUBLE_EQ(item->findChild<QQuickItem*>(QStringLiteral("first"))->width(), 360);
  }
  EXPECT_LT(ltr->findChild<QQuickItem*>(QStringLiteral("first"))->x(),
            ltr->findChild<QQuickItem*>(QStringLiteral("second"))->x());
  EXPECT_GT(rtl->findChild<QQuickItem*>(QStringLiteral("first"))->x(),
            rtl->findChild<QQuickItem*>(QStringLiteral("second"))->x());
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
