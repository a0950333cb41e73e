#include "ui/shell/screen_objects.h"
#include "ui/theme/current_theme_qml.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/theme/pylo_themes.h"
#include "ui/theme/pylo_theme_scope_item.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

class ThemeInQml : public ::testing::Test {
 protected:
  void SetUp() override {
    PyloColors::reset();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
  }
  void TearDown() override { PyloColors::reset(); }

  std::unique_ptr<QObject> make(const QByteArray& body) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pylo.Ui\n" + body, QUrl::fromLocalFile(QDir::currentPath() + "/inline.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << qPrintable(component.errorString());
    return object;
  }

  ScreenObjects screens;
  QQmlEngine engine;
};

TEST_F(ThemeInQml, TheSingletonFollowsTheCurrentTheme) {
  auto item = make("Rectangle { color: PyloColors.bg; radius: PyloRadius.control; property string brand: PyloType.brand }");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->property("color").value<QColor>(), QColor::fromRgba(PyloThemes::slate().dark.page));
  EXPECT_EQ(item->property("brand").toString(), "Outfit");
  PyloColors::setBrightness(Brightness::light);
  EXPECT_EQ(item->property("color").value<QColor>(), QColor::fromRgba(PyloThemes::slate().light.page));
  PyloTheme doc = PyloThemes::slate();
  doc.radii.control = 3;
  PyloColors::setDocument(doc);
  EXPECT_EQ(item->property("radius").toDouble(), 3);
}

TEST_F(ThemeInQml, NotifyFiresOnlyForValuesThatMoved) {
  PyloColorsQml* colours = &screens.colours;
  QSignalSpy text(colours, &PaintColours::textChanged);
  QSignalSpy rowPad(colours, &PaintColours::rowPadChanged);
  QSignalSpy onAccent(colours, &PaintColours::onAccentChanged);
  QSignalSpy ops(colours, &PaintColours::opsChanged);
  PyloColors::setAccentLight(true);
  EXPECT_EQ(onAccent.count(), 1);
  EXPECT_EQ(text.count(), 0);
  EXPECT_EQ(ops.count(), 0);
  PyloColors::setBrightness(Brightness::light);
  EXPECT_EQ(text.count(), 1);
  EXPECT_EQ(rowPad.count(), 0);
  EXPECT_EQ(ops.count(), 1);
  EXPECT_EQ(colours->text(), QColor::fromRgba(PyloThemes::slate().light.ink));
}

TEST_F(ThemeInQml, PaintOperationsAreReEvaluatedWithANewPaint) {
  auto item = make("Rectangle { color: PyloColors.ops.dim(0.35) }");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->property("color").value<QColor>(), QColor::fromRgba(PyloColors::dim(0.35)));
  PyloColors::setBrightness(Brightness::light);
  EXPECT_EQ(item->property("color").value<QColor>(), QColor::fromRgba(PyloColors::dim(0.35)));
}

TEST_F(ThemeInQml, ShadowsReachQmlAsListsOfTheirNumbers) {
  auto item = make("Item { property var sheet: PyloColors.shadowSheet; property var glow: PyloColors.ops.glow('#C8323F') }");
  ASSERT_TRUE(item);
  const auto expect = [](const QVariant& list, const PyloBoxShadow& shadow) {
    const QVariantList shadows = list.toList();
    ASSERT_EQ(shadows.size(), 1);
    const QVariantMap first = shadows.first().toMap();
    EXPECT_EQ(first.value("color").value<QColor>(), QColor::fromRgba(shadow.colour));
    EXPECT_EQ(first.value("blur").toDouble(), shadow.blur);
    EXPECT_EQ(first.value("spread").toDouble(), shadow.spread);
    EXPECT_EQ(first.value("dx").toDouble(), shadow.dx);
    EXPECT_EQ(first.value("dy").toDouble(), shadow.dy);
  };
  expect(item->property("sheet"), PyloThemes::slate().dark.shadowSheet.first());
  expect(item->property("glow"), PyloBoxShadow{0x52C8323F, 32, 0, 0, 12});
  QSignalSpy sheet(&screens.colours, &PaintColours::shadowSheetChanged);
  PyloColors::setBrightness(Brightness::light);
  EXPECT_EQ(sheet.count(), 1);
  expect(item->property("sheet"), PyloThemes::slate().light.shadowSheet.first());
}

TEST_F(ThemeInQml, AScopeThemesItsSubtreeOnly) {
  auto root = make(
      "Item {\n"
      "  property color outside: PyloThemeScope.colours.bg\n"
      "  property bool outsideAccent: PyloThemeScope.accent === null\n"
      "  PyloThemeScope { objectName: 'scope'; light: true\n"
      "    Item { Rectangle { objectName: 'inner'; color: PyloThemeScope.colours.bg;\n"
      "                       border.color: PyloThemeScope.accent ? PyloThemeScope.accent.text : 'transparent' } } }\n"
      "}");
  ASSERT_TRUE(root);
  auto* scope = root->findChild<PyloThemeScopeItem*>("scope");
  auto* inner = root->findChild<QQuickItem*>("inner");
  ASSERT_TRUE(scope && inner);
  EXPECT_EQ(root->property("outside").value<QColor>(), QColor::fromRgba(PyloThemes::slate().dark.page));
  EXPECT_TRUE(root->property("outsideAccent").toBool());
  EXPECT_EQ(inner->property("color").value<QColor>(), QColor::fromRgba(PyloThemes::slate().light.page));
  scope->setTheme(PyloThemes::ember());
  EXPECT_EQ(inner->property("color").value<QColor>(), QColor::fromRgba(PyloThemes::ember().light.page));
  EXPECT_EQ(PyloThemeScopeItem::paintOf(inner), scope->resolved().paint());
  EXPECT_EQ(PyloThemeScopeItem::paintOf(qobject_cast<QQuickItem*>(root.get())), PyloColors::sharedPaint());
  EXPECT_FALSE(PyloThemeScopeItem::accentOf(qobject_cast<QQuickItem*>(root.get())).has_value());
  EXPECT_EQ(inner->property("border").value<QObject*>()->property("color").value<QColor>(),
            QColor::fromRgba(scope->resolved().accent().text));
  // Moving the item out of the scope makes it read the current theme.
  inner->setParentItem(qobject_cast<QQuickItem*>(root.get()));
  EXPECT_EQ(inner->property("color").value<QColor>(), QColor::fromRgba(PyloThemes::slate().dark.page));
}

}  // namespace
}  // namespace pylo
