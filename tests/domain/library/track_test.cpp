#include "domain/library/track.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/json/json_writer.h"
#include "core/text/app_words.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

json::object parseObject(std::string_view text) { return json::parse(text).as_object(); }

Track fullTrack() {
  Track t;
  t.id = u"local|/m/a.mp3"_s;
  t.sourceId = u"local"_s;
  t.ref = u"/m/a.mp3"_s;
  t.title = u"Título"_s;
  t.artist = u"Artist"_s;
  t.albumArtist = u"Album Artist"_s;
  t.composer = u"Comp"_s;
  t.album = u"Album"_s;
  t.genre = u"Rock; Pop"_s;
  t.language = u"es"_s;
  t.isrc = u"USRC17607839"_s;
  t.durationMs = 183456;
  t.year = 0;
  t.trackNumber = 7;
  t.added = -1500;
  t.artPath = u"/a/artcache/x.img"_s;
  t.artUrl = u"https://example.invalid/c.jpg"_s;
  t.ta = 0xFF112233;
  t.tb = 0xFF445566;
  t.tagged = false;
  return t;
}

TEST(TrackJson, MinimalTrackWritesNineKeysInOrder) {
  Track t;
  t.id = u"local|/x"_s;
  t.sourceId = u"local"_s;
  t.ref = u"/x"_s;
  t.title = u"X"_s;
  EXPECT_EQ(writeJson(t.toJson()),
            R"({"id":"local|/x","src":"local","ref":"/x","title":"X","artist":"","album":"","dur":0,"added":0,"tagged":true})");
}

TEST(TrackJson, FullTrackWritesEveryKeyInOrder) {
  EXPECT_EQ(writeJson(fullTrack().toJson()),
            R"({"id":"local|/m/a.mp3","src":"local","ref":"/m/a.mp3","title":"Título","artist":"Artist",)"
            R"("aartist":"Album Artist","comp":"Comp","album":"Album","genre":"Rock; Pop","lang":"es",)"
            R"("isrc":"USRC17607839","dur":183456,"year":0,"no":7,"added":-1500,"art":"/a/artcache/x.img",)"
            R"("ta":4279312947,"tb":4282668390,"tagged":false})");
}

TEST(TrackJson, RoundTripKeepsEveryFieldButTheCoverAddress) {
  const Track before = fullTrack();
  const auto after = Track::fromJson(before.toJson());
  ASSERT_TRUE(after);
  EXPECT_EQ(writeJson(after->toJson()), writeJson(before.toJson()));
  EXPECT_EQ(after->added, before.added);
  EXPECT_EQ(after->year, 0);
  EXPECT_FALSE(after->artUrl);
}

