#include "data/lyrics/lyrics_store.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>

#include "support/async.h"
#include "support/faulty_storage.h"
#include "support/files.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

LyricLines lines(std::initializer_list<std::pair<const char*, std::optional<qint64>>> given) {
  LyricLines out;
  for (const auto& [text, start] : given) out.append(LyricLine{QString::fromUtf8(text), start});
  return out;
}

class LyricsStoreTest : public testing::Test {
 protected:
  test::FaultyStorage storage;
  test::ManualTimers timers;
  std::unique_ptr<LyricsStore> store = make();
  QStringList quarantined;

  std::unique_ptr<LyricsStore> make() {
    auto made = std::make_unique<LyricsStore>(storage, timers);
    made->onQuarantine = [this](const QString& name) { quarantined.append(name); };
    return made;
  }
  void put(const QString& key, const QByteArray& bytes) { test::putFile(storage.pathOf(key), bytes); }
  QByteArray file(const QString& key) const { return test::fileBytes(storage.pathOf(key)); }
  bool exists(const QString& key) const { return QFileInfo::exists(storage.pathOf(key)); }
  void load() { await(store->load()); }
  void reload() {
    store = make();
    load();
  }
};

TEST_F(LyricsStoreTest, KeepsLinesOriginAndOffsetAcrossARestart) {
  load();
  store->setLyrics(u"local|a"_s, lines({{"One", 1000}, {"  ", 2000}, {"Two ", std::nullopt}}), LyricsOrigin::online);
  store->setOffset(u"local|a"_s, 15);
  store->setLyrics(u"local|b"_s, lines({{"Plain", std::nullopt}}));
  await(store->flush());
  EXPECT_EQ(file(u"lyrics.json"_s),
            R"({"v":2,"tracks":{"local|a":{"l":[{"x":"One","t":1000},{"x":"Two "}],"o":"online","d":20},)"
            R"("local|b":{"l":[{"x":"Plain"}],"o":"manual"}}})");
  reload();
  ASSERT_TRUE(store->lyricsFor(u"local|a"_s));
  EXPECT_EQ(*store->lyricsFor(u"local|a"_s), lines({{"One", 1000}, {"Two ", std::nullopt}}));
  EXPECT_EQ(store->originFor(u"local|a"_s), LyricsOrigin::online);
  EXPECT_EQ(store->offsetFor(u"local|a"_s), 20);
  EXPECT_EQ(store->originFor(u"local|b"_s), LyricsOrigin::manual);
  EXPECT_TRUE(quarantined.isEmpty());
}

TEST_F(LyricsStoreTest, ReadsTheOlderLayoutAndNormalisesOffsets) {
  put(u"lyrics.json"_s,
      R"({"v":1,"tracks":{"bare":[{"x":"a","t":1500.9},5,{"x":7}],"empty":{"l":[],"o":"online"},)"
      R"("d4":{"l":[{"x":"a"}],"d":4},"d0":{"l":[{"x":"a"}],"d":0},"big":{"l":[{"x":"a"}],"d":20000,"o":"odd"},)"
      R"("lowest":{"l":[{"x":"a"}],"d":-9223372036854775808},"huge":{"l":[{"x":"a"}],"d":1e300}}})");
  load();
  EXPECT_EQ(*store->lyricsFor(u"bare"_s), lines({{"a", 1500}}));
  EXPECT_EQ(store->originFor(u"bare"_s), LyricsOrigin::manual);
  EXPECT_EQ(store->offsetFor(u"bare"_s), 0);
  EXPECT_FALSE(store->originFor(u"empty"_s).has_value());
  EXPECT_EQ(store->offsetFor(u"d4"_s), 0);
  EXPECT_EQ(store->offsetFor(u"d0"_s), 0);
  EXPECT_EQ(store->offsetFor(u"big"_s), 10000);
  // Offsets at the integer limits are held before they are rounded.
  EXPECT_EQ(store->offsetFor(u"lowest"_s), -10000);
  EXPECT_EQ(store->offsetFor(u"huge"_s), 10000);
  EXPECT_EQ(store->originFor(u"big"_s), LyricsOrigin::manual);
}

TEST_F(LyricsStoreTest, AnotherVersionIsNotReadButKeptAsideWithoutAReport) {
  put(u"lyrics.json"_s, R"({"v":3,"tracks":{"a":{"l":[{"x":"a"}]}}})");
  load();
  EXPECT_TRUE(store->loaded());
  EXPECT_TRUE(store->isEmpty());
  EXPECT_TRUE(quarantined.isEmpty());
  EXPECT_EQ(file(u"lyrics.json.unknown-version"_s), R"({"v":3,"tracks":{"a":{"l":[{"x":"a"}]}}})");
}

TEST_F(LyricsStoreTest, AnUnreadableFileIsSetAsideAndEveryLaterOneKeepsItsCopy) {
  put(u"lyrics.json"_s, R"({"v":2,"tracks":{"a":{"l":[{"x":"a","t":"1500"}]}}})");
  load();
  EXPECT_TRUE(store->isEmpty());
  EXPECT_EQ(quarantined, QStringList{u"lyrics.json"_s});
  EXPECT_FALSE(exists(u"lyrics.json"_s));
  EXPECT_TRUE(file(u"lyrics.json.corrupt"_s).contains("1500"));
  // A second damaged file does not replace the first copy, and is not lost either.
  put(u"lyrics.json"_s, "{not json");
  reload();
  EXPECT_TRUE(file(u"lyrics.json.corrupt"_s).contains("1500"));
  EXPECT_EQ(file(u"lyrics.json.corrupt.2"_s), "{not json");
  EXPECT_FALSE(exists(u"lyrics.json"_s));
}

