#include "domain/games/tune_rules.h"

#include <gtest/gtest.h>

#include "domain/games/seeded_random.h"
#include "domain/games/tune_round.h"
#include "domain/games/tune_text.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

Track song(const QString& id, const QString& title, const QString& artist = {}, qint64 ms = 200000) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.title = title;
  track.artist = artist;
  track.durationMs = ms;
  return track;
}

TrackPtr shared(Track track) { return std::make_shared<const Track>(std::move(track)); }

TrackList listOf(std::initializer_list<Track> tracks) {
  TrackList list;
  for (const Track& track : tracks) list.append(shared(track));
  return list;
}

TrackList numbered(int count) {
  TrackList tracks;
  for (int i = 0; i < count; ++i) {
    const QString id = u"t%1"_s.arg(i, 2, 10, QChar(u'0'));
    tracks.append(shared(song(id, u"Song "_s + id, u"Artist"_s)));
  }
  return tracks;
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& track : tracks) ids.append(track->id);
  return ids;
}

TEST(TuneText, TitleKeys) {
  const std::pair<QString, QString> cases[] = {
      {u"The Quiet Harbour (Remastered 2015)"_s, u"quietharbour"_s},
      {u"Café Lune - Radio Edit"_s, u"cafelune"_s},
      {u"Song - Live at the Arena"_s, u"song"_s},
      {u"Song - Part Two"_s, u"songparttwo"_s},
      {u"Rock & Roll"_s, u"rockandroll"_s},
      {u"Œuvre"_s, u"oeuvre"_s},
      {u"Straße"_s, u"strasse"_s},
      {u"The"_s, u"the"_s},
      {u"Night Drive feat. Jo"_s, u"nightdrive"_s},
      {u"Ночь [demo]"_s, u"ночь"_s},
      {u"?!…"_s, u""_s},
  };
  for (const auto& [title, key] : cases) EXPECT_EQ(tuneKey(title), key) << title.toStdString();
}

TEST(TuneText, LeadArtists) {
  const std::pair<QString, QString> cases[] = {
      {u"Mira & Tomas"_s, u"mira"_s},         {u"AB/CD"_s, u"ab"_s},
      {u"Renée feat. Jo-Ann"_s, u"renee"_s},  {u"The Vanes, Gold Pilot"_s, u"vanes"_s},
      {u"Lo x Hi"_s, u"lo"_s},                {u", Someone"_s, u""_s},
      {u"Sandy and the Waves"_s, u"sandy"_s}, {u"Alexandra"_s, u"alexandra"_s},
  };
  for (const auto& [artist, lead] : cases) EXPECT_EQ(tuneLeadArtist(artist), lead) << artist.toStdString();
}

TEST(TunePool, KeepsQualifyingSongsOncePreferringTheLibrary) {
  Track cloudCopy = song(u"cloudstream|a"_s, u"Harbour"_s, u"Mira"_s);
  cloudCopy.sourceId = u"cloudstream"_s;
  Track cloudOnly = song(u"cloudstream|b"_s, u"Elsewhere"_s, u"Mira"_s);
  cloudOnly.sourceId = u"cloudstream"_s;
  Track untagged = song(u"u"_s, u"Untagged"_s);
  untagged.tagged = false;
  Track streamed = song(u"s"_s, u"Streamed"_s);
  streamed.sourceId = u"jellyfin"_s;
  const TrackList library = listOf({song(u"z"_s, u"Harbour (Live)"_s, u"Mira & Tomas"_s),
                                song(u"short"_s, u"Short"_s, {}, 29999),
                                song(u"long"_s, u"Long"_s, {}, 30000),
                                song(u"blank"_s, u"  "_s),
                                song(u"dots"_s, u"..."_s),
                                untagged,
                                streamed});
  EXPECT_EQ(idsOf(tunePool(library, listOf({cloudOnly, cloudCopy}))), (QStringList{u"cloudstream|b"_s, u"long"_s, u"z"_s}));
}