TEST(TrackJson, MissingKeysTakeTheirDefaults) {
  const auto t = Track::fromJson(parseObject(R"({"id":"i","ref":"r","title":"t"})"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->sourceId, u"local"_s);
  EXPECT_TRUE(t->tagged);
  EXPECT_EQ(t->artist, QString());
  EXPECT_EQ(t->durationMs, 0);
  EXPECT_EQ(t->added, 0);
  EXPECT_EQ(t->addedAt().toMSecsSinceEpoch(), 0);
  EXPECT_EQ(t->addedAt().timeSpec(), Qt::LocalTime);
  EXPECT_FALSE(t->year);
  EXPECT_FALSE(t->artPath);
}

TEST(TrackJson, NumbersAreTruncated) {
  const auto t = Track::fromJson(parseObject(R"({"id":"i","ref":"r","title":"t","dur":1234.9,"year":1999.7,"added":5.5})"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->durationMs, 1234);
  EXPECT_EQ(t->year, 1999);
  EXPECT_EQ(t->added, 5);
}

TEST(TrackJson, IsrcOfAnotherKindReadsAsEmpty) {
  const auto t = Track::fromJson(parseObject(R"({"id":"i","ref":"r","title":"t","isrc":12345})"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->isrc, QString());
}

struct BadRow {
  const char* json;
  const char* key;
};

class TrackJsonRejects : public ::testing::TestWithParam<BadRow> {};

TEST_P(TrackJsonRejects, WrongKindFailsTheReadNamingTheKey) {
  const auto t = Track::fromJson(parseObject(GetParam().json));
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().kind, StoredValueError::Kind::Type);
  EXPECT_EQ(t.error().message, QString::fromUtf8(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrackJsonRejects,
    ::testing::Values(BadRow{R"({"ref":"r","title":"t"})", "id"}, BadRow{R"({"id":"i","title":"t"})", "ref"},
                      BadRow{R"({"id":"i","ref":"r","title":3})", "title"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","artist":5})", "artist"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","src":null})", "src"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","dur":"12"})", "dur"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","no":[1]})", "no"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","art":1})", "art"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","tagged":1})", "tagged"},
                      BadRow{R"({"id":"i","ref":"r","title":"t","ta":"x"})", "ta"}));

TEST(TrackCopy, CopyWithReplacesOnlyTheGivenFields) {
  const Track before = fullTrack();
  const Track after = before.copyWith({.genre = u"Jazz"_s});
  EXPECT_EQ(after.genre, u"Jazz"_s);
  EXPECT_EQ(after.albumArtist, before.albumArtist);
  EXPECT_EQ(after.artUrl, before.artUrl);
  EXPECT_EQ(after.ta, before.ta);
  EXPECT_EQ(after.tb, before.tb);
  EXPECT_EQ(after.tagged, before.tagged);
  const Track all = before.copyWith({u"AA"_s, u"/p"_s, u"G"_s, u"fr"_s});
  EXPECT_EQ(all.albumArtist, u"AA"_s);
  EXPECT_EQ(all.artPath, u"/p"_s);
  EXPECT_EQ(all.language, u"fr"_s);
}

struct KeyCase {
  QString key;
  ArtGradient pair;
};

class ArtGradientKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ArtGradientKeys, KeyPicksTheTableEntry) { EXPECT_EQ(ArtGradients::forKey(GetParam().key), GetParam().pair); }

INSTANTIATE_TEST_SUITE_P(Keys, ArtGradientKeys,
                         ::testing::Values(KeyCase{QString(), ArtGradients::grey},
                                           KeyCase{u"a"_s, {0xFFB47F50u, 0xFF70403Fu}},
                                           KeyCase{u"abc"_s, {0xFF466B8Eu, 0xFF3D3556u}}));

TEST(ArtGradient, LongKeysWrapWithoutOverflow) {
  const QString key(5000, u'\uFFFF');
  const ArtGradient pair = ArtGradients::forKey(key);
  EXPECT_NE(pair, ArtGradients::grey);
}

TEST(TrackGradient, RulesInOrder) {
  Track t;
  t.title = u"c"_s;
  t.artist = u"ab"_s;
  EXPECT_EQ(t.gradient(), ArtGradients::forKey(u"abc"_s));
  t.album = u"Al"_s;
  EXPECT_EQ(t.gradient(), ArtGradients::forKey(t.albumKey()));
  t.ta = 0xFF010203;
  EXPECT_EQ(t.gradient(), ArtGradients::forKey(t.albumKey())) << "ta alone is not used";
  t.tagged = false;
  EXPECT_EQ(t.gradient(), ArtGradients::grey) << "untagged tracks are grey even with an album";
  t.tb = 0xFF040506;
  EXPECT_EQ(t.gradient(), (ArtGradient{0xFF010203u, 0xFF040506u}));
}

TEST(TrackGetters, AlbumKeyJoinsAlbumAndArtistWithNul) {
  Track t;
  t.artist = u"B"_s;
  EXPECT_EQ(t.albumKey(), QString());
  t.album = u"A"_s;
  EXPECT_EQ(t.albumKey(), QString(u"A\0B"_s));
  EXPECT_EQ(t.albumKey().size(), 3);
}

TEST(TrackGetters, DisplayWordsDropWordJoiners) {
  Track t;
  EXPECT_EQ(t.displayArtist(), u"Unknown artist"_s);
  EXPECT_EQ(t.displayAlbum(), u"Unknown album"_s);
  AppWords words = AppWords::english();
  words.awUnknownArtist = u"알\u2060 수\u2060 없음"_s;
  setAppWords(words);
  EXPECT_EQ(t.displayArtist(), u"알 수 없음"_s);
  setAppWords(AppWords::english());
  t.artist = u"Me"_s;
  EXPECT_EQ(t.displayArtist(), u"Me"_s);
}

TEST(TrackGetters, HasArtwork) {
  Track t;
  EXPECT_FALSE(t.hasArtwork());
  t.artUrl = QString();
  EXPECT_FALSE(t.hasArtwork());
  t.artUrl = u"u"_s;
  EXPECT_TRUE(t.hasArtwork());
  Track p;
  p.artPath = QString();
  EXPECT_TRUE(p.hasArtwork());
}

class DurationSeconds : public ::testing::TestWithParam<std::pair<qint64, qint64>> {};

TEST_P(DurationSeconds, RoundsHalvesAwayFromZero) {
  Track t;
  t.durationMs = GetParam().first;
  EXPECT_EQ(t.durationSec(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationSeconds,
                         ::testing::Values(std::pair<qint64, qint64>{999, 1}, std::pair<qint64, qint64>{499, 0},
                                           std::pair<qint64, qint64>{1500, 2}, std::pair<qint64, qint64>{2500, 3},
                                           std::pair<qint64, qint64>{0, 0}));

}  // namespace
}  // namespace pylo
