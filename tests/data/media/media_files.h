#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "data/media/media_ops.h"
#include "domain/library/media_source.h"

namespace pylo::test {

// A source whose tracks' references are file paths, and one whose tracks stream.
class PathSource : public MediaSource {
 public:
  explicit PathSource(QString id = QStringLiteral("local"), bool files = true) : id_(std::move(id)), files_(files) {}
  QString id() const override { return id_; }
  TrackActionSet supportedActions() const override { return {TrackAction::deleteFile, TrackAction::moveFile}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override {
    if (!files_) co_return ResolveResult(QUrl(QStringLiteral("https://example.org/") + track->ref));
    co_return ResolveResult(QUrl::fromLocalFile(track->ref));
  }

 private:
  QString id_;
  bool files_;
};

inline TrackPtr songAt(const QString& path, const QString& source = QStringLiteral("local")) {
  Track track;
  track.id = path;
  track.sourceId = source;
  track.ref = path;
  track.title = QFileInfo(path).completeBaseName();
  return makeTrack(std::move(track));
}

// Makes a file impossible to remove or change while it lives: the immutable flag where the
// test may set it (as root), else a read-only file in a read-only folder.
class Unchangeable {
 public:
  explicit Unchangeable(QString path) : path_(std::move(path)) {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
    if (!immutable_ && ::geteuid() != 0) {
      QFile::setPermissions(path_, QFileDevice::ReadOwner);
      QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      readOnly_ = true;
    }
  }
  ~Unchangeable() {
    if (immutable_) {
      const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    if (readOnly_) {
      QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
  }
  Unchangeable(const Unchangeable&) = delete;
  Unchangeable& operator=(const Unchangeable&) = delete;

  bool holds() const { return immutable_ || readOnly_; }
  // The errno value a change of the file meets.
  int refusal() const { return immutable_ ? EPERM : EACCES; }

 private:
  QString folder() const { return QFileInfo(path_).absolutePath(); }

  QString path_;
  bool immutable_ = false;
  bool readOnly_ = false;
};

}  // namespace pylo::test
