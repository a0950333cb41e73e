#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/workers.h"
#include "data/library/audio_file_discovery.h"

namespace pylo {

// One file's reading.
struct ParsedTrack {
  QString path;
  qint64 modified = 0;
  QString title;
  QString artist;
  QString albumArtist;
  QString composer;
  QString genre;
  QString language;
  QString isrc;
  QString album;
  qint64 durationMs = 0;
  std::optional<int> year;
  std::optional<int> trackNumber;
  bool tagged = false;
  std::optional<QString> artPath;
};

// Saves each distinct cover picture once per job as "<folder>/<md5>.img".
class CoverSaver {
 public:
  explicit CoverSaver(QString folder) : folder_(std::move(folder)) {}
  std::optional<QString> save(const QByteArray& picture);

 private:
  QString folder_;
  QHash<QByteArray, std::optional<QString>> saved_;
};

// Reads one file; a file TagLib cannot read gives the result without tags.
ParsedTrack parseOne(const DiscoveredAudio& file, CoverSaver& covers);
// The result of a file without tags: titled by its file name.
ParsedTrack untaggedTrack(const DiscoveredAudio& file);
// The body of one job, run inside a worker.
QList<ParsedTrack> parseFiles(const QList<DiscoveredAudio>& files, const QString& coverFolder);

QString fileNameWithoutExtension(const QString& path);

struct TagReadOptions {
  int jobSize = 40;
  std::chrono::milliseconds jobDeadline{90'000};
  std::chrono::milliseconds fileDeadline{30'000};
  // Jobs in flight at once; results still arrive in input order.
  int parallel = 0;  // jobs at a time; 0: two per core
  // Reads one file; empty: parseOne. Tests put slow or failing readers here.
  std::function<ParsedTrack(const DiscoveredAudio&, CoverSaver&)> readFile;
  // The deadlines' clock; none: the event loop's timers.
  TimerSource* timers = nullptr;
};

using ParseResult = Expected<QList<ParsedTrack>, WorkerError>;

// Each job's results as they come, in input order, before the progress they make.
using ParsedBatch = std::function<void(const QList<ParsedTrack>&)>;

// Reads the files in workers named "library-scan", jobs of `jobSize`; a job that overruns
// is redone one file at a time, and a file that overruns is taken without tags. `progress`
// gets (0, total) first and then the count of results in input order after each job.
QCoro::Task<ParseResult> parseFilesInWorker(QList<DiscoveredAudio> files, QString coverFolder,
                                            std::function<void(int, int)> progress, TagReadOptions options = {},
                                            ParsedBatch batches = {});

}  // namespace pylo
