#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "data/library/audio_file_discovery.h"
#include "data/library/tag_reader.h"
#include "domain/library/media_source.h"

namespace pylo {

// The songs of the music folders: kept between runs in "library_cache.json", rescanned by
// reading only new, changed, forced and stale files.
class LocalMediaSource : public LibrarySource, public InstantMediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("local");

  // `supportFolder`: where the cache and the cover cache live.
  LocalMediaSource(std::shared_ptr<AudioFileDiscovery> discovery, QString supportFolder, TagReadOptions reading = {});

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;

  QCoro::Task<LibraryLoad> loadTracks() override;
  QCoro::Task<LibraryLoad> rescan(QSet<QString> forceRefs = {}) override;
  QCoro::Task<bool> requestAccess() override;
  void forget(const QStringList& refs) override;
  bool lastLoadScanned() const override { return lastLoadScanned_; }
  QMap<QString, QString> markedFolders() const override { return marked_; }

  static QString absolutePath(const QString& ref);
  static bool isDeviceFile(const Track& track);

  QString cachePath() const;
  QString coverFolder() const;

 private:
  QCoro::Task<std::optional<TrackList>> readCache();
  QCoro::Task<> writeCache();
  QList<DiscoveredAudio> dropGoneForgotten(QList<DiscoveredAudio> files);

  std::shared_ptr<AudioFileDiscovery> discovery_;
  QString supportFolder_;
  TagReadOptions reading_;
  std::optional<TrackList> tracks_;
  QMap<QString, QString> marked_;
  bool lastLoadScanned_ = false;
  QSet<QString> forgotten_;
  QSet<QString> staleRefs_;
  bool cacheDirty_ = false;
};

}  // namespace pylo
