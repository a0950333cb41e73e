// The per-song stores on a 100,000-song library: loading each one from its stored value and
// one change written back (the whole value is written as one text).
#include <benchmark/benchmark.h>

#include "core/storage/preferences.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/marks_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/tags_controller.h"
#include "state/library/track_memory.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kSongs = 100000;

QString trackId(int i) { return u"local|/music/artist %1/album/track %2.flac"_s.arg(i / 12).arg(i); }

TrackList driveSongs(int count) {
  TrackList tracks;
  tracks.reserve(count);
  for (int i = 0; i < count; ++i) {
    Track t;
    t.id = u"drive|file%1"_s.arg(i);
    t.sourceId = u"drive"_s;
    t.ref = u"file%1"_s.arg(i);
    t.title = u"Song %1"_s.arg(i);
    t.artist = u"Artist %1"_s.arg(i / 12);
    t.album = u"Album %1"_s.arg(i / 12);
    t.durationMs = 180000 + i;
    t.artUrl = u"drive-art:cover%1"_s.arg(i / 12);
    tracks << makeTrack(std::move(t));
  }
  return tracks;
}

// Fills a store through its controller once; the benchmark then times a fresh load.
void fillTrackMarks(Preferences& prefs) {
  MarksController marks(prefs);
  for (int i = 0; i < kSongs; ++i) marks.noteResume(trackId(i), 60000 + i);
  marks.flush();
}

void BM_TrackMarksLoad(benchmark::State& state) {
  Preferences prefs;
  fillTrackMarks(prefs);
  for (auto _ : state) {
    MarksController marks(prefs);
    benchmark::DoNotOptimize(marks.forTrack(trackId(7)));
  }
}
BENCHMARK(BM_TrackMarksLoad)->Unit(benchmark::kMillisecond);

void BM_TrackMarksWrite(benchmark::State& state) {
  Preferences prefs;
  fillTrackMarks(prefs);
  MarksController marks(prefs);
  qint64 ms = 0;
  for (auto _ : state) {
    ms += 10000;
    marks.noteResume(trackId(7), ms);
    marks.flush();
  }
}
BENCHMARK(BM_TrackMarksWrite)->Unit(benchmark::kMillisecond);

void fillSongMarks(Preferences& prefs) {
  SongMarksStore store(prefs);
  OrderedMap<SongMark> marks;
  for (int i = 0; i < kSongs; ++i) marks.set(trackId(i), SongMark{i % 11, i % 5 == 0 ? u"note"_s : QString(), i % 50 == 0});
  store.save(marks);
}

void BM_SongMarksLoad(benchmark::State& state) {
  Preferences prefs;
  fillSongMarks(prefs);
  SongMarksStore store(prefs);
  for (auto _ : state) {
    SongMarksController marks(store);
    benchmark::DoNotOptimize(marks.starsFor(trackId(7)));
  }
}
BENCHMARK(BM_SongMarksLoad)->Unit(benchmark::kMillisecond);

void BM_SongMarksWrite(benchmark::State& state) {
  Preferences prefs;
  fillSongMarks(prefs);
  SongMarksStore store(prefs);
  SongMarksController marks(store);
  for (auto _ : state) marks.setStars(trackId(7), 6);
}
BENCHMARK(BM_SongMarksWrite)->Unit(benchmark::kMillisecond);

void fillArtistMarks(Preferences& prefs) {
  ArtistMarksStore store(prefs);
  OrderedMap<ArtistMark> marks;
  for (int i = 0; i < kSongs; ++i) marks.set(u"Artist %1"_s.arg(i), ArtistMark{i % 2 == 0, i % 11});
  store.save(marks);
}

void BM_ArtistMarksLoad(benchmark::State& state) {
  Preferences prefs;
  fillArtistMarks(prefs);
  ArtistMarksStore store(prefs);
  for (auto _ : state) {
    ArtistMarksController marks(store);
    benchmark::DoNotOptimize(marks.isLiked(u"Artist 7"_s));
  }
}
BENCHMARK(BM_ArtistMarksLoad)->Unit(benchmark::kMillisecond);

