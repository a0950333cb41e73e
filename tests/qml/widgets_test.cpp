#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/ui/pylo_motion.h"
#include "support/async.h"

Q_IMPORT_QML_PLUGIN(PyloPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_CorePlugin)
Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }
  void TearDown() override { PyloMotion::instance().setPreferred(false); }

  std::unique_ptr<QObject> load(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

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
  PyloMotion::instance().setPreferred(true);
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

}  // namespace
}  // namespace pylo