TEST(TunePool, EnoughSongsCountsDistinctSongs) {
  TrackList nineteen = numbered(19);
  nineteen.append(shared(song(u"dup"_s, u"Song t00"_s, u"Artist"_s)));
  EXPECT_FALSE(tuneEnoughSongs(nineteen, {}));
  EXPECT_TRUE(tuneEnoughSongs(numbered(20), {}));
}

// The generator is ours, so these numbers hold on every machine and standard library.
TEST(SeededRandomTest, FollowsItsSeedExactly) {
  SeededRandom random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
  EXPECT_EQ(textSeed(u"abc"_s), 205024940494593ULL);
  SeededRandom bounded(7);
  for (int i = 0; i < 100; ++i) EXPECT_LT(bounded.below(3), 3u);
  EXPECT_EQ(bounded.below(0), 0u);
}

TEST(TuneDaily, SameSeedSameRoundWithFixedPicks) {
  const QString salt = u"00112233445566778899aabbccddeeff"_s;
  TrackList pool = numbered(25);
  std::reverse(pool.begin(), pool.end());  // the pick does not follow the caller's order
  EXPECT_EQ(tuneDaily(pool, u"2026-12-17"_s, salt)->id, u"t06"_s);
  EXPECT_EQ(tuneDaily(pool, u"2026-12-18"_s, salt)->id, u"t23"_s);
  const TrackPtr daily = tuneDaily(pool, u"2026-12-17"_s, salt);
  const quint64 seed = tuneChoiceSeed(salt, u"2026-12-17"_s, *daily);
  const QStringList expected = {u"t16"_s, u"t01"_s, u"t23"_s, u"t06"_s};
  EXPECT_EQ(idsOf(tuneChoices(tunePool(pool), daily, seed)), expected);
  EXPECT_EQ(idsOf(tuneChoices(tunePool(pool), daily, seed)), expected);
  EXPECT_FALSE(tuneDaily({}, u"2026-12-17"_s, salt));
}

TEST(TuneDaily, OfflineWalksOnToThePlayable) {
  const QString salt = u"00112233445566778899aabbccddeeff"_s;
  const TrackList pool = numbered(25);
  const auto notSix = [](const Track& track) { return track.id != u"t06"_s; };
  EXPECT_EQ(tuneDailyOffline(pool, u"2026-12-17"_s, salt, notSix)->id, u"t07"_s);
  const auto onlyFirst = [](const Track& track) { return track.id == u"t00"_s; };
  EXPECT_EQ(tuneDailyOffline(pool, u"2026-12-17"_s, salt, onlyFirst)->id, u"t00"_s);
  EXPECT_FALSE(tuneDailyOffline(pool, u"2026-12-17"_s, salt, [](const Track&) { return false; }));
}

TEST(TuneChoices, HoldDistinctTitlesAndTheAnswer) {
  const TrackPtr answer = shared(song(u"a"_s, u"Harbour"_s));
  const TrackList sameTitles = {answer, shared(song(u"b"_s, u"Harbour (Live)"_s)), shared(song(u"c"_s, u"harbour"_s))};
  EXPECT_EQ(idsOf(tuneChoices(sameTitles, answer, 5)), QStringList{u"a"_s});
  const TrackList mixed = {answer, shared(song(u"b"_s, u"Lune"_s)), shared(song(u"c"_s, u"Lune - Radio Edit"_s))};
  const TrackList choices = tuneChoices(mixed, answer, 5);
  ASSERT_EQ(choices.size(), 2);
  EXPECT_TRUE(idsOf(choices).contains(u"a"_s));
}

