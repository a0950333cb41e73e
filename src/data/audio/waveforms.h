#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/expected.h"
#include "data/audio/decode_guard.h"
#include "domain/library/track.h"

namespace pylo {

// Small waveforms of local songs: 240 bar heights of one byte, the loudest 255. Kept in memory
// (the 48 used last) and as one file per song in the cache's "waveforms" folder; decoded one
// song at a time, the song asked for last first, off the UI thread.
class Waveforms {
 public:
  static constexpr int bars = 240;
  static constexpr int memoryEntries = 48;
  static constexpr qint64 longestMs = 1'800'000;
  static constexpr int waitersKept = 2;
  static constexpr int sweepAbove = 4000;
  static constexpr int sweepKeep = 3000;

  // What the store reaches outside: the decoder (readings of the whole file, off the UI
  // thread), the cache folder (none: nothing is kept on disk) and whether a file opens.
  struct Ops {
    std::function<QCoro::Task<Expected<std::vector<float>, QString>>(const QString& path, int count)> decode;
    std::function<std::optional<QString>()> cacheFolder;
    std::function<bool(const QString& path)> canOpen;
  };

  explicit Waveforms(Ops ops);
  // The process's store over FFmpeg and "$XDG_CACHE_HOME/org.pylo.Pylo/waveforms".
  static Waveforms& instance();
  static Ops defaultOps();

  static bool readable(const TrackPtr& track);
  // The shape in memory, without touching the order; none when absent or empty.
  std::optional<QByteArray> peek(const TrackPtr& track) const;
  QCoro::Task<std::optional<QByteArray>> load(TrackPtr track);
  static QByteArray shapeOf(const std::vector<float>& readings);

  // The cache file of a track id.
  static QString fileNameFor(const QString& trackId);

 private:
  QCoro::Task<std::optional<QByteArray>> read(TrackPtr track);
  QCoro::Task<bool> turn();
  void done();
  void remember(const QString& id, const QByteArray& shape);
  std::optional<QByteArray> readCache(const QString& folder, const QString& id, const FileStamp& stamp) const;
  void writeCache(const QString& folder, const QString& id, const FileStamp& stamp, const QByteArray& shape);

  Ops ops_;
  QList<std::pair<QString, QByteArray>> memory_;  // least recent first
  QHash<QString, Completion<std::optional<QByteArray>>> pending_;
  bool busy_ = false;
  std::deque<Completion<bool>> waiters_;
  bool swept_ = false;
  bool guardOpen_ = false;
  DecodeGuard guard_;
};

// Deletes the oldest ".wave" files of the folder when there are more than `above`, keeping the
// newest `keep`. Blocking.
void sweepWaveFolder(const QString& folder, int above, int keep);

}  // namespace pylo
