#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/media/media_ops.h"
#include "ui/actions/tag_edit_rules.h"

namespace pylo {

// What the tag and cover edits reach outside themselves: the file service, the sheets and
// dialogs, the re-read of the library and the queue. The actions fill it from their scope;
// tests give their own.
struct TagEditPorts {
  // Whether the screen that started the edit is still shown.
  std::function<bool()> shown;
  std::function<bool(const Track&)> canEdit;
  FieldSupport fieldSupported;
  // The file's stored tags within the sheet's deadline; none on a failure or time-out.
  std::function<QCoro::Task<std::optional<StoredTags>>(TrackPtr)> readStoredTags;
  // The edit sheet: the texts in field order, untrimmed, on save; none when left.
  std::function<QCoro::Task<std::optional<QStringList>>(EditForm)> showEditSheet;
  // Whether the files may be changed; a refusal is told by the port.
  std::function<QCoro::Task<bool>(TrackList)> writeAllowed;
  std::function<QCoro::Task<MediaOpsResult<QSet<TagField>>>(TrackPtr, TagEdit)> writeTags;
  // The library and the queue read the songs again.
  std::function<QCoro::Task<>(TrackList)> reread;
  // Runs a write and shows its failure in an error dialog titled `title`, naming the song
  // when `songs` holds one; the operation's answer, false after a failure.
  using Operation = std::function<QCoro::Task<MediaOpsResult<bool>>()>;
  std::function<QCoro::Task<bool>(QString title, TrackList songs, Operation)> runOk;
  // An error dialog of a title and a message.
  std::function<void(QString title, QString message)> showError;
  // The picture the user chose, scaled and encoded as a cover; none when cancelled.
  std::function<QCoro::Task<std::optional<QByteArray>>()> pickPicture;
  // The square crop sheet over the picture; none when cancelled.
  std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray)> cropSquare;
};

// The single-song edit: the sheet of the song's fields, then the write and the re-read.
QCoro::Task<> editSongInfo(TagEditPorts ports, TrackPtr track);
// The artist and album of many songs; true when the tags were written.
QCoro::Task<bool> editSongsInfo(TagEditPorts ports, TrackList tracks);
// A chosen, square-framed picture written as the song's front cover.
QCoro::Task<> changeSongArtwork(TagEditPorts ports, TrackPtr track);

}  // namespace pylo
