#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

#include "data/podcasts/podcast.h"

namespace pylo {

class AppStorage;

// The last episode list of every feed on disk ("podcasts/<key>.json"), and the names and
// sizes of downloaded episodes ("podcasts/audio/<key><ext>"). Keys are SHA-1 digests, so no
// outside text ever becomes part of a path. Owns no policy.
class PodcastCache {
 public:
  // `storage` is rooted at `supportFolder`; both outlive the cache.
  PodcastCache(AppStorage& storage, QString supportFolder);
  ~PodcastCache();

  QCoro::Task<QList<Episode>> read(QString feed);
  // Atomic, and one write of a feed after the other.
  QCoro::Task<> write(QString feed, QList<Episode> episodes);
  QCoro::Task<> forget(QString feed);

  // Created when missing.
  QString audioDir() const;
  QString audioPathFor(const QString& reference, const QString& audioUrl) const;
  // Each file of the audio folder (".part" files too) and its size.
  QMap<QString, qint64> downloadSizes() const;
  // No write is waiting or running.
  bool idle() const { return state_->writes == 0; }
  // Whether a path stored in an episode state lies in our audio folder.
  bool isDownloadPath(const QString& path) const;

  static QString extensionFor(const QString& audioUrl);
  static QString keyFor(const QString& text);

 private:
  static QString listKey(const QString& feed);

  struct State {
    AppStorage* storage = nullptr;  // none once the cache is gone
    int writes = 0;
  };

  std::shared_ptr<State> state_;
  QString supportFolder_;
};

}  // namespace pylo
