#include "support/cloud_emulators.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>

namespace pylo::test {

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartLimitMs = 60000;
const QString kFirestoreJar = u"/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar"_s;
const QString kFirebase = QStringLiteral(PYLO_CLOUD_TOOLS) + u"/node_modules/firebase-tools/lib/bin/firebase.js"_s;
const QString kRules = QStringLiteral(PYLO_CLOUD_RULES);
const QString kStandins = QStringLiteral(PYLO_CLOUD_STANDINS);

quint16 freePort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// One plain HTTP/1.0 request; the status of the answer, 0 without one.
int askStatus(quint16 port, const QByteArray& verb, const QByteArray& path, int waitMs = 2000) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(waitMs)) return 0;
  socket.write(verb + ' ' + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nAuthorization: Bearer owner\r\n\r\n");
  QByteArray answer;
  const QDeadlineTimer deadline(waitMs * 5);
  while (!answer.contains("\r\n") && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
    answer += socket.readAll();
  return answer.startsWith("HTTP/") ? answer.split(' ').value(1).toInt() : 0;
}

// The children die with the test program, even when it crashes.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

std::unique_ptr<CloudEmulators>& instance() {
  static std::unique_ptr<CloudEmulators> emulators;
  return emulators;
}

QString& sharedProblem() {
  static QString problem;
  return problem;
}

// Stops the pair while the program's application still runs.
struct StopAtEnd : ::testing::Environment {
  void TearDown() override { instance().reset(); }
};

}  // namespace

namespace {
void end(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->kill();
  process->waitForFinished(5000);
  process.reset();
}
}  // namespace

CloudEmulators* CloudEmulators::shared() {
  static bool tried = false;
  if (tried) return instance().get();
  tried = true;
  if (!QFileInfo(kFirestoreJar).isFile() || !QFileInfo(u"/usr/bin/java"_s).isExecutable()) {
    sharedProblem() = QString::fromLatin1(kFirestorePackage) + u" (and Java) is not installed"_s;
    return nullptr;
  }
  if (!QFileInfo(kFirebase).isFile() || !QFileInfo(u"/usr/bin/node"_s).isExecutable()) {
    sharedProblem() = QString::fromLatin1(kAuthPackage) + u" is not installed"_s;
    return nullptr;
  }
  std::unique_ptr<CloudEmulators> emulators(new CloudEmulators);
  if (!emulators->home_.isValid() || !emulators->startFirestore() || !emulators->startAuth() ||
      !emulators->startStandins()) {
    sharedProblem() = emulators->problem_;
    return nullptr;
  }
  ::testing::AddGlobalTestEnvironment(new StopAtEnd);
  instance() = std::move(emulators);
  return instance().get();
}

QString CloudEmulators::problem() { return sharedProblem(); }

CloudEmulators::~CloudEmulators() {
  stopFirestore();
  stopAuth();
  end(standins_);
}

QUrl CloudEmulators::firestore() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(firestorePort_)); }
QUrl CloudEmulators::auth() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(authPort_)); }
QUrl CloudEmulators::standins() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(standinsPort_)); }

bool CloudEmulators::waitForPort(QProcess& process, quint16 port, const QString& name) {
  if (!process.waitForStarted(kStartLimitMs)) {
    problem_ = name + u" did not start: "_s + process.errorString();
    return false;
  }
  const QDeadlineTimer deadline(kStartLimitMs);
  while (!deadline.hasExpired() && process.state() == QProcess::Running) {
    if (askStatus(port, "GET", "/") == 200) return true;
    process.waitForFinished(200);
  }
  QFile log(home_.filePath(name + u".log"_s));
  problem_ = name + u" did not answer on port "_s + QString::number(port) + u": "_s +
             QString::fromUtf8(log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : QByteArray());
  return false;
}

