#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace pylo::test {

// A real nginx for protocol tests: runs /usr/sbin/nginx as the current user in the
// foreground, with a generated configuration in a private temporary folder (logs, pid and
// every temporary path inside it, nothing in /var), listening on 127.0.0.1 on a free port and
// serving `root`. Stopping ends only the process it started; a restart keeps the port.
//
// Beside the plain files under "/", it offers "/slow/…" (the same files at `slowRate` bytes a
// second), "/first-slow/…" (slow unless the request asks for a range) and "/status" (the
// server's connection counts).
class NginxServer {
 public:
  static constexpr const char* binary = "/usr/sbin/nginx";
  static bool installed();

  explicit NginxServer(QString root, qint64 slowRate = 65536);
  ~NginxServer();
  NginxServer(const NginxServer&) = delete;
  NginxServer& operator=(const NginxServer&) = delete;

  // Starts it and waits until it answers; false (see `problem`) when it did not come up.
  bool start();
  // Ends the process at once: open transfers are cut.
  void stop();
  bool running() const;

  QUrl baseUrl() const;
  QString problem() const { return problem_; }
  // One line a request: method and path, the Range, If-None-Match and If-Modified-Since asked
  // for (each in quotes), the status and the bytes sent.
  QByteArray accessLog() const;
  // How many lines the log holds now.
  int logLines() const;
  // The last line after the first `before` that answers something other than the status page,
  // once nginx has written it: it logs an answer only after sending it. Empty after 10 s.
  QByteArray answerAfter(int before) const;
  // How many answers are being written now (this question's own included).
  int writing() const;

 private:
  bool writeConfig();

  QString root_;
  qint64 slowRate_;
  QTemporaryDir prefix_;
  std::unique_ptr<QProcess> process_;
  quint16 port_ = 0;
  QString problem_;
};

}  // namespace pylo::test
