#include "data/library/dropped_music.h"

#include <QFileInfo>

namespace pylo {

using namespace Qt::StringLiterals;

QString droppedExtension(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot < 0 ? QString() : path.mid(dot).toLower();
}

bool isDroppedAudio(const QString& path) {
  static const QStringList audio{u".mp3"_s,  u".m4a"_s, u".mp4"_s, u".aac"_s, u".flac"_s, u".wav"_s,
                                 u".ogg"_s,  u".opus"_s, u".ape"_s, u".aiff"_s, u".aif"_s};
  return audio.contains(droppedExtension(path));
}

QString droppedParentOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return cut <= 0 ? QString() : path.left(cut);
}

DroppedMusic resolveDrop(const QStringList& paths) {
  DroppedMusic drop;
  for (const QString& path : paths) {
    if (QFileInfo(path).isDir()) {
      if (!drop.folders.contains(path)) drop.folders.append(path);
      continue;
    }
    if (!isDroppedAudio(path)) {
      ++drop.skipped;
      continue;
    }
    drop.files.append(path);
    const QString parent = droppedParentOf(path);
    if (!parent.isEmpty() && !drop.parents.contains(parent)) drop.parents.append(parent);
  }
  return drop;
}

}  // namespace pylo
