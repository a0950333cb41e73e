#include "startup_test_hook.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>
#include <stdexcept>

namespace pylo::testhook {

void failIfAsked(const QString& step) {
  if (qEnvironmentVariable("PYLO_TEST_FAIL_STEP") == step) throw std::runtime_error("made to fail by the test hook");
}

void pressQuitIfAsked(QQuickItem* failureScreen) {
  if (!failureScreen || qEnvironmentVariable("PYLO_TEST_PRESS_QUIT") != QLatin1String("1")) return;
  QObject* quit = failureScreen->findChild<QObject*>(QStringLiteral("quitButton"));
  if (!quit) return;
  QTimer::singleShot(0, quit, [quit] { QMetaObject::invokeMethod(quit, "activate"); });
}

}  // namespace pylo::testhook
