#include "ui/podcasts/show_preview_state.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/podcast_stack.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;

// A show of seven episodes, and an address that answers nothing readable.
class ShowPreviewStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  test::FakeHttpServer server{[](const HttpRequest& r) {
    if (r.path != "/seven.xml") return HttpResponse{404, "text/plain", "no"};
    QByteArray items;
    for (int i = 0; i < 7; ++i) {
      items += "<item><title>E" + QByteArray::number(i) + "</title><guid>" + QByteArray::number(i) +
               "</guid><enclosure url='https://cdn.example/" + QByteArray::number(i) + ".mp3' type='audio/mpeg'/></item>";
    }
    return HttpResponse{200, "application/rss+xml", "<rss><channel><title>Seven</title>" + items + "</channel></rss>"};
  }};
  TrackList played;
  QStringList opened;
  ShowResult result(const char* name) const {
    ShowResult r;
    r.feedUrl = server.baseUrl().toString() + u"/"_s + QString::fromLatin1(name) + u".xml"_s;
    r.title = u"Seven"_s;
    r.author = u"Hosts"_s;
    r.description = u"<p>Seven &amp; counting</p>"_s;
    return r;
  }
  ShowPreviewInputs inputs() {
    ShowPreviewInputs in;
    in.play = [this](TrackList tracks, int) { played = std::move(tracks); };
    in.openShow = [this](const QString& feed) { opened << feed; };
    return in;
  }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
};

TEST_F(ShowPreviewStateTest, TheFirstFiveEpisodesPlayWithoutAFollow) {
  ShowPreviewState sheet(podcasts, result("seven"), inputs());
  EXPECT_TRUE(sheet.loading());
  ASSERT_TRUE(test::spinUntil([&] { return !sheet.loading(); }));
  ASSERT_EQ(sheet.episodes().size(), 5);
  EXPECT_EQ(sheet.episodes()[4].toMap().value(u"title"_s), u"E4"_s);
  EXPECT_EQ(sheet.description(), u"Seven & counting"_s);
  EXPECT_EQ(sheet.subtitle(), u"Hosts"_s);
  sheet.play(1);
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->title, u"E1"_s);
  EXPECT_FALSE(podcasts.isSubscribed(result("seven").feedUrl));
  EXPECT_TRUE(podcasts.episodeFor(played[0]->ref));
}

TEST_F(ShowPreviewStateTest, FollowingThenOffersToOpenTheShow) {
  ShowPreviewState sheet(podcasts, result("seven"), inputs());
  ASSERT_TRUE(test::spinUntil([&] { return !sheet.loading(); }));
  EXPECT_FALSE(sheet.following());
  sheet.followOrOpen();
  ASSERT_TRUE(test::spinUntil([&] { return sheet.following(); }));
  ASSERT_TRUE(test::spinUntil([&] { return podcasts.episodesOf(result("seven").feedUrl).size() == 7; }));
  sheet.followOrOpen();
  EXPECT_EQ(opened, QStringList{result("seven").feedUrl});
}

TEST_F(ShowPreviewStateTest, AnUnreadableFeedEndsWithNoEpisodes) {
  ShowPreviewState sheet(podcasts, result("missing"), inputs());
  ASSERT_TRUE(test::spinUntil([&] { return !sheet.loading(); }));
  EXPECT_TRUE(sheet.episodes().isEmpty());
}

}  // namespace
}  // namespace pylo
