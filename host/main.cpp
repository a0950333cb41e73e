#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app_main.h"

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QStringList args = application.arguments();
  args.removeFirst();
  const auto engine = pylo::startApp(args);
  if (engine->rootObjects().isEmpty()) return 1;
  if (auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst())) window->show();
  return application.exec();
}
