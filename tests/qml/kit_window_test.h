#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

#include "support/async.h"
#include "support/quick_items.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/sheet_stack.h"
#include "ui/shell/screen_objects.h"

namespace pylo::test {

// A real (offscreen) window made from QML text, with its engine's own screen objects; the
// panels still open are dismissed at the end of each test.
class KitWindowTest : public ::testing::Test {
 protected:
  // Opens the window and waits until the sheets know its width, which arrives with the
  // window's first resize.
  void openWindow(const char* qml, int width) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(spinUntil([&] { return screens.sheets.windowWidth() == width; }));
  }
  void TearDown() override {
    SheetStack& stack = screens.sheets;
    // Closed, not dismissed: a sheet that holds unsaved edits refuses a dismissal.
    while (stack.top() != 0) stack.close(stack.top(), {});
    spinUntil([&] { return stack.rowCount() == 0; });
    window.reset();
  }

  KitDialogs* kitDialogs() {
    return engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  }
  QQuickItem* item(const char* name) { return findItem(window->contentItem(), QString::fromLatin1(name)); }

  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<QQuickWindow> window;
};

}  // namespace pylo::test