TEST_F(LyricsStoreTest, OnlyTheNewSiblingIsReadAndSetAsideUnderTheMainName) {
  put(u"lyrics.json.new"_s, R"({"v":2,"tracks":{"a":{"l":[{"x":"kept"}]}}})");
  load();
  EXPECT_EQ(store->lyricsFor(u"a"_s)->front().text, u"kept"_s);
  put(u"lyrics.json.new"_s, R"({"v":2,"tracks":[]})");
  reload();
  EXPECT_EQ(quarantined, QStringList{u"lyrics.json"_s});
  EXPECT_TRUE(exists(u"lyrics.json.corrupt"_s));
}

TEST_F(LyricsStoreTest, ChangesMadeBeforeTheLoadEndsAreKept) {
  put(u"lyrics.json"_s, R"({"v":2,"tracks":{"old":{"l":[{"x":"a","t":10}]}}})");
  store->setLyrics(u"early"_s, lines({{"Typed before the load", std::nullopt}}));
  store->setOffset(u"old"_s, 500);
  EXPECT_FALSE(store->hasLyrics(u"early"_s));
  load();
  EXPECT_TRUE(store->hasLyrics(u"early"_s));
  EXPECT_EQ(store->offsetFor(u"old"_s), 500);
  await(store->flush());
  EXPECT_TRUE(file(u"lyrics.json"_s).contains("Typed before the load"));
}

TEST_F(LyricsStoreTest, OnlyTheSameStampsKeepTheOffset) {
  load();
  const QString id = u"a"_s;
  store->setLyrics(id, lines({{"a", 1000}, {"b", std::nullopt}}));
  store->setOffset(id, -300);
  store->setLyrics(id, lines({{"new a", 1000}, {"new b", std::nullopt}}));
  EXPECT_EQ(store->offsetFor(id), -300);
  store->setLyrics(id, lines({{"new a", 1010}, {"new b", std::nullopt}}));
  EXPECT_EQ(store->offsetFor(id), 0);
  store->setOffset(id, 100);
  store->setLyrics(id, lines({{" ", 1}, {"", 2}}));
  EXPECT_FALSE(store->hasLyrics(id));
  EXPECT_FALSE(store->originFor(id).has_value());
  EXPECT_EQ(store->offsetFor(id), 0);
}

TEST_F(LyricsStoreTest, AnOffsetIsRoundedLimitedAndOnlyForSongsWithLyrics) {
  load();
  store->setOffset(u"none"_s, 500);
  EXPECT_EQ(store->offsetFor(u"none"_s), 0);
  store->setLyrics(u"a"_s, lines({{"a", 0}}));
  QSignalSpy told(store.get(), &LyricsStore::changed);
  const int writesBefore = timers.pending();
  store->setOffset(u"a"_s, 4);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(timers.pending(), writesBefore);
  for (auto [given, kept] : {std::pair{14, 10}, {15, 20}, {-15, -20}, {12345, 10000}, {-99999, -10000}}) {
    store->setOffset(u"a"_s, given);
    EXPECT_EQ(store->offsetFor(u"a"_s), kept) << given;
  }
}

TEST_F(LyricsStoreTest, ABurstOfEditsIsOneWriteTwoSecondsAfterItsFirst) {
  load();
  store->setLyrics(u"a"_s, lines({{"a", std::nullopt}}));
  store->setLyrics(u"b"_s, lines({{"b", std::nullopt}}));
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{LyricsStore::saveDelay}));
  const int before = storage.writes;
  ASSERT_TRUE(timers.fireNext());
  test::spinUntil([&] { return storage.writes > before; });
  await(store->flush());
  EXPECT_EQ(storage.writes, before + 1);
  EXPECT_TRUE(file(u"lyrics.json"_s).contains("\"b\""));
  store->setLyrics(u"c"_s, lines({{"c", std::nullopt}}));
  EXPECT_EQ(timers.pending(), 1);
}

TEST_F(LyricsStoreTest, AFailedWriteKeepsTheContentForTheNextSave) {
  load();
  storage.failWrite = [](const QString&) { return true; };
  store->setLyrics(u"a"_s, lines({{"a", std::nullopt}}));
  await(store->flush());
  EXPECT_FALSE(exists(u"lyrics.json"_s));
  storage.failWrite = {};
  store->setLyrics(u"b"_s, lines({{"b", std::nullopt}}));
  await(store->flush());
  EXPECT_TRUE(file(u"lyrics.json"_s).contains("\"a\""));
}

TEST_F(LyricsStoreTest, FindsSongsByTheirWordsCaseAside) {
  load();
  store->setLyrics(u"a"_s, lines({{"Lovely day", std::nullopt}}));
  store->setLyrics(u"b"_s, lines({{"nothing", std::nullopt}}));
  store->setLyrics(u"c"_s, lines({{"x", std::nullopt}, {"my love", std::nullopt}}));
  EXPECT_EQ(store->idsMatching(u"  LOVE "_s), (QStringList{u"a"_s, u"c"_s}));
  EXPECT_TRUE(store->idsMatching(u"   "_s).isEmpty());
}

}  // namespace
}  // namespace pylo
