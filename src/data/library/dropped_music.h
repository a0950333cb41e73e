#pragma once

#include <QStringList>


namespace pylo {

// Files and folders dropped on the window, sorted: folders (existing directories, each once,
// in drop order), audio files (repeats kept), their distinct parent folders, and how many
// dropped items were neither.
struct DroppedMusic {
  QStringList folders;
  QStringList files;
  QStringList parents;
  int skipped = 0;

  bool isEmpty() const { return folders.isEmpty() && files.isEmpty(); }
};

// The text from the last "." of the whole path, lower-cased; empty without a ".".
QString droppedExtension(const QString& path);
bool isDroppedAudio(const QString& path);
// The text before the last "/" or "\"; empty when there is none or it is the first character.
QString droppedParentOf(const QString& path);

// Looks at each path on the file system.
DroppedMusic resolveDrop(const QStringList& paths);

}  // namespace pylo
