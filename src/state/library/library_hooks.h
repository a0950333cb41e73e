#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/song_view.h"
#include "domain/library/track.h"

namespace pylo {

// Answers from other controllers that the library's parts read, filled by the wiring; absent
// ones answer nothing.
struct LibraryHooks {
  std::function<bool(const Track&)> inCloud;
  std::function<bool(const QString& id)> playable;
  std::function<std::optional<int>(const QString& id)> starsFor;
  std::function<QString(const QString& id)> noteFor;
  std::function<std::optional<QSet<QString>>(const QString& query)> lyricIds;
  std::function<int(const QString& id)> skipsFor;
  std::function<QStringList(const QString& id)> tagsOf;
  std::function<QCoro::Task<bool>()> changedSinceLastScan;
  std::function<qint64()> nowMs;

  qint64 now() const { return nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch(); }

  // What sorting and filtering read about a song, over the visible songs' keys.
  SongFacts facts(const SongKeyIndex* keys) const {
    SongFacts f;
    f.tagsOf = tagsOf;
    f.inCloud = inCloud;
    f.starsFor = starsFor;
    f.skipsFor = skipsFor;
    f.keys = keys;
    return f;
  }
};

}  // namespace pylo
