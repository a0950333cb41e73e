#include <gtest/gtest.h>

#include "core/json/json_writer.h"
#include "data/discord/discord_activity.h"
#include "domain/library/track.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

Track song(QString title, QString artist, QString album, qint64 durationMs = 200000) {
  Track track;
  track.id = u"id"_s;
  track.title = std::move(title);
  track.artist = std::move(artist);
  track.album = std::move(album);
  track.durationMs = durationMs;
  return track;
}

std::string text(const boost::json::object& object, const char* key) {
  const auto* value = object.if_contains(key);
  return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

TEST(DiscordActivityLine, FitsTheChatAppsLimits) {
  EXPECT_EQ(DiscordActivity::line(u"  X "_s), u"X"_s + QChar(0x3164));
  EXPECT_EQ(DiscordActivity::line(QString(130, u'a')), QString(127, u'a') + u"…"_s);
  EXPECT_EQ(DiscordActivity::line(QString(128, u'a')), QString(128, u'a'));
  EXPECT_EQ(DiscordActivity::line(u"   "_s), QString());
  // A flag is one cluster of four code units.
  EXPECT_EQ(DiscordActivity::line(u"🇫🇷"_s), u"🇫🇷"_s + QChar(0x3164));
}

TEST(DiscordActivityArt, OnlyPublicHttpsAddresses) {
  const QList<std::pair<QString, bool>> cases{
      {u"https://e.example/a.jpg"_s, true},   {u"http://e.example/a.jpg"_s, false},
      {u"https://localhost/a.jpg"_s, false},  {u"https://nas.local/a.jpg"_s, false},
      {u"https://192.168.1.20/a"_s, false},   {u"https://10.0.0.1/a"_s, false},
      {u"https://127.0.0.1/a"_s, false},      {u"https://172.20.0.1/a"_s, false},
      {u"https://172.32.0.1/a"_s, true},      {u"https://e.example/"_s + QString(200, u'a'), false},
      {QString(), false},
  };
  for (const auto& [address, usable] : cases) EXPECT_EQ(DiscordActivity::usableArtUrl(address), usable) << address.toStdString();
  EXPECT_FALSE(DiscordActivity::usableArtUrl(std::nullopt));
}

TEST(DiscordActivityTrack, SecondLineJoinsArtistAndAlbumOnlyWhenTheyDiffer) {
  const auto stateOf = [](const Track& track) {
    return text(DiscordActivity::forTrack(track, std::nullopt, false, std::nullopt, 100000, 0, u"https://p.example"_s),
                "state");
  };
  EXPECT_EQ(stateOf(song(u"Song"_s, u"Band"_s, u"Album"_s)), "Band · Album");
  EXPECT_EQ(stateOf(song(u"Song"_s, u"Band"_s, u"band"_s)), "Band");
  EXPECT_EQ(stateOf(song(u"Song"_s, u"Band"_s, u"SONG"_s)), "Band");
  EXPECT_EQ(stateOf(song(u"Song"_s, QString(70, u'a'), QString(70, u'b'))), std::string(70, 'a'));
  EXPECT_EQ(stateOf(song(u"Song"_s, QString(), u"Album"_s)), "<none>");
}

TEST(DiscordActivityTrack, CarriesTimesAssetsAndTheButton) {
  const boost::json::object activity = DiscordActivity::forTrack(
      song(u"Song"_s, u"Band"_s, u"Album"_s), u"http://e.example/a.jpg"_s, false, std::nullopt, 1000000, 30000,
      u"https://p.example"_s);
  EXPECT_EQ(writeJson(activity),
            R"({"type":2,"name":"Pylo","details":"Song","state":"Band · Album","status_display_type":2,)"
            R"("assets":{"large_image":"pylo","large_text":"Album"},"instance":false,)"
            R"("timestamps":{"start":970000,"end":1170000},"buttons":[{"label":"Get Pylo","url":"https://p.example"}]})");
  const boost::json::object noLength = DiscordActivity::forTrack(song(u"S"_s, u"B"_s, QString(), 0), u"https://e.example/a"_s,
                                                                 false, std::nullopt, 1000, 0, QString());
  EXPECT_EQ(writeJson(noLength.at("timestamps")), R"({"start":1000})");
  EXPECT_EQ(writeJson(noLength.at("assets")),
            R"({"large_image":"https://e.example/a","small_image":"pylo","small_text":"Pylo"})");
}

TEST(DiscordActivityTrack, AStationsStreamTitleGoesAboveTheTitle) {
  const boost::json::object activity = DiscordActivity::forTrack(song(u"Radio One"_s, u"Station"_s, QString()),
                                                                 std::nullopt, false, u" Now: Tune "_s, 0, 0, QString());
  EXPECT_EQ(text(activity, "details"), "Now: Tune");
  EXPECT_EQ(text(activity, "state"), "Radio One");
  EXPECT_EQ(text(activity.at("assets").as_object(), "large_text"), "Radio One");
}

TEST(DiscordActivityTrack, HiddenNamesShowTheGenericLineOnly) {
  const boost::json::object activity = DiscordActivity::forTrack(song(u"Song"_s, u"Band"_s, u"Album"_s),
                                                                 u"https://e.example/a"_s, true, std::nullopt, 0, 0,
                                                                 u"https://p.example"_s);
  EXPECT_EQ(writeJson(activity),
            R"({"type":2,"name":"Pylo","details":"Music on Pylo","status_display_type":2,)"
            R"("assets":{"large_image":"pylo","large_text":"Pylo"},"instance":false,)"
            R"("buttons":[{"label":"Get Pylo","url":"https://p.example"}]})");
}

TEST(DiscordActivityCommand, LeavesTheActivityOutToClear) {
  EXPECT_EQ(writeJson(DiscordActivity::setActivity(u"1-7"_s, 42, std::nullopt)),
            R"({"cmd":"SET_ACTIVITY","args":{"pid":42},"nonce":"1-7"})");
}

}  // namespace
}  // namespace pylo