bool CloudEmulators::startFirestore() {
  if (firestorePort_ == 0) firestorePort_ = freePort();
  firestore_ = std::make_unique<QProcess>();
  firestore_->setProcessChannelMode(QProcess::MergedChannels);
  firestore_->setStandardOutputFile(home_.filePath(u"firestore.log"_s));
  firestore_->setChildProcessModifier(dieWithParent);
  // The client compiler alone starts the engine in about half the time.
  firestore_->start(u"/usr/bin/java"_s, {u"-Duser.language=en"_s, u"-XX:TieredStopAtLevel=1"_s, u"-Xmx512m"_s, u"-cp"_s,
                                         kFirestoreJar, u"com.google.cloud.datastore.emulator.firestore.CloudFirestore"_s,
                                         u"start"_s, u"--host=127.0.0.1"_s, u"--port=%1"_s.arg(firestorePort_),
                                         u"--rules=%1"_s.arg(kRules)});
  return waitForPort(*firestore_, firestorePort_, u"firestore"_s);
}

void CloudEmulators::stopFirestore() { end(firestore_); }
void CloudEmulators::stopAuth() { end(auth_); }

bool CloudEmulators::startAuth() {
  if (authPort_ == 0) {
    authPort_ = freePort();
    hubPort_ = freePort();
    loggingPort_ = freePort();
  }
  QFile config(home_.filePath(u"firebase.json"_s));
  if (!config.open(QIODevice::WriteOnly)) {
    problem_ = u"no firebase.json for the accounts emulator"_s;
    return false;
  }
  config.write(u"{\"emulators\": {\"auth\": {\"host\": \"127.0.0.1\", \"port\": %1}, "
               "\"hub\": {\"host\": \"127.0.0.1\", \"port\": %2}, \"logging\": {\"host\": \"127.0.0.1\", \"port\": %3}, "
               "\"ui\": {\"enabled\": false}, \"singleProjectMode\": true}}\n"_s.arg(authPort_).arg(hubPort_).arg(loggingPort_)
                   .toUtf8());
  config.close();
  auth_ = std::make_unique<QProcess>();
  auth_->setWorkingDirectory(home_.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Its settings and update checks stay in the private folder; a demo project never goes online.
  environment.insert(u"HOME"_s, home_.path());
  environment.insert(u"XDG_CONFIG_HOME"_s, home_.filePath(u"config"_s));
  environment.insert(u"NO_UPDATE_NOTIFIER"_s, u"1"_s);
  environment.remove(u"CI"_s);
  auth_->setProcessEnvironment(environment);
  auth_->setProcessChannelMode(QProcess::MergedChannels);
  auth_->setStandardOutputFile(home_.filePath(u"auth.log"_s));
  auth_->setChildProcessModifier(dieWithParent);
  auth_->start(u"/usr/bin/node"_s, {kFirebase, u"emulators:start"_s, u"--only"_s, u"auth"_s, u"--project"_s,
                                    QString::fromLatin1(kProject)});
  return waitForPort(*auth_, authPort_, u"auth"_s);
}

bool CloudEmulators::startStandins() {
  if (standinsPort_ == 0) standinsPort_ = freePort();
  standins_ = std::make_unique<QProcess>();
  standins_->setProcessChannelMode(QProcess::MergedChannels);
  standins_->setStandardOutputFile(home_.filePath(u"standins.log"_s));
  standins_->setChildProcessModifier(dieWithParent);
  standins_->start(u"/usr/bin/python3"_s, {kStandins, u"--port"_s, QString::number(standinsPort_)});
  return waitForPort(*standins_, standinsPort_, u"standins"_s);
}

bool CloudEmulators::clearDocuments() {
  // The engine answers 499 while it still holds a live query the client has just closed; that
  // passes within moments.
  constexpr int kCancelled = 499;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int status = askStatus(firestorePort_, "DELETE",
                                 "/emulator/v1/projects/" + QByteArray(kProject) + "/databases/(default)/documents");
    if (status != kCancelled) return status == 200;
    // Lets this side finish closing its streams too.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(150);
  }
  return false;
}

bool CloudEmulators::clear() {
  return clearDocuments() &&
         askStatus(authPort_, "DELETE", "/emulator/v1/projects/" + QByteArray(kProject) + "/accounts") == 200 &&
         askStatus(standinsPort_, "DELETE", "/") == 200;
}

}  // namespace pylo::test
