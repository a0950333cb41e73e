#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "ui/theme/current_theme_qml.h"
#include "support/async.h"
#include "support/quick_items.h"
#include "ui/art/art_image_provider.h"
#include "ui/kit/kit_measures.h"
#include "ui/kit/pylo_context.h"
#include "ui/shell/screen_objects.h"

namespace pylo {
namespace {

using test::findItem;

// One kit widget in an offscreen window.
class KitWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }

  QQuickItem* show(const QByteArray& widget) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pylo\nWindow { width: 400; height: 600; visible: true\n" + widget + "\n}",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    EXPECT_TRUE(window) << component.errorString().toStdString();
    if (!window) return nullptr;
    return window->contentItem()->childItems().value(0);
  }
  QQuickItem* item(const char* name) { return findItem(window->contentItem(), QString::fromLatin1(name)); }

  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(KitWidgetsTest, ADividerInsetsItsHairline) {
  QQuickItem* divider = show("PyloDivider { width: 300; indent: 24; vertical: 8 }");
  ASSERT_TRUE(divider);
  EXPECT_EQ(divider->height(), 17);
  QQuickItem* line = divider->childItems().value(0);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->x(), 24);
  EXPECT_EQ(line->width(), 300 - 2 * 24);
  EXPECT_EQ(line->height(), 1);
  EXPECT_EQ(line->property("color").value<QColor>(), screens.colours.hairline());
}

TEST_F(KitWidgetsTest, RowMarksAreSixteenPixelsInTheirInks) {
  QQuickItem* check = show("SheetCheck {}");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->width(), 16);
  EXPECT_EQ(check->property("tint").value<QColor>(), QColor::fromRgba(screens.accents.values().text));
  QQuickItem* chevron = show("SheetChevron {}");
  ASSERT_TRUE(chevron);
  EXPECT_EQ(chevron->height(), 16);
  EXPECT_EQ(chevron->property("tint").value<QColor>(), screens.colours.ops()->dim(0.35));
}

TEST_F(KitWidgetsTest, ATappableSwitchTakesTapsOverTheMinimumHeight) {
  QQuickItem* tappable = show("property bool on: false\n"
                              "PyloSwitch { value: on; label: 'Shuffle'; toggle: function () { on = !on } }");
  ASSERT_TRUE(tappable);
  EXPECT_EQ(tappable->width(), 46);
  EXPECT_EQ(tappable->height(), 44);
  EXPECT_TRUE(tappable->isEnabled());
  QMetaObject::invokeMethod(tappable, "activate");
  EXPECT_TRUE(window->property("on").toBool());
  EXPECT_TRUE(tappable->property("value").toBool());
}

TEST_F(KitWidgetsTest, ASwitchWithoutAnActionIsOnlyAPicture) {
  QQuickItem* picture = show("PyloSwitch { value: true }");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->height(), 35);
  EXPECT_FALSE(picture->isEnabled());
  QQuickItem* knob = item("knob");
  ASSERT_TRUE(knob);
  EXPECT_EQ(knob->x(), 46 - 21 - 4) << "on: the knob at the right end";
}

TEST_F(KitWidgetsTest, ASelectedStruckChipKeepsTheOnAccentInk) {
  QQuickItem* chip = show("PyloChip { label: 'Live'; selected: true; struck: true }");
  ASSERT_TRUE(chip);
  QQuickItem* label = item("chipLabel");
  ASSERT_TRUE(label);
  const auto* paint = qvariant_cast<QObject*>(chip->property("paint"));
  ASSERT_TRUE(paint);
  EXPECT_EQ(label->property("color").value<QColor>(), paint->property("onAccent").value<QColor>());
  EXPECT_TRUE(label->property("font").value<QFont>().strikeOut());
  EXPECT_NEAR(chip->height(), chipHeightOf(), 2) << "a normal chip is the label's line plus 16";
}

TEST_F(KitWidgetsTest, ADenseChipHasRoomAboveAndBelowInsideItsTapArea) {
  QQuickItem* chip = show("PyloChip { label: 'Live'; dense: true }");
  ASSERT_TRUE(chip);
  QQuickItem* fill = item("chipFill");
  ASSERT_TRUE(fill);
  EXPECT_DOUBLE_EQ(chip->height() - fill->height(), 8);
}

TEST_F(KitWidgetsTest, AnEmptyStateWithALabelButNoActionShowsNoButton) {
  ASSERT_TRUE(show("EmptyState { anchors.fill: parent; title: 'No songs'; actionLabel: 'Add' }"));
  QQuickItem* button = item("emptyAction");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isVisible());
}

