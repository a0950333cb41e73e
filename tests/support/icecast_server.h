#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace pylo::test {

// A private icecast2 server on 127.0.0.1 with one live mount, "/live": an ffmpeg source sends it
// a steady MP3 tone. Its config, logs and passwords (made anew for each server) live in its own
// 0700 folder; it stops its own two processes when destroyed.
class IcecastServer {
 public:
  explicit IcecastServer(int frequency = 440);
  ~IcecastServer();
  IcecastServer(const IcecastServer&) = delete;
  IcecastServer& operator=(const IcecastServer&) = delete;

  // Whether icecast2 and ffmpeg are on this machine at all.
  static bool installed();

  // Whether the mount is live, and else what went wrong.
  bool ready() const { return failure_.isEmpty(); }
  QString failure() const { return failure_; }

  // The mount's address for listeners.
  QUrl streamUrl() const;
  // Sets the song the stream announces through the admin interface; false when it refused.
  bool setTitle(const QString& song) const;

 private:
  bool start();
  bool writeConfig(quint16 port);
  bool startServer();
  bool startSource();
  bool waitForMount();
  QString serverLog() const;
  void stop(QProcess& process);

  QTemporaryDir dir_;
  int frequency_;
  quint16 port_ = 0;
  QString sourcePassword_;
  QString adminPassword_;
  QProcess server_;
  QProcess source_;
  QString failure_;
};

}  // namespace pylo::test
