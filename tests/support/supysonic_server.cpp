#include "support/supysonic_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace pylo::test {

namespace {

quint16 freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

bool answers(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  return socket.waitForConnected(500);
}

}  // namespace

bool SupysonicServer::installed() {
  return !QStandardPaths::findExecutable(QStringLiteral("supysonic-server")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("supysonic-cli")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() &&
         QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/waitress"));
}

SupysonicServer::SupysonicServer(int albums, int songs) {
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  password_ = QString::number(QRandomGenerator::system()->generate64(), 36);
  const QString root = dir_.path();
  QDir().mkpath(root + QStringLiteral("/cache"));
  QFile config(root + QStringLiteral("/supysonic.conf"));
  if (!config.open(QIODevice::WriteOnly)) {
    failure_ = QStringLiteral("cannot write supysonic.conf");
    return;
  }
  config.write(QStringLiteral("[base]\ndatabase_uri = sqlite:///%1/db.sqlite\n"
                              "[webapp]\ncache_dir = %1/cache\nmount_webui = no\n"
                              "[daemon]\nsocket = %1/daemon.sock\n")
                   .arg(root)
                   .toUtf8());
  config.close();
  if (!makeLibrary(albums, songs)) return;
  if (!runCli({QStringLiteral("user"), QStringLiteral("add"), user(), QStringLiteral("-p"), password_}) ||
      !runCli({QStringLiteral("folder"), QStringLiteral("add"), QStringLiteral("music"), root + QStringLiteral("/music")}) ||
      !runCli({QStringLiteral("folder"), QStringLiteral("scan"), QStringLiteral("--foreground")})) {
    return;
  }
  startServer();
}

SupysonicServer::~SupysonicServer() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished(5000);
  }
}

QUrl SupysonicServer::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

bool SupysonicServer::makeLibrary(int albums, int songs) {
  for (int a = 1; a <= albums; ++a) {
    const QString folder = dir_.path() + QStringLiteral("/music/Album %1").arg(a);
    QDir().mkpath(folder);
    for (int n = 1; n <= songs; ++n) {
      QProcess ffmpeg;
      ffmpeg.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                    QStringLiteral("-i"), QStringLiteral("sine=frequency=%1:duration=3").arg(300 + 40 * n),
                    QStringLiteral("-metadata"), QStringLiteral("title=Song %1.%2").arg(a).arg(n),
                    QStringLiteral("-metadata"), QStringLiteral("artist=Artist"), QStringLiteral("-metadata"),
                    QStringLiteral("album=Album %1").arg(a), QStringLiteral("-metadata"),
                    QStringLiteral("track=%1").arg(n), folder + QStringLiteral("/%1.mp3").arg(n)});
      if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        failure_ = QStringLiteral("ffmpeg could not make a song: ") + QString::fromUtf8(ffmpeg.readAllStandardError());
        return false;
      }
    }
  }
  return true;
}

bool SupysonicServer::runCli(const QStringList& args) {
  QProcess cli;
  cli.setWorkingDirectory(dir_.path());
  cli.setProcessChannelMode(QProcess::MergedChannels);
  cli.start(QStringLiteral("supysonic-cli"), args);
  if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
    failure_ = QStringLiteral("supysonic-cli %1 failed: %2").arg(args.join(u' '), QString::fromUtf8(cli.readAll()));
    return false;
  }
  return true;
}

bool SupysonicServer::startServer() {
  port_ = freePort();
  server_.setWorkingDirectory(dir_.path());
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.start(QStringLiteral("supysonic-server"), {QStringLiteral("-S"), QStringLiteral("waitress"), QStringLiteral("-h"),
                                                     QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                                                     QString::number(port_)});
  if (!server_.waitForStarted(10000)) {
    failure_ = QStringLiteral("supysonic-server did not start");
    return false;
  }
  QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired()) {
    if (answers(port_)) return true;
    if (server_.state() == QProcess::NotRunning) break;
    QThread::msleep(100);
  }
  failure_ = QStringLiteral("supysonic-server did not answer: ") + QString::fromUtf8(server_.readAll());
  return false;
}

}  // namespace pylo::test
