#include "support/nginx_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/async.h"

namespace pylo::test {

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartLimitMs = 20000;
constexpr int kStartTries = 3;

quint16 freePort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString quoted(const QString& path) { return u'"' + path + u'"'; }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

bool NginxServer::installed() { return QFileInfo(QString::fromLatin1(binary)).isExecutable(); }

NginxServer::NginxServer(QString root, qint64 slowRate) : root_(std::move(root)), slowRate_(slowRate) {}

NginxServer::~NginxServer() { stop(); }

bool NginxServer::writeConfig() {
  const QString p = prefix_.path();
  for (const char* temp : {"body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
    if (!QDir().mkpath(p + u"/temp/"_s + QLatin1String(temp))) return false;
  }
  const QString rate = QString::number(slowRate_);
  const QString root = QDir(root_).absolutePath();
  const QString config =
      u"master_process off;\n"
      "error_log %1 info;\n"
      "events { worker_connections 64; }\n"
      "http {\n"
      "  log_format probe '$request_method $uri \"$http_range\" \"$http_if_none_match\" \"$http_if_modified_since\" $status $body_bytes_sent';\n"
      "  access_log %2 probe;\n"
      "  client_body_temp_path %3/body;\n"
      "  proxy_temp_path %3/proxy;\n"
      "  fastcgi_temp_path %3/fastcgi;\n"
      "  uwsgi_temp_path %3/uwsgi;\n"
      "  scgi_temp_path %3/scgi;\n"
      "  types { application/rss+xml xml; audio/mpeg mp3; text/plain txt; }\n"
      "  default_type application/octet-stream;\n"
      "  map $http_range $first_rate { \"\" %4; default 0; }\n"
      "  server {\n"
      "    listen 127.0.0.1:%5;\n"
      "    server_name localhost;\n"
      "    root %6;\n"
      "    location /slow/ { alias %7; limit_rate %4; }\n"
      "    location /first-slow/ { alias %7; limit_rate $first_rate; }\n"
      "    location = /status { stub_status; }\n"
      "  }\n"
      "}\n"_s.arg(quoted(p + u"/error.log"_s), quoted(p + u"/access.log"_s), p + u"/temp"_s, rate,
                  QString::number(port_), quoted(root), quoted(root + u'/'));
  QFile file(p + u"/nginx.conf"_s);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config.toUtf8()) > 0;
}

bool NginxServer::start() {
  if (running()) return true;
  if (!installed()) {
    problem_ = u"nginx is not installed at %1"_s.arg(QString::fromLatin1(binary));
    return false;
  }
  if (!prefix_.isValid()) {
    problem_ = u"no private folder for nginx"_s;
    return false;
  }
  // A first start picks a port; a restart keeps it, since the addresses handed out name it.
  const bool firstStart = port_ == 0;
  for (int attempt = 0; attempt < kStartTries; ++attempt) {
    if (firstStart) port_ = freePort();
    if (port_ == 0 || !writeConfig()) {
      problem_ = u"could not prepare nginx's configuration"_s;
      return false;
    }
    const QString p = prefix_.path();
    process_ = std::make_unique<QProcess>();
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(p + u"/stderr.log"_s);
    process_->start(QString::fromLatin1(binary),
                    {u"-p"_s, p + u'/', u"-c"_s, p + u"/nginx.conf"_s, u"-e"_s, p + u"/error.log"_s, u"-g"_s,
                     u"daemon off; pid %1/nginx.pid;"_s.arg(p)});
    if (!process_->waitForStarted(kStartLimitMs)) {
      problem_ = u"nginx did not start: "_s + process_->errorString();
      process_.reset();
      return false;
    }
    const QDeadlineTimer deadline(kStartLimitMs);
    while (!deadline.hasExpired() && process_->state() == QProcess::Running) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port_);
      if (probe.waitForConnected(250)) return true;
      process_->waitForFinished(50);
    }
    const QByteArray log = readAll(p + u"/error.log"_s) + readAll(p + u"/stderr.log"_s);
    problem_ = u"nginx did not answer on port %1: %2"_s.arg(port_).arg(QString::fromUtf8(log.right(2000)));
    stop();
    if (!firstStart || !log.contains("Address already in use")) return false;
  }
  return false;
}

void NginxServer::stop() {
  if (!process_) return;
  if (process_->state() != QProcess::NotRunning) {
    process_->kill();
    process_->waitForFinished(10000);
  }
  process_.reset();
}

bool NginxServer::running() const { return process_ && process_->state() == QProcess::Running; }

QUrl NginxServer::baseUrl() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(port_)); }

QByteArray NginxServer::accessLog() const { return readAll(prefix_.path() + u"/access.log"_s); }

int NginxServer::logLines() const {
  const QByteArray log = accessLog().trimmed();
  return log.isEmpty() ? 0 : int(log.count('\n')) + 1;
}

QByteArray NginxServer::answerAfter(int before) const {
  QByteArray found;
  spinUntil([&] {
    const QList<QByteArray> lines = accessLog().trimmed().split('\n');
    for (qsizetype i = before; i < lines.size(); ++i)
      if (!lines[i].isEmpty() && !lines[i].startsWith("GET /status ")) found = lines[i];
    return !found.isEmpty();
  }, 10000);
  return found;
}

int NginxServer::writing() const {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port_);
  if (!socket.waitForConnected(2000)) return -1;
  socket.write("GET /status HTTP/1.0\r\nHost: localhost\r\n\r\n");
  QByteArray answer;
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
    if (socket.waitForReadyRead(100)) answer += socket.readAll();
  }
  answer += socket.readAll();
  const QRegularExpressionMatch found = QRegularExpression(u"Writing: (\\d+)"_s).match(QString::fromLatin1(answer));
  return found.hasMatch() ? found.captured(1).toInt() : -1;
}

}  // namespace pylo::test
