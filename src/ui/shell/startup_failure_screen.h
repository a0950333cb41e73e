#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "core/startup/startup_problem.h"
#include "l10n/lookup.h"

namespace pylo {

// What the failure screen shows and does; built from nothing that the start-up builds.
class StartupFailureScreen : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the start-up")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString gotAsFar READ gotAsFar CONSTANT)
  Q_PROPERTY(QString errorText READ errorText CONSTANT)
  Q_PROPERTY(QString logLine READ logLine CONSTANT)
  Q_PROPERTY(QString copyLabel READ copyLabel CONSTANT)
  Q_PROPERTY(QString quitLabel READ quitLabel CONSTANT)
  Q_PROPERTY(QString report READ report CONSTANT)
  Q_PROPERTY(QColor pageColour READ pageColour CONSTANT)

 public:
  using Exit = std::function<void(int)>;
  StartupFailureScreen(StartupProblem problem, const L& words, const Host& host, std::optional<QString> logPath,
                       QString transcript, Exit exit, QObject* parent = nullptr);

  QString title() const { return words_.sfTitle(); }
  QString gotAsFar() const { return words_.sfGotAsFar(stepName()); }
  QString errorText() const { return problem_.error; }
  // Empty when the log has no file.
  QString logLine() const { return logPath_ ? words_.sfLogAt(*logPath_) : QString(); }
  QString copyLabel() const { return words_.sfCopyReport(); }
  QString quitLabel() const { return words_.sfQuit(); }
  QString report() const { return report_; }
  QColor pageColour() const;
  QString stepName() const;

  Q_INVOKABLE void copyReport() const;
  // Ends the process with exit code 1.
  Q_INVOKABLE void quit() const;

 private:
  StartupProblem problem_;
  L words_;
  std::optional<QString> logPath_;
  QString report_;
  Exit exit_;
};

}  // namespace pylo
