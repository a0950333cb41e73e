#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace pylo::test {

// Debian's supysonic, a real Subsonic-protocol server, on 127.0.0.1 over a generated library:
// `albums` albums of `songs` short MP3 tones each, tagged "Album <a>" and "Song <a>.<n>" by
// "Artist". Its database, cache and library live in its own 0700 folder; one user, "ann", with a
// fresh password. The server stops when this is destroyed.
class SupysonicServer {
 public:
  SupysonicServer(int albums, int songs);
  ~SupysonicServer();
  SupysonicServer(const SupysonicServer&) = delete;
  SupysonicServer& operator=(const SupysonicServer&) = delete;

  // Whether supysonic, its WSGI server and ffmpeg are on this machine.
  static bool installed();

  bool ready() const { return failure_.isEmpty(); }
  QString failure() const { return failure_; }

  QUrl baseUrl() const;
  QString user() const { return QStringLiteral("ann"); }
  QString password() const { return password_; }

 private:
  bool makeLibrary(int albums, int songs);
  bool runCli(const QStringList& args);
  bool startServer();

  QTemporaryDir dir_;
  QString password_;
  quint16 port_ = 0;
  QProcess server_;
  QString failure_;
};

}  // namespace pylo::test
