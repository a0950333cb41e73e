#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace pylo {

// The command-line arguments after the program name, read as UTF-8; an argument that is
// not valid UTF-8 becomes an empty string, so the count does not change.
QStringList commandLineArguments(int argc, char** argv);

// The lock that keeps Pylo to one instance per user ("Pylo.SingleInstance" in the private
// runtime folder). A lock left behind by a process that is gone does not count.
class InstanceLock {
 public:
  explicit InstanceLock(const QString& folder);
  // True when this process is the only instance; also true when no lock can be made, so
  // that a start never fails on it.
  bool acquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};

QString instanceSocketPath(const QString& folder);

// A later start hands its arguments and working folder to the first instance; false when
// the first instance could not be reached within `timeoutMs`.
bool handOverToFirst(const QString& socketPath, const QStringList& args, const QString& workingFolder, int timeoutMs);

// The first instance's end of the hand-over.
class InstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit InstanceServer(QObject* parent = nullptr);
  bool listen(const QString& socketPath);

 signals:
  void handedOver(const QStringList& args, const QString& workingFolder);

 private:
  void accept();
  QLocalServer server_;
};

}  // namespace pylo
