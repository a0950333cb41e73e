// The library on a generated 100,000-song collection: the cache written and read back, a
// rescan that finds nothing changed, and tag reading of 2,000 real small files against a
// bare TagLib loop over the same files on the same cores.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentMap>

#include <qcoro/qcorotask.h>

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include "data/library/library_cache.h"
#include "data/library/local_media_source.h"
#include "data/library/tag_reader.h"

namespace {

using namespace pylo;
using namespace Qt::StringLiterals;

constexpr int kTracks = 100000;
constexpr int kFiles = 2000;

TrackList generatedLibrary() {
  TrackList tracks;
  tracks.reserve(kTracks);
  for (int i = 0; i < kTracks; ++i) {
    Track t;
    const QString path = u"/home/user/Music/Artist %1/Album %2/%3 Song number %4.flac"_s.arg(i % 2000).arg(i % 9000).arg(i % 20).arg(i);
    t.id = u"local|"_s + path;
    t.sourceId = u"local"_s;
    t.ref = path;
    t.title = u"Song number %1"_s.arg(i);
    t.artist = u"Artist %1"_s.arg(i % 2000);
    t.album = u"Album %1"_s.arg(i % 9000);
    if (i % 3 == 0) t.albumArtist = t.artist;
    t.genre = i % 2 ? u"Rock"_s : u"Jazz; Pop"_s;
    t.durationMs = 180000 + i;
    t.year = 1960 + i % 60;
    t.trackNumber = i % 20 + 1;
    t.added = 1700000000000 + i;
    if (i % 4) t.artPath = u"/home/user/.local/share/org.pylo.Pylo/artcache/%1.img"_s.arg(i % 9000, 32, 16, QChar(u'0'));
    tracks.append(makeTrack(std::move(t)));
  }
  return tracks;
}

const TrackList& library() {
  static const TrackList tracks = generatedLibrary();
  return tracks;
}

const QByteArray& cacheText() {
  static const QByteArray text = encodeLibraryCache(library(), {});
  return text;
}

void BM_CacheSave(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"library_cache.json"_s);
  for (auto _ : state) {
    const QByteArray text = encodeLibraryCache(library(), {});
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  state.counters["bytes"] = double(cacheText().size());
}
BENCHMARK(BM_CacheSave)->Unit(benchmark::kMillisecond);

void BM_CacheLoad(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"library_cache.json"_s);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(cacheText());
  file.close();
  for (auto _ : state) {
    CacheRead read = readLibraryCache(path);
    benchmark::DoNotOptimize(read.tracks->size());
  }
}
BENCHMARK(BM_CacheLoad)->Unit(benchmark::kMillisecond);

class FixedDiscovery : public AudioFileDiscovery {
 public:
  Discovery found;
  QCoro::Task<DiscoveryResult> discover() override { co_return DiscoveryResult(Discovery(found)); }
  QCoro::Task<bool> requestAccess() override { co_return true; }
};

void BM_RescanUnchanged(benchmark::State& state) {
  QTemporaryDir dir;
  QFile file(dir.filePath(u"library_cache.json"_s));
  file.open(QIODevice::WriteOnly);
  file.write(cacheText());
  file.close();
  auto discovery = std::make_shared<FixedDiscovery>();
  for (const TrackPtr& t : library()) discovery->found.files.append({t->ref, t->added});
  LocalMediaSource source(discovery, dir.path());
  QCoro::waitFor(source.loadTracks());
  for (auto _ : state) {
    LibraryLoad tracks = QCoro::waitFor(source.rescan());
    benchmark::DoNotOptimize(tracks->size());
  }
}
BENCHMARK(BM_RescanUnchanged)->Unit(benchmark::kMillisecond);

// 2,000 small MP3 and FLAC files with tags, made from two tones copied and tagged.
const QList<DiscoveredAudio>& scanFiles() {
  static QTemporaryDir dir;
  static const QList<DiscoveredAudio> files = [] {
    QList<DiscoveredAudio> out;
    for (const char* ext : {"mp3", "flac"}) {
      const QString tone = dir.filePath(u"tone."_s + QString::fromLatin1(ext));
      QProcess::execute(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                      u"sine=duration=1"_s, tone});
    }
    for (int i = 0; i < kFiles; ++i) {
      const QString ext = i % 2 ? u"flac"_s : u"mp3"_s;
      const QString path = dir.filePath(u"f/%1.%2"_s.arg(i).arg(ext));
      QDir().mkpath(dir.filePath(u"f"_s));
      QFile::copy(dir.filePath(u"tone."_s + ext), path);
      TagLib::FileRef ref(QFile::encodeName(path).constData());
      TagLib::PropertyMap map;
      map.insert("TITLE", TagLib::StringList(TagLib::String(u"Song %1"_s.arg(i).toStdString())));
      map.insert("ARTIST", TagLib::StringList(TagLib::String(u"Artist %1"_s.arg(i % 50).toStdString())));
      map.insert("ALBUM", TagLib::StringList(TagLib::String(u"Album %1"_s.arg(i % 200).toStdString())));
      ref.file()->setProperties(map);
      ref.save();
      out.append({path, i});
    }
    return out;
  }();
  return files;
}

void BM_ScanTagReading(benchmark::State& state) {
  QTemporaryDir covers;
  const QList<DiscoveredAudio>& files = scanFiles();
  for (auto _ : state) {
    ParseResult parsed = QCoro::waitFor(parseFilesInWorker(files, covers.path(), {}));
    benchmark::DoNotOptimize(parsed->size());
  }
  state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_ScanTagReading)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareTagLibLoop(benchmark::State& state) {
  const QList<DiscoveredAudio>& files = scanFiles();
  for (auto _ : state) {
    QtConcurrent::blockingMap(files, [](const DiscoveredAudio& file) {
      TagLib::FileRef ref(QFile::encodeName(file.path).constData());
      if (!ref.isNull() && ref.tag()) benchmark::DoNotOptimize(ref.tag()->title().size());
    });
  }
  state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_BareTagLibLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  cacheText();  // the generated library is made before any timing starts
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
