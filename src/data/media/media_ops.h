#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/library/stored_tags.h"
#include "domain/library/media_source.h"
#include "domain/library/track.h"

namespace pylo {

// The tag fields a write can change, in the order the tag fill lists them.
enum class TagField { title, artist, albumArtist, album, composer, year, trackNumber, genre, language };
inline constexpr int tagFieldCount = int(TagField::language) + 1;

// A file operation that failed in a way the user should read: finished words, shown as they are.
struct MediaOpsFailure {
  QString message;
};

template <typename T>
using MediaOpsResult = Expected<T, MediaOpsFailure>;

struct TrashResult {
  bool allTrashed = false;
  TrackList notTrashed;
};

// One requested tag write. Absent fields stay as the file has them.
struct TagEdit {
  std::optional<QString> title;
  std::optional<QString> artist;
  std::optional<QString> albumArtist;
  std::optional<QString> composer;
  std::optional<QString> album;
  std::optional<int> year;
  std::optional<int> trackNumber;
  std::optional<QString> genre;
  std::optional<QString> language;
  std::optional<QByteArray> artwork;
  QString artworkMime = QStringLiteral("image/jpeg");
  QSet<TagField> keepExisting;
};

// The one service through which the rest of the program touches the files of library songs:
// paths, the actions a song allows, tag writing with its read-back check, moving, trashing and
// deleting. UI thread; the file work itself runs in workers.
class MediaOps {
 public:
  MediaOps(const MediaSourceRegistry& registry, QString supportFolder);
  MediaOps(const MediaOps&) = delete;
  MediaOps& operator=(const MediaOps&) = delete;

  QCoro::Task<MediaOpsResult<QString>> filePathOf(TrackPtr track) const;
  QCoro::Task<MediaOpsResult<QUrl>> playableUriOf(TrackPtr track) const;
  TrackActionSet actionsFor(const Track& track) const;
  static bool canEditTags(const Track& track);
  static bool fieldSupported(const Track& track, TagField field);

  QCoro::Task<MediaOpsResult<void>> moveToDirectory(TrackList tracks, QString folder);
  QCoro::Task<MediaOpsResult<bool>> deleteTracks(TrackList tracks);
  QCoro::Task<bool> canTrash() const;
  QCoro::Task<TrashResult> trashTracks(TrackList tracks);
  QCoro::Task<bool> ensureWriteAccess(TrackList tracks) const;

  // The fields the file holds as asked after the write.
  QCoro::Task<MediaOpsResult<QSet<TagField>>> writeTags(TrackPtr track, TagEdit edit);
  // None when reading fails or outlasts the deadline.
  QCoro::Task<std::optional<StoredTags>> readStoredTags(TrackPtr track, int deadlineMs = 6000) const;

 private:
  const MediaSourceRegistry& registry_;
  QString supportFolder_;
};

}  // namespace pylo
