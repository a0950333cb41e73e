#include "ui/shell/startup_failure_screen.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/theme/pylo_themes.h"

namespace pylo {

StartupFailureScreen::StartupFailureScreen(StartupProblem problem, const L& words, const Host& host,
                                           std::optional<QString> logPath, QString transcript, Exit exit,
                                           QObject* parent)
    : QObject(parent),
      problem_(std::move(problem)),
      words_(words),
      logPath_(std::move(logPath)),
      report_(startupFailureReport(problem_, host, logPath_, transcript)),
      exit_(std::move(exit)) {}

QString StartupFailureScreen::stepName() const { return problem_.step.value_or(QStringLiteral("starting up")); }

QColor StartupFailureScreen::pageColour() const {
  return QColor::fromRgba(PyloThemes::slate().palette(Brightness::dark).page);
}

void StartupFailureScreen::copyReport() const {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(report_);
}

void StartupFailureScreen::quit() const {
  if (exit_) exit_(1);
}

}  // namespace pylo