void BM_ArtistMarksWrite(benchmark::State& state) {
  Preferences prefs;
  fillArtistMarks(prefs);
  ArtistMarksStore store(prefs);
  ArtistMarksController marks(store);
  for (auto _ : state) marks.toggleLike(u"Artist 7"_s);
}
BENCHMARK(BM_ArtistMarksWrite)->Unit(benchmark::kMillisecond);

void BM_FavoritesLoad(benchmark::State& state) {
  Preferences prefs;
  FavoritesStore store(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController(store).addAll(driveSongs(kSongs));
  for (auto _ : state) {
    FavoritesController liked(store);
    benchmark::DoNotOptimize(liked.count());
  }
}
BENCHMARK(BM_FavoritesLoad)->Unit(benchmark::kMillisecond);

void BM_FavoritesWrite(benchmark::State& state) {
  Preferences prefs;
  FavoritesStore store(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController liked(store);
  const TrackList songs = driveSongs(kSongs + 1);
  liked.addAll(songs.mid(0, kSongs));
  const TrackPtr extra = songs.last();
  for (auto _ : state) liked.toggle(extra->id, *extra);
}
BENCHMARK(BM_FavoritesWrite)->Unit(benchmark::kMillisecond);

void fillTags(Preferences& prefs) {
  TagsStore store(prefs);
  OrderedMap<QStringList> tags;
  for (int i = 0; i < kSongs; ++i) tags.set(trackId(i), {u"Rock"_s, u"Chill %1"_s.arg(i % 20)});
  store.save({}, tags);
}

void BM_TagsLoad(benchmark::State& state) {
  Preferences prefs;
  fillTags(prefs);
  TagsStore store(prefs);
  for (auto _ : state) {
    TagsController tags(store);
    benchmark::DoNotOptimize(tags.tagsOf(trackId(7)));
  }
}
BENCHMARK(BM_TagsLoad)->Unit(benchmark::kMillisecond);

void BM_TagsWrite(benchmark::State& state) {
  Preferences prefs;
  fillTags(prefs);
  TagsStore store(prefs);
  TagsController tags(store);
  for (auto _ : state) tags.toggleTag(trackId(7), u"Jazz"_s);
}
BENCHMARK(BM_TagsWrite)->Unit(benchmark::kMillisecond);

// Every song in use (liked), so none is evicted.
void BM_TrackMemoryLoad(benchmark::State& state) {
  Preferences prefs;
  TrackMemoryStore store(prefs);
  {
    TrackMemory memory(store);
    const TrackList songs = driveSongs(kSongs);
    QSet<QString> ids;
    for (const TrackPtr& t : songs) ids.insert(t->id);
    memory.inUse = [ids] { return ids; };
    memory.rememberAll(songs);
  }
  for (auto _ : state) {
    TrackMemory memory(store);
    benchmark::DoNotOptimize(memory.size());
  }
}
BENCHMARK(BM_TrackMemoryLoad)->Unit(benchmark::kMillisecond);

void BM_TrackMemoryWrite(benchmark::State& state) {
  Preferences prefs;
  TrackMemoryStore store(prefs);
  TrackMemory memory(store);
  const TrackList songs = driveSongs(kSongs + 1);
  QSet<QString> ids;
  for (const TrackPtr& t : songs) ids.insert(t->id);
  memory.inUse = [ids] { return ids; };
  memory.rememberAll(songs.mid(0, kSongs));
  memory.flush();
  int round = 0;
  for (auto _ : state) {
    Track changed = *songs.last();
    changed.title = u"Title %1"_s.arg(++round);
    memory.remember(makeTrack(std::move(changed)));
    memory.flush();
  }
}
BENCHMARK(BM_TrackMemoryWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pylo