TEST(TuneDays, KeysAndDistances) {
  EXPECT_EQ(tuneDayKey(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), u"2024-03-05"_s);
  EXPECT_EQ(tuneDaysBetween(u"2024-02-28"_s, u"2024-03-01"_s), 2);
  EXPECT_EQ(tuneDaysBetween(u"2024-03-01"_s, u"2024-03-01"_s), 0);
  EXPECT_EQ(tuneDaysBetween(u"2024-03-02"_s, u"2024-03-01"_s), -1);
  EXPECT_EQ(tuneDaysBetween(u"nonsense"_s, u"2024-03-01"_s), 0);
  EXPECT_EQ(tuneDayOf(u"2024-03-05"_s), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
}

TEST(TuneSalt, IsThirtyTwoHexDigits) {
  QRandomGenerator fixed(42);
  const QString salt = newTuneSalt(&fixed);
  EXPECT_EQ(salt.size(), 32);
  EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(salt).hasMatch());
  EXPECT_NE(newTuneSalt(), newTuneSalt());
}

TEST(TuneClips, StartsLeaveRoomForTheLongestClip) {
  const std::tuple<qint64, qint64, qint64> cases[] = {
      {100000, 12000, 33000}, {300000, 25000, 99000}, {20000, 2400, 5000}, {16000, 0, 1000}, {15000, 0, 0}};
  for (const auto& [duration, clip, hook] : cases) {
    EXPECT_EQ(tuneClipStart(song(u"x"_s, u"x"_s, {}, duration)), clip) << duration;
    EXPECT_EQ(tuneHookStart(song(u"x"_s, u"x"_s, {}, duration)), hook) << duration;
  }
}

TEST(TuneRoundTest, SkipsGrowTheClipAndTheLastTryGivesUp) {
  TuneRound round{song(u"a"_s, u"Harbour"_s), false, u"2024-03-05"_s, {}};
  QList<std::optional<int>> adds;
  QList<int> heard;
  while (!round.over()) {
    adds.append(round.skipAdds());
    heard.append(round.heard());
    round.skip();
  }
  EXPECT_EQ(adds, (QList<std::optional<int>>{1, 2, 3, 4, 5, std::nullopt}));
  EXPECT_EQ(heard, (QList<int>{1, 2, 4, 7, 11, 16}));
  EXPECT_FALSE(round.won());
  EXPECT_FALSE(round.secondsNeeded());
  EXPECT_FALSE(round.guess(round.song));
  EXPECT_EQ(round.tries.size(), 6);
}

TEST(TuneRoundTest, JudgesBySongNotByRecording) {
  const Track answer = song(u"a"_s, u"Harbour"_s, u"Mira"_s);
  EXPECT_TRUE(tuneGuessRight(answer, song(u"b"_s, u"Harbour (Live)"_s, u"Mira & Tomas"_s)));
  EXPECT_FALSE(tuneGuessRight(answer, song(u"c"_s, u"Harbour"_s, u"Other"_s)));
  EXPECT_TRUE(tuneGuessRight(answer, song(u"d"_s, u"Harbour"_s)));
  EXPECT_TRUE(tuneGuessRight(song(u"e"_s, u"Harbour"_s), song(u"f"_s, u"Harbour"_s, u"Other"_s)));
  EXPECT_FALSE(tuneGuessRight(song(u"g"_s, u"..."_s), song(u"h"_s, u"..."_s)));
  EXPECT_TRUE(tuneGuessRight(song(u"g"_s, u"..."_s), song(u"g"_s, u"..."_s)));

  TuneRound round{answer, true, u"2024-03-05"_s, {}};
  EXPECT_FALSE(round.guess(song(u"c"_s, u"Harbour"_s, u"Other"_s)));
  round.skip();
  EXPECT_TRUE(round.guess(answer));
  EXPECT_TRUE(round.over());
  EXPECT_EQ(round.secondsNeeded(), 4);
  EXPECT_EQ(tuneSquares(round.tries), u"🟥⬛🟩⬜⬜⬜"_s);
  EXPECT_EQ(tuneSquares({}, 3), u"⬜⬜⬜"_s);
}

}  // namespace
}  // namespace pylo
