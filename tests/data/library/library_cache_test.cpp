#include "data/library/library_cache.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "domain/library/song_view.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackList songs(int count) {
  TrackList out;
  for (int i = 0; i < count; ++i) {
    Track t;
    t.id = u"local|/m/%1.flac"_s.arg(i);
    t.sourceId = u"local"_s;
    t.ref = u"/m/%1.flac"_s.arg(i);
    t.title = i % 7 ? u"Song \"%1\"\n"_s.arg(i) : u"Lied ü %1"_s.arg(i);
    t.artist = u"Artist %1"_s.arg(i % 13);
    t.album = u"Album"_s;
    t.durationMs = 1000 + i;
    if (i % 3) t.year = 1990 + i % 30;
    t.added = 1700000000000 + i;
    t.tagged = i % 2;
    out.append(makeTrack(std::move(t)));
  }
  return out;
}

// The file as one JSON document printed whole: the form stored caches have.
QByteArray printedWhole(const TrackList& tracks, const QMap<QString, QString>& marked) {
  boost::json::object root;
  root["v"] = libraryCacheVersion;
  boost::json::array rows;
  for (const TrackPtr& track : tracks) rows.emplace_back(track->toJson());
  root["tracks"] = std::move(rows);
  if (!marked.isEmpty()) {
    boost::json::object map;
    for (auto it = marked.cbegin(); it != marked.cend(); ++it) map[toJsonString(it.key())] = toJsonString(it.value());
    root["marked"] = std::move(map);
  }
  return writeJsonBytes(root);
}

struct CacheCase {
  const char* name;
  int songs;
  bool marked;
};

class LibraryCacheText : public testing::TestWithParam<CacheCase> {};

TEST_P(LibraryCacheText, IsTheWholeDocumentByteForByteAndReadsBack) {
  const TrackList tracks = songs(GetParam().songs);
  QMap<QString, QString> marked;
  if (GetParam().marked) marked = {{u"/m/a"_s, u"audiobook"_s}, {u"/m/b"_s, u"podcast"_s}};
  const QByteArray text = encodeLibraryCache(tracks, marked);
  EXPECT_EQ(text, printedWhole(tracks, marked));
  const CacheRead read = decodeLibraryCache(text);
  ASSERT_TRUE(read.tracks.has_value());
  ASSERT_EQ(read.tracks->size(), tracks.size());
  for (qsizetype i = 0; i < tracks.size(); ++i) EXPECT_EQ(read.tracks->at(i)->toJson(), tracks[i]->toJson());
  EXPECT_EQ(read.marked, marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryCacheText,
                         testing::Values(CacheCase{"empty", 0, false}, CacheCase{"one", 1, true},
                                         CacheCase{"one_slice_exactly", 2000, false},
                                         CacheCase{"several_slices_and_a_rest", 4501, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LibraryCacheMemory, SongsReadBackShareTheirRepeatedTextsAndKeys) {
  const CacheRead read = decodeLibraryCache(encodeLibraryCache(songs(30), {}));
  ASSERT_TRUE(read.tracks.has_value());
  const Track& first = *read.tracks->at(1);
  const Track& same = *read.tracks->at(14);  // the same artist, 13 songs on
  ASSERT_EQ(first.artist, same.artist);
  EXPECT_EQ(first.artist.constData(), same.artist.constData());
  EXPECT_EQ(first.album.constData(), same.album.constData());
  EXPECT_EQ(first.sourceId.constData(), same.sourceId.constData());
  const SongKeyIndex keys = SongKeyIndex::of(*read.tracks);
  ASSERT_NE(keys.find(first), nullptr);
  ASSERT_NE(keys.find(same), nullptr);
  EXPECT_EQ(keys.find(first)->artist, u"artist 1"_s);
  EXPECT_EQ(keys.find(first)->artist.constData(), keys.find(same)->artist.constData());
}

}  // namespace
}  // namespace pylo