TEST_F(KitWidgetsTest, AnEmptyStateWithBothShowsItsButton) {
  ASSERT_TRUE(show("EmptyState { anchors.fill: parent; title: 'No songs'; body: 'Add a folder.'\n"
                   "  actionLabel: 'Add'; action: function () {} }"));
  QQuickItem* button = item("emptyAction");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isVisible());
}

TEST_F(KitWidgetsTest, TheBusyPanelCountsTheSongsFoundSoFar) {
  QQuickItem* busy = show("LibraryBusyState { anchors.fill: parent; hasScanCount: true; songsFound: 0 }");
  ASSERT_TRUE(busy);
  QQuickItem* line = item("busyLine");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->property("text").toString(),
            QStringLiteral("Reading the songs on this device. This takes longest the first time."));
  busy->setProperty("songsFound", 1);
  EXPECT_EQ(line->property("text").toString(), QStringLiteral("1 song found so far"));
  EXPECT_FALSE(busy->property("fraction").isValid()) << "no total yet: the ring spins";
  busy->setProperty("scanTotal", 4);
  busy->setProperty("scanDone", 1);
  EXPECT_DOUBLE_EQ(busy->property("fraction").toDouble(), 0.25);
}

TEST_F(KitWidgetsTest, AnEmptyScreenCanBePulledThoughNothingScrolls) {
  ASSERT_TRUE(show("PyloRefreshFill { anchors.fill: parent\n"
                   "  emptyState: Component { Item { implicitHeight: 100 } } }"));
  QQuickItem* pullable = item("pullable");
  QQuickItem* indicator = item("pullIndicator");
  ASSERT_TRUE(pullable && indicator);
  EXPECT_TRUE(pullable->property("interactive").toBool());
  EXPECT_EQ(pullable->property("flickableDirection").toInt(), 2) << "vertical, even when the content fits";
  EXPECT_FALSE(indicator->isVisible());
  pullable->setProperty("contentY", -40);
  EXPECT_TRUE(indicator->isVisible());
}

struct SliderCase {
  const char* name;
  const char* setting;
  // Where the filled part must meet the track's edge: left, right or bottom.
  char anchored;
};

class KitSliderTest : public KitWidgetsTest, public ::testing::WithParamInterface<SliderCase> {};

