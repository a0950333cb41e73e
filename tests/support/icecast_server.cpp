#include "support/icecast_server.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <optional>

namespace pylo::test {

namespace {

constexpr int kStartTries = 3;
constexpr int kMountWaitMs = 60000;

QString randomPassword() {
  QByteArray bytes(16, '\0');
  for (char& byte : bytes) byte = char(QRandomGenerator::system()->bounded(256));
  return QString::fromLatin1(bytes.toHex());
}

quint16 freePort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

struct Answer {
  int status = 0;
  QByteArray body;
};

// One blocking HTTP/1.0 GET on the loopback; the server closes the connection after its answer.
Answer get(quint16 port, const QByteArray& target, const QByteArray& basicLogin) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(5000)) return {};
  socket.write("GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\nAuthorization: Basic " + basicLogin.toBase64() +
               "\r\n\r\n");
  QByteArray raw;
  while (socket.waitForReadyRead(10000)) raw += socket.readAll();
  raw += socket.readAll();
  const qsizetype lineEnd = raw.indexOf("\r\n");
  const QList<QByteArray> statusLine = raw.left(lineEnd).split(' ');
  const qsizetype headEnd = raw.indexOf("\r\n\r\n");
  return {statusLine.size() > 1 ? statusLine[1].toInt() : 0, headEnd < 0 ? QByteArray() : raw.mid(headEnd + 4)};
}

// icecast2 refuses to run as root: then it changes to the account its package made (or to
// nobody), which must own the server's folder.
struct RunAs {
  QString user;
  QString group;
  uid_t uid = 0;
  gid_t gid = 0;
};

std::optional<RunAs> changedOwner() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* account = ::getpwnam("icecast2");
  if (!account) account = ::getpwnam("nobody");
  if (!account) return std::nullopt;
  const group* primary = ::getgrgid(account->pw_gid);
  if (!primary) return std::nullopt;
  return RunAs{QString::fromLocal8Bit(account->pw_name), QString::fromLocal8Bit(primary->gr_name), account->pw_uid,
               account->pw_gid};
}

QString tail(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll().right(1500));
}

}  // namespace

IcecastServer::IcecastServer(int frequency)
    : frequency_(frequency), sourcePassword_(randomPassword()), adminPassword_(randomPassword()) {
  if (!installed()) {
    failure_ = QStringLiteral("icecast2 or ffmpeg is not installed");
    return;
  }
  if (!dir_.isValid()) {
    failure_ = QStringLiteral("no private folder for the server");
    return;
  }
  for (int attempt = 0; attempt < kStartTries; ++attempt) {
    failure_.clear();
    if (start()) return;
    stop(source_);
    stop(server_);
  }
}

IcecastServer::~IcecastServer() {
  stop(source_);
  stop(server_);
}

