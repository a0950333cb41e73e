#include "ui/kit/song_look.h"

namespace pylo {

SongLook songLook(const std::optional<QString>& currentId, bool songPlaying, const QString& songId) {
  const bool current = currentId && *currentId == songId;
  return {current, current && songPlaying};
}

}  // namespace pylo
