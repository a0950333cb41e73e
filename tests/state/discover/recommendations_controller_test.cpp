#include "state/discover/recommendations_controller.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/recs_store.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray topOf(const QByteArray& artist, int count) {
  QByteArray list;
  for (int i = 1; i <= count; ++i)
    list += QByteArray(i > 1 ? "," : "") + R"({"id":)" + QByteArray::number(artist.size() * 100 + i) + R"(,"title":")" + artist +
            " song " + QByteArray::number(i) + R"(","preview":"https://cdn/p","artist":{"name":")" + artist + R"("}})";
  return "{\"data\":[" + list + "]}";
}

// A catalogue where Abba (1) is near Bee (2) and Cher (3), and Dido (4) has no near artists.
HttpResponse catalogue(const HttpRequest& r) {
  const QByteArray path = r.path;
  if (path == "/search/artist?limit=1&q=Abba") return {200, "application/json", R"({"data":[{"id":1,"name":"Abba"}]})"};
  if (path == "/search/artist?limit=1&q=Dido") return {200, "application/json", R"({"data":[{"id":4,"name":"Dido"}]})"};
  if (path == "/artist/1/related?limit=2")
    return {200, "application/json", R"({"data":[{"id":2,"name":"Bee"},{"id":3,"name":"Cher"}]})"};
  if (path == "/artist/4/related?limit=2") return {200, "application/json", R"({"data":[]})"};
  if (path == "/artist/2/top?limit=6") return {200, "application/json", topOf("Bee", 6)};
  if (path == "/artist/3/top?limit=6") return {200, "application/json", topOf("Cher", 2)};
  if (path == "/artist/4/top?limit=6") return {200, "application/json", topOf("Dido", 3)};
  if (path.startsWith("/search/artist")) return {200, "application/json", R"({"data":[]})"};
  return {404, "text/plain", "no"};
}

TrackPtr played(const QString& id, const QString& artist) {
  auto track = std::make_shared<Track>();
  track->id = id;
  track->artist = artist;
  track->title = u"t"_s;
  return track;
}

class RecommendationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<RecommendationsController> make() {
    DeezerApiOptions options;
    options.addresses.api = server.baseUrl();
    return std::make_unique<RecommendationsController>(store, options, [this] { return on; }, [this] { return now; });
  }

  void ensureAndSettle(RecommendationsController& recs, const QString& scope, const TrackList& songs) {
    recs.ensure(scope, [this] { return owned; }, songs);
    test::settle();
    ASSERT_TRUE(test::spinUntil([&] { return !recs.building(scope); }));
  }

  int requests() const { return int(server.requests().size()); }

  FakeHttpServer server{catalogue};
  Preferences prefs;
  RecsStore store{prefs};
  QSet<QString> owned;
  bool on = true;
  qint64 now = 1700000000000;
  // A listening history: Abba most played, then Dido.
  TrackList history{played(u"1"_s, u"Abba"_s), played(u"2"_s, u"abba "_s), played(u"3"_s, u"Dido"_s), played(u"4"_s, u"Zoe"_s)};
};

TEST_F(RecommendationsTest, BuildsFromTheMostPlayedArtists) {
  owned = {suggestionKey(u"Bee"_s, u"Bee song 2"_s)};
  auto recs = make();
  ensureAndSettle(*recs, u"taste"_s, history);
  QStringList titles;
  for (const Suggestion& s : recs->forScope(u"taste"_s)) titles.append(s.track.title + u'<' + s.seed);
  EXPECT_EQ(titles.mid(0, 5), (QStringList{u"Bee song 1<Abba"_s, u"Dido song 1<Dido"_s, u"Dido song 2<Dido"_s,
                                           u"Bee song 3<Abba"_s, u"Dido song 3<Dido"_s}))
      << "near artists' tracks in one list per seed; Dido's own top without near artists; owned left out";
  EXPECT_EQ(recs->forScope(u"taste"_s).size(), 10);

  const int asked = requests();
  ensureAndSettle(*recs, u"taste"_s, history);
  EXPECT_EQ(requests(), asked) << "fresh for the same songs";
  history.append(played(u"5"_s, u"Abba"_s));
  ensureAndSettle(*recs, u"taste"_s, history);
  EXPECT_GT(requests(), asked) << "other songs build again";
}

TEST_F(RecommendationsTest, TurnedDownLeavesEveryScopeAndIsKept) {
  auto recs = make();
  ensureAndSettle(*recs, u"taste"_s, history);
  ensureAndSettle(*recs, u"playlist:p1"_s, {played(u"9"_s, u"Abba"_s)});
  const Suggestion first = recs->forScope(u"taste"_s).front();
  ASSERT_EQ(recs->forScope(u"playlist:p1"_s).front().track.id, first.track.id);
  recs->dismiss(first);
  EXPECT_NE(recs->forScope(u"taste"_s).front().track.id, first.track.id);
  EXPECT_NE(recs->forScope(u"playlist:p1"_s).front().track.id, first.track.id);
  test::settle();
  EXPECT_EQ(store.load(), QStringList{keyOfDeezer(first.track)});

  recs->clear();
  auto again = make();
  ensureAndSettle(*again, u"taste"_s, history);
  for (const Suggestion& s : again->forScope(u"taste"_s)) EXPECT_NE(s.track.id, first.track.id);
  again->undismissAll();
  test::settle();
  EXPECT_TRUE(store.load().isEmpty());
  ensureAndSettle(*again, u"taste"_s, history);
  EXPECT_EQ(again->forScope(u"taste"_s).front().track.id, first.track.id) << "built again with nothing turned down";
}

TEST_F(RecommendationsTest, AnEmptyBuildRetriesAfterFiveMinutes) {
  server.setHandler([](const HttpRequest&) { return HttpResponse{503, "text/plain", "down"}; });
  auto recs = make();
  ensureAndSettle(*recs, u"taste"_s, history);
  EXPECT_TRUE(recs->forScope(u"taste"_s).isEmpty());
  const int asked = requests();
  now += RecommendationsController::kEmptyRetryMs - 60000;
  ensureAndSettle(*recs, u"taste"_s, history);
  EXPECT_EQ(requests(), asked);
  now += 60000;
  ensureAndSettle(*recs, u"taste"_s, history);
  EXPECT_GT(requests(), asked);
}

TEST_F(RecommendationsTest, SwitchedOffOrWithoutArtistsNothingRuns) {
  auto recs = make();
  on = false;
  ensureAndSettle(*recs, u"taste"_s, history);
  on = true;
  ensureAndSettle(*recs, u"taste"_s, {played(u"1"_s, u" "_s)});
  EXPECT_EQ(requests(), 0);
}

}  // namespace
}  // namespace pylo