bool IcecastServer::installed() {
  return !QStandardPaths::findExecutable(QStringLiteral("icecast2")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

QUrl IcecastServer::streamUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/live").arg(port_)); }

bool IcecastServer::setTitle(const QString& song) const {
  const QByteArray target =
      "/admin/metadata?mount=/live&mode=updinfo&charset=UTF-8&song=" + QUrl::toPercentEncoding(song);
  const Answer answer = get(port_, target, "admin:" + adminPassword_.toLatin1());
  return answer.status == 200 && answer.body.contains("<return>1</return>");
}

bool IcecastServer::start() {
  port_ = freePort();
  if (port_ == 0) {
    failure_ = QStringLiteral("no free port on 127.0.0.1");
    return false;
  }
  return writeConfig(port_) && startServer() && startSource() && waitForMount();
}

bool IcecastServer::writeConfig(quint16 port) {
  const QString logs = dir_.filePath(QStringLiteral("log"));
  if (!QDir().mkpath(logs)) {
    failure_ = QStringLiteral("no log folder");
    return false;
  }
  const std::optional<RunAs> runAs = changedOwner();
  const QString security =
      runAs ? QStringLiteral("<security><chroot>0</chroot><changeowner><user>%1</user><group>%2</group>"
                             "</changeowner></security>")
                  .arg(runAs->user, runAs->group)
            : QString();
  const QString config =
      QStringLiteral(
          "<icecast>\n"
          "  <location>Test</location><admin>test@127.0.0.1</admin><hostname>127.0.0.1</hostname>\n"
          "  <limits><clients>20</clients><sources>2</sources><burst-size>16384</burst-size></limits>\n"
          "  <authentication><source-password>%1</source-password><relay-password>%2</relay-password>\n"
          "    <admin-user>admin</admin-user><admin-password>%3</admin-password></authentication>\n"
          "  <listen-socket><port>%4</port><bind-address>127.0.0.1</bind-address></listen-socket>\n"
          "  <paths><logdir>%5</logdir><webroot>/usr/share/icecast2/web</webroot>\n"
          "    <adminroot>/usr/share/icecast2/admin</adminroot></paths>\n"
          "  <logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>3</loglevel></logging>\n"
          "  %6\n"
          "</icecast>\n")
          .arg(sourcePassword_, randomPassword(), adminPassword_, QString::number(port), logs.toHtmlEscaped(),
               security);
  QFile file(dir_.filePath(QStringLiteral("icecast.xml")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0) {
    failure_ = QStringLiteral("the server's config could not be written");
    return false;
  }
  file.close();
  if (runAs) {
    for (const QString& path : {dir_.path(), logs, file.fileName()}) {
      if (::chown(QFile::encodeName(path).constData(), runAs->uid, runAs->gid) != 0) {
        failure_ = QStringLiteral("the server's folder could not be handed to ") + runAs->user;
        return false;
      }
    }
  }
  return true;
}

bool IcecastServer::startServer() {
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.setStandardOutputFile(dir_.filePath(QStringLiteral("server.out")));
  server_.start(QStringLiteral("icecast2"), {QStringLiteral("-c"), dir_.filePath(QStringLiteral("icecast.xml"))});
  if (!server_.waitForStarted(10000)) {
    failure_ = QStringLiteral("icecast2 did not start: ") + server_.errorString();
    return false;
  }
  return true;
}

bool IcecastServer::startSource() {
  source_.setProcessChannelMode(QProcess::MergedChannels);
  source_.setStandardOutputFile(dir_.filePath(QStringLiteral("source.out")));
  const QString target = QStringLiteral("icecast://source:%1@127.0.0.1:%2/live").arg(sourcePassword_).arg(port_);
  source_.start(QStringLiteral("ffmpeg"),
                {"-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i",
                 QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(frequency_), "-ac", "2", "-b:a", "128k",
                 "-content_type", "audio/mpeg", "-f", "mp3", target});
  if (!source_.waitForStarted(10000)) {
    failure_ = QStringLiteral("ffmpeg did not start: ") + source_.errorString();
    return false;
  }
  return true;
}

// ffmpeg may knock before the server listens; it is started again until the mount is up.
bool IcecastServer::waitForMount() {
  const QDeadlineTimer deadline(kMountWaitMs);
  while (!deadline.hasExpired()) {
    if (server_.state() != QProcess::Running) {
      failure_ = QStringLiteral("icecast2 ended: ") + serverLog();
      return false;
    }
    const Answer mounts = get(port_, "/admin/listmounts", "admin:" + adminPassword_.toLatin1());
    if (mounts.status == 200 && mounts.body.contains("mount=\"/live\"")) return true;
    if (source_.state() != QProcess::Running && mounts.status == 200) {
      stop(source_);
      if (!startSource()) return false;
    }
    QThread::msleep(100);
  }
  failure_ = QStringLiteral("the mount did not come up: ") + serverLog() + tail(dir_.filePath("source.out"));
  return false;
}

QString IcecastServer::serverLog() const {
  return tail(dir_.filePath(QStringLiteral("server.out"))) + tail(dir_.filePath(QStringLiteral("log/error.log")));
}

void IcecastServer::stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace pylo::test
