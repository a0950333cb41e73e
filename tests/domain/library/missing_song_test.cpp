#include "domain/library/missing_song.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/json/json_writer.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

QString written(const MissingSong& song) { return QString::fromStdString(writeJson(song.toJson())); }

std::optional<MissingSong> read(const char* json) { return MissingSong::fromJson(boost::json::parse(json)); }

TEST(MissingSong, WritesOnlyWhatIsSet) {
  EXPECT_EQ(written(MissingSong{u"T"_s}), uR"({"t":"T"})"_s);
  MissingSong full{u"T"_s, u"A"_s, u"L"_s, 5, u"I"_s, ImportSource::youtube, u"vid"_s, u"u"_s, u"r"_s, 7,
                   CatalogueMatch{9, u"DT"_s}, {u"local|x"_s}};
  EXPECT_EQ(written(full),
            uR"({"t":"T","a":"A","l":"L","d":5,"isrc":"I","src":"youtube","sid":"vid","url":"u","raw":"r","at":7,"dz":{"i":9,"t":"DT"},"c":["local|x"]})"_s);
  const auto back = MissingSong::fromJson(full.toJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(written(*back), written(full));
}

TEST(MissingSong, ReadsLeniently) {
  EXPECT_FALSE(read(R"({"a":"x"})"));
  EXPECT_FALSE(read(R"([1])"));
  const auto song = read(R"({"t":"T","d":215000.9,"src":"nowhere","a":3,"c":["x",1,"y"],"dz":{"t":"no id"}})");
  ASSERT_TRUE(song);
  EXPECT_EQ(song->durationMs, 215000);
  EXPECT_EQ(song->source, ImportSource::file);
  EXPECT_EQ(song->artist, QString());
  EXPECT_EQ(song->candidates, (QStringList{u"x"_s, u"y"_s}));
  EXPECT_FALSE(song->deezer);
}

TEST(MissingSongMap, ReadsOnlyPlaceholders) {
  const auto map = missingSongsFromJson(uR"({"missing:1":{"t":"A"},"other":{"t":"B"},"missing:2":{"t":"C"},"missing:3":4})"_s);
  ASSERT_EQ(map.size(), 2);
  EXPECT_EQ(map[1].first, u"missing:2"_s);
  EXPECT_TRUE(missingSongsFromJson(u"{bad"_s).isEmpty());
  EXPECT_TRUE(missingSongsFromJson(std::nullopt).isEmpty());
  EXPECT_EQ(missingSongsForBackup(u"{bad"_s), u"{bad"_s);
  EXPECT_EQ(missingSongsForBackup(uR"({"missing:1":{"t":"A","src":"youtube","sid":"v","d":3}})"_s),
            uR"({"missing:1":{"t":"A","src":"youtube"}})"_s);
}

TEST(MissingSongMap, VideoDataRefreshAndExpiry) {
  const qint64 now = 100 * dayMs;
  MissingSong recent{u"R"_s};
  recent.source = ImportSource::youtube;
  recent.sourceId = u"v1"_s;
  recent.at = now - 26 * dayMs;
  MissingSong old = recent;
  old.at = now - 31 * dayMs;
  MissingSong undated = recent;
  undated.at.reset();
  MissingSong catalogue = old;
  catalogue.source = ImportSource::deezer;
  const MissingSongMap map{{u"missing:r"_s, recent}, {u"missing:o"_s, old}, {u"missing:u"_s, undated},
                           {u"missing:c"_s, catalogue}};
  EXPECT_EQ(youtubeDueForRefresh(map, now), (QStringList{u"missing:u"_s, u"missing:o"_s, u"missing:r"_s}));
  const auto expired = expireYoutubeData(map, now);
  ASSERT_EQ(expired.size(), 2);
  EXPECT_EQ(expired[0].first, u"missing:o"_s);
  EXPECT_TRUE(expired[0].second.sourceId.isEmpty());
  EXPECT_EQ(expired[0].second.at, old.at);
  EXPECT_TRUE(youtubeDueForRefresh({expired[0]}, now).isEmpty());
  EXPECT_EQ(withoutYoutubeData(catalogue).sourceId, u"v1"_s);
}

TEST(MissingSongIds, AreRandomAndWellFormed) {
  const QString a = newMissingId();
  const QString b = newMissingId();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), 40);
  EXPECT_TRUE(isMissingId(a));
  EXPECT_FALSE(isMissingId(u"local|x"_s));
  EXPECT_EQ(a.mid(8), a.mid(8).toLower());
}

}  // namespace
}  // namespace pylo
