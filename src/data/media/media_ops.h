#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/util/timer_source.h"
#include "data/library/stored_tags.h"
#include "data/tools/repair_staging.h"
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

// Trashing goes file by file: every track not in `notTrashed` has left its folder, so the
// caller takes those out of the queue and the library whatever `allTrashed` says.
struct TrashResult {
  bool allTrashed = false;  // every file went to the trash
  TrackList notTrashed;
};

// One requested tag write. Absent fields stay as the file has them, and so does the title when
// blank. Other blank texts leave their field alone too unless `blanksClear` is set, when they
// clear it: the song editors send blanks for fields the user emptied, which never clears a tag.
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
  bool blanksClear = false;
};

// What the service reaches outside itself; tests replace them.
struct MediaOpsHooks {
  // Reads a file's stored tags, without pictures; runs in a worker.
  std::function<Expected<StoredTags, TagReadError>(const QString& path)> storedTagsReader = StoredTags::read;
  // Renames without replacing: 0 or the errno value; runs in a worker.
  std::function<int(const QString& from, const QString& to)> renameNoReplace;
  // Moves one file to the desktop's trash.
  std::function<bool(const QString& path)> moveToTrash;
  // The waits for a write's turn, its read-back and a stored-tag read; none: the event loop's.
  TimerSource* timers = nullptr;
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
  // Where repairs stage their copies: "repair-staging" in the support folder, else a private
  // folder of this run.
  QString repairStaging() const;
  // Puts a staged copy in place of its song file.
  static FileResult<> writeBack(const QString& copy, const QString& song) { return putInPlace(copy, song); }

  // None when reading fails or outlasts the deadline.
  QCoro::Task<std::optional<StoredTags>> readStoredTags(TrackPtr track, int deadlineMs = 6000) const;

  MediaOpsHooks hooks;

 private:
  QCoro::Task<MediaOpsResult<QSet<TagField>>> writeInTurn(QString path, QString title, TagEdit edit) const;
  QCoro::Task<MediaOpsResult<void>> moveOne(TrackPtr track, QString folder) const;
  TimerSource& timers() const;

  const MediaSourceRegistry& registry_;
  QString supportFolder_;
};

}  // namespace pylo
