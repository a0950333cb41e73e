// Loading the listening log of a heavy listener: five years of month files, every day with
// 100 plays of a few dozen songs, the plays and sessions kept up to their caps.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "data/listening/listen_json.h"
#include "data/listening/listen_log.h"
#include "domain/listening/listen_recording.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kYears = 5;
constexpr int kPlaysPerDay = 100;
constexpr int kSongsPerDay = 36;
constexpr int kLibrarySongs = 6000;
constexpr qint64 kSongMs = 200000;

QString songId(int i) { return u"local:/music/artist %1/album/track %2.flac"_s.arg(i / 12).arg(i); }

// The log as a whole run of recording would leave it, built by the same edits.
ListenLogData heavyListener() {
  ListenLogData log;
  ListenDirt dirt;
  const QDate first(2020, 1, 1);
  const QDate end = first.addYears(kYears);
  int day = 0;
  for (QDate date = first; date < end; date = date.addDays(1), ++day) {
    qint64 at = QDateTime(date, QTime(8, 0)).toMSecsSinceEpoch();
    for (int play = 0; play < kPlaysPerDay; ++play) {
      const int song = (day * 7 + (play % kSongsPerDay) * 131) % kLibrarySongs;
      at += kSongMs;
      listen_edits::recordPlaytime(log, songId(song), kSongMs, at, kSongMs, dirt);
      listen_edits::recordTrackEnd(log, play % 9 != 0, at, play % 18 == 0, songId(song), dirt);
      // A pause after every tenth song starts a new session.
      if (play % 10 == 9) at += 10 * 60000;
    }
  }
  return log;
}

// The month files of that log in a folder of their own.
class HistoryOnDisk {
 public:
  HistoryOnDisk() {
    const ListenLogData log = heavyListener();
    const QSet<QString> named = listen_edits::monthsOf(log);
    QStringList months(named.begin(), named.end());
    std::sort(months.begin(), months.end());
    const QList<boost::json::object> files = listenMonthFiles(log, months);
    QDir().mkpath(folder_.filePath(u"listen_log"_s));
    for (qsizetype i = 0; i < months.size(); ++i) {
      QFile file(folder_.filePath(u"listen_log/"_s + months[i] + u".json"_s));
      file.open(QIODevice::WriteOnly);
      const QByteArray text = writeJsonBytes(files[i]);
      bytes_ += text.size();
      file.write(text);
    }
    months_ = months.size();
  }
  QString path() const { return folder_.path(); }
  qint64 bytes() const { return bytes_; }
  qsizetype months() const { return months_; }

 private:
  QTemporaryDir folder_;
  qint64 bytes_ = 0;
  qsizetype months_ = 0;
};

void BM_ListenLogLoad(benchmark::State& state) {
  static const HistoryOnDisk history;
  const QString root = history.path();
  FileAppStorage storage([root]() -> QCoro::Task<QString> { co_return root; });
  for (auto _ : state) {
    ListenLog log(storage);
    QCoro::waitFor(log.load());
    benchmark::DoNotOptimize(log.data().days.size());
  }
  state.counters["months"] = double(history.months());
  state.counters["MB"] = double(history.bytes()) / 1e6;
}
BENCHMARK(BM_ListenLogLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pylo
