#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class ChannelEnd;

enum class MediaAccessState { granted, denied, blocked };

// The permission to read the user's audio. Files on this host need nothing beyond the file
// system's own permissions, so it is granted at once.
class OpenMediaAccess {
 public:
  virtual ~OpenMediaAccess() = default;
  // The state, or the failure's text when the request itself failed.
  virtual QCoro::Task<Expected<MediaAccessState, QString>> request();
};

// The host's folder trees, reached over the "pylo/folders" channel. This host answers no call
// there, so every call fails.
class ChannelFolderTrees {
 public:
  explicit ChannelFolderTrees(ChannelEnd* channels = nullptr) : channels_(channels) {}

  // Gives up the access grant of a picked folder; the failure's text when the host did not.
  QCoro::Task<Expected<void, QString>> release(QString uri) const;

 private:
  ChannelEnd* channels_;
};

// The remembered folder grants. This host keeps none: plain paths open as they are, so the set
// of folders holding a grant stays empty and restoring has nothing to do. The start-up keeps
// the run's registry.
class FolderBookmarks : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const QSet<QString>& bookmarked() const { return bookmarked_; }
  QCoro::Task<> restore();

 signals:
  void changed();

 private:
  QSet<QString> bookmarked_;
};

}  // namespace pylo
