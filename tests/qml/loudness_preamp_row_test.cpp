#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "ui/theme/current_theme_qml.h"
#include "state/library/marks_controller.h"
#include "support/manual_timers.h"
#include "support/quick_items.h"
#include "ui/settings/loudness_preamp_row_state.h"
#include "ui/shell/screen_objects.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

class LoudnessPreampRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    marks.setPreampDb(-12);
    engine.rootContext()->setContextProperty(u"preampRow"_s, &state);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pylo\nWindow { width: 480; height: 200; visible: true\n"
                      "LoudnessPreampRow { width: 460; row: preampRow }\n}",
                      QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }

  Preferences prefs;
  test::ManualTimers timers;
  MarksController marks{prefs, &timers};
  ScreenObjects screens;
  LoudnessPreampRowState state{marks, screens.texts};
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(LoudnessPreampRowTest, AtTheLowestBoundTheLowerStepIsDimmedAndChangesNothing) {
  QQuickItem* value = item(u"preampValue"_s);
  QQuickItem* lower = item(u"preampLower"_s);
  QQuickItem* raise = item(u"preampRaise"_s);
  ASSERT_TRUE(value && lower && raise);
  EXPECT_EQ(value->property("text").toString(), u"\u221212 dB"_s);
  EXPECT_EQ(lower->property("semanticLabel").toString(), u"Lower preamp"_s);
  EXPECT_EQ(lower->property("ink").value<QColor>(), screens.colours.tertiary());
  EXPECT_EQ(raise->property("ink").value<QColor>(), screens.colours.text());

  QMetaObject::invokeMethod(lower, "activate");
  EXPECT_EQ(marks.preampDb(), -12);
  QMetaObject::invokeMethod(raise, "activate");
  EXPECT_EQ(marks.preampDb(), -11);
  EXPECT_EQ(value->property("text").toString(), u"\u221211 dB"_s);
  EXPECT_EQ(lower->property("ink").value<QColor>(), screens.colours.text());
}

}  // namespace
}  // namespace pylo
