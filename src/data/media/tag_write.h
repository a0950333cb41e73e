#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "core/expected.h"
#include "data/library/stored_tags.h"
#include "data/media/media_ops.h"

namespace TagLib {
class File;
}

// Blocking steps of a tag write: what the file is to hold, the write into a private copy that
// replaces the file only when whole, and the read-back. They run in workers on copied inputs.
namespace pylo::tagwrite {

// The value each field of the edit is to hold, numbers as decimal text. A blank title never
// counts; other blank texts count only when the edit clears with them.
QMap<TagField, QString> wantedOf(const TagEdit& edit);

// Applies the edit to an opened file, leaving alone the fields of `keepExisting` that the
// file already holds; gives those.
QSet<TagField> applyEdit(TagLib::File& file, const TagEdit& edit, const QMap<TagField, QString>& wanted);

enum class WriteFailure {
  fileGone,    // nothing at the path any more
  damaged,     // TagLib cannot parse the file's tags
  refused,     // TagLib would not write the tags back
  fileSystem,  // the copy, its flush or the rename failed
};

struct WriteProblem {
  WriteFailure kind = WriteFailure::fileSystem;
  QString message;
};

// Copies the file beside itself under a private name, writes the edit into the copy, flushes
// it and renames it over the file (the target of a link, when the path is one); a failed copy
// goes again and the file stays as it was. Gives the fields kept.
Expected<QSet<TagField>, WriteProblem> writeIntoCopy(const QString& path, const TagEdit& edit,
                                                     const QMap<TagField, QString>& wanted);

// Whether the file's leading ID3v2 block claims the whole file or more: damaged tags.
bool claimsWholeFile(const QString& path);
// An MP3 whose tags are damaged gets one new ID3v2.4 tag with the edit and what the old one
// held, in place of every leading block, in front of the audio (found by its frames); the file
// is written through a private copy as any other write.
Expected<QSet<TagField>, WriteProblem> rebuildDamagedMp3(const QString& path, const TagEdit& edit,
                                                         const QMap<TagField, QString>& wanted);

using StoredTagsReader = std::function<Expected<StoredTags, TagReadError>(const QString& path)>;

struct ReadBack {
  std::optional<QString> problem;  // the read error, or empty when a title, artist or album differs
  std::optional<StoredTags> stored;
};

// Reads the file again and compares title, artist and album with what was to be written.
ReadBack readBack(const QString& path, const QMap<TagField, QString>& toConfirm, const StoredTagsReader& reader);

// How the stored tags show a field: texts as read, year and track number as decimal text or,
// without a number, their raw text.
QString storedValue(const StoredTags& tags, TagField field);

}  // namespace pylo::tagwrite