// A quarter of the way: the accent fills from the start side (from the bottom when upright),
// and the handle sits a quarter along from that side.
TEST_P(KitSliderTest, FillsFromTheStartSideInTheAccent) {
  const SliderCase& c = GetParam();
  QQuickItem* slider = show(QByteArray("PyloSlider { width: 240; height: 240; from: 0; to: 100; value: 25; ") + c.setting + " }");
  ASSERT_TRUE(slider);
  QQuickItem* fill = findItem(slider, QStringLiteral("sliderFill"));
  QQuickItem* handle = findItem(slider, QStringLiteral("sliderHandle"));
  ASSERT_TRUE(fill && handle);
  QQuickItem* track = fill->parentItem();
  const QColor accent = QColor::fromRgba(screens.accents.values().adjusted);
  EXPECT_EQ(fill->property("color").value<QColor>(), accent);
  EXPECT_EQ(handle->property("color").value<QColor>(), accent);
  EXPECT_EQ(handle->width(), handle->height()) << "a round handle";
  EXPECT_EQ(handle->property("radius").toDouble(), handle->width() / 2);
  const QPointF middle = handle->mapToItem(slider, QPointF(handle->width() / 2, handle->height() / 2));
  switch (c.anchored) {
    case 'l':
      EXPECT_EQ(fill->x(), 0);
      EXPECT_NEAR(fill->width(), track->width() / 4, 0.5);
      EXPECT_LT(middle.x(), slider->width() / 2);
      break;
    case 'r':
      EXPECT_NEAR(fill->x() + fill->width(), track->width(), 0.5);
      EXPECT_NEAR(fill->width(), track->width() / 4, 0.5);
      EXPECT_GT(middle.x(), slider->width() / 2);
      break;
    default:
      EXPECT_NEAR(fill->y() + fill->height(), track->height(), 0.5);
      EXPECT_NEAR(fill->height(), track->height() / 4, 0.5);
      EXPECT_GT(middle.y(), slider->height() / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KitSliderTest,
    ::testing::Values(SliderCase{"LeftToRight", "", 'l'},
                      SliderCase{"RightToLeft", "LayoutMirroring.enabled: true", 'r'},
                      SliderCase{"Upright", "orientation: Qt.Vertical", 'b'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitWidgetsTest, ACentredSliderHasNoFilledPart) {
  QQuickItem* slider = show("PyloSlider { width: 240; from: -1; to: 1; value: 0.5; filled: false }");
  ASSERT_TRUE(slider);
  EXPECT_FALSE(findItem(slider, QStringLiteral("sliderFill"))->isVisible());
}

TEST_F(KitWidgetsTest, ATextFieldTakesTheThemesInksAndItsOwnFillOrNone) {
  QQuickItem* field = show("PyloTextField { width: 240; placeholderText: 'Tag' }");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->property("color").value<QColor>(), screens.colours.text());
  EXPECT_EQ(field->property("placeholderTextColor").value<QColor>(), screens.colours.placeholder());
  auto* background = field->property("background").value<QQuickItem*>();
  ASSERT_TRUE(background);
  EXPECT_TRUE(background->isVisible());
  EXPECT_EQ(background->property("color").value<QColor>(), screens.colours.fill8());
  EXPECT_EQ(field->property("leftPadding").toDouble(), 12);
  EXPECT_EQ(field->property("rightPadding").toDouble(), 12);
  EXPECT_GE(field->height(), 40);

  QQuickItem* inBox = show("PyloTextField { width: 240; framed: false }");
  ASSERT_TRUE(inBox);
  EXPECT_FALSE(inBox->property("background").value<QQuickItem*>()->isVisible());
  EXPECT_EQ(inBox->property("leftPadding").toDouble(), 0);
}

TEST_F(KitWidgetsTest, TheRefreshButtonShowsTheHourglassWhileTheScreenIsBusy) {
  QQuickItem* button = show("RefreshButton { busy: true; refresh: function () { return true } }");
  ASSERT_TRUE(button);
  QQuickItem* glyph = item("refreshGlyph");
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->property("glyph").toString(), QStringLiteral("glyphs/ml_hourglass.svg"));
  button->setProperty("busy", false);
  EXPECT_EQ(glyph->property("glyph").toString(), QStringLiteral("glyphs/refresh.svg"));
}

TEST_F(KitWidgetsTest, ACoverStaysOnScreenWhileTheNextOneLoadsAndGoesWhenItFails) {
  engine.addImageProvider(QStringLiteral("pylo-art"), new ArtImageProvider);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto picture = [&](const char* name, int side, Qt::GlobalColor colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
  };
  const QString red = picture("red.png", 300, Qt::red);
  const QString blue = picture("blue.png", 90, Qt::blue);
  const QString broken = folder.filePath(QStringLiteral("broken.png"));
  QFile(broken).open(QIODevice::WriteOnly);

  QQuickItem* tile = show("ArtTile { size: 64 }");
  ASSERT_TRUE(tile);
  QQuickItem* cover = item("coverOnDisk");
  ASSERT_TRUE(cover);
  tile->setProperty("coverPath", red);
  ASSERT_TRUE(test::spinUntil([&] { return cover->property("ready").toBool(); }));
  const double redWidth = cover->property("pictureWidth").toDouble();
  QQuickItem* held = cover->childItems().value(0);
  ASSERT_TRUE(held);
  ASSERT_TRUE(test::spinUntil([&] { return held->property("status").toInt() == 1; })) << "the arrived cover is held";

  tile->setProperty("coverPath", blue);
  EXPECT_TRUE(cover->property("ready").toBool()) << "the old cover stays while the new one loads";
  EXPECT_EQ(cover->property("pictureWidth").toDouble(), redWidth);
  ASSERT_TRUE(test::spinUntil([&] { return cover->property("pictureWidth").toDouble() == 90; }));

  tile->setProperty("coverPath", broken);
  ASSERT_TRUE(test::spinUntil([&] { return !cover->property("ready").toBool(); })) << "a failed cover leaves the gradient";
  EXPECT_FALSE(cover->isVisible());
}

TEST_F(KitWidgetsTest, ARoundButtonsTooltipStaysOutOfTheAccessibilityTree) {
  QQuickItem* button = show("CircleIconButton { label: 'More'; onTapped: {} }");
  ASSERT_TRUE(button);
  QObject* tip = button->findChild<QObject*>(QStringLiteral("circleTip"));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->property("text").toString(), QStringLiteral("More")) << "the label, without a key bound";
  EXPECT_EQ(tip->property("delay").toInt(), 600);
  auto* text = qvariant_cast<QQuickItem*>(tip->property("contentItem"));
  ASSERT_TRUE(text && text->parentItem());
  QQmlContext* context = qmlContext(button);
  for (QQuickItem* node : {text, text->parentItem()}) {
    EXPECT_TRUE(QQmlProperty(node, QStringLiteral("Accessible.ignored"), context).read().toBool());
  }
  EXPECT_FALSE(QQmlProperty(button, QStringLiteral("Accessible.ignored"), context).read().toBool())
      << "the button itself keeps its label";
}

}  // namespace
}  // namespace pylo
