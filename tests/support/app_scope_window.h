#pragma once

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "ui/shell/pylo_app.h"

namespace pylo::test {

// Puts into `window` an offscreen window of that size whose app scope over `app` holds `body`,
// and waits until it is exposed.
inline void showInAppScope(QQmlEngine& engine, PyloApp& app, const QByteArray& body,
                           std::unique_ptr<QQuickWindow>& window, int width = 1280, int height = 800) {
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                               "Window { id: w; required property PyloApp app; visible: true; width: ") +
                        QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                        "\n  AppScope { anchors.fill: parent; app: w.app\n" + body + "\n  } }",
                    QUrl());
  // A body that does not compile fails here with its errors rather than inside Qt.
  ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
  window.reset(qobject_cast<QQuickWindow*>(
      component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&app)}})));
  ASSERT_TRUE(window) << component.errorString().toStdString();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// A left click at the middle of `target`.
inline void clickCentre(QQuickWindow* window, QQuickItem* target) {
  ASSERT_NE(target, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, {},
                    target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

}  // namespace pylo::test
