#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/games/beat_grid.h"
#include "domain/library/track.h"

namespace pylo {

// The half minute of a song that tap the beat analyses and plays: from 30% of the song on;
// none for a song under a minute.
struct BeatSpan {
  qint64 start = 0;
  qint64 end = 0;
  bool operator==(const BeatSpan&) const = default;
};
std::optional<BeatSpan> tapBeatWindow(const Track& track);

using BeatGrids = QHash<QString, BeatGridEntry>;

// Where analysed songs and the song under analysis are kept.
class BeatGridStore {
 public:
  virtual ~BeatGridStore() = default;
  virtual QCoro::Task<BeatGrids> load() = 0;
  // Completes once the file is written.
  virtual QCoro::Task<> put(QString songId, BeatGridEntry entry) = 0;
  // Marks the song being analysed (none clears the mark), so that a song whose analysis
  // brought the program down is tried once more and then given up.
  virtual QCoro::Task<> decoding(std::optional<QString> songId, qint64 durationMs = 0) = 0;
};

// "grids.json" in the "tap_the_beat" folder of the support folder, replaced whole on every
// write; writes follow each other in the order they were asked.
class FileBeatGridStore final : public BeatGridStore {
 public:
  explicit FileBeatGridStore(QString supportFolder);

  QString path() const { return path_; }
  QCoro::Task<BeatGrids> load() override;
  QCoro::Task<> put(QString songId, BeatGridEntry entry) override;
  QCoro::Task<> decoding(std::optional<QString> songId, qint64 durationMs = 0) override;

  QSet<QString> suspects() const { return suspects_; }

 private:
  QCoro::Task<> save();
  QByteArray document() const;

  QString path_;
  std::optional<BeatGrids> cache_;
  std::optional<std::pair<QString, qint64>> decoding_;
  QSet<QString> suspects_;
};

enum class BeatAnalysisFailure {
  notThere,     // the song's file is gone
  unreadable,   // its sound could not be decoded
};

struct BeatAnalysisError {
  BeatAnalysisFailure kind = BeatAnalysisFailure::unreadable;
  QString message;
};

// Reads the loudness of a song's span from its file and finds its grid on a worker. None
// for a song without a span or without a steady beat; a file that is gone or cannot be
// decoded is an error, so the song is tried again in a later run.
QCoro::Task<Expected<std::optional<BeatGrid>, BeatAnalysisError>> analyseBeat(TrackPtr track);

}  // namespace pylo
