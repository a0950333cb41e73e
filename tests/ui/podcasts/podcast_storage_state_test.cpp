#include "ui/podcasts/podcast_storage_state.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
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

// Two followed shows with an episode each, the second's download twice the size of the first's.
class PodcastStorageStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  test::FakeHttpServer server{[this](const HttpRequest& r) {
    if (r.path == "/small.mp3") return HttpResponse{200, "audio/mpeg", QByteArray(1000, 'x')};
    if (r.path == "/big.mp3") return HttpResponse{200, "audio/mpeg", QByteArray(2000, 'x')};
    const QByteArray name = r.path.mid(1, r.path.indexOf('.') - 1);
    const QByteArray audio = name == "one" ? "small" : "big";
    return HttpResponse{200, "application/rss+xml",
                        "<rss><channel><title>Show " + name + "</title><item><title>E</title><guid>1</guid><enclosure url='" +
                            server.baseUrl().toString().toUtf8() + "/" + audio + ".mp3' type='audio/mpeg'/></item></channel></rss>"};
  }};
  bool wifiOnly = true;
  QString feed(const char* name) const { return server.baseUrl().toString() + u"/"_s + QString::fromLatin1(name) + u".xml"_s; }
  void SetUp() override {
    for (const char* name : {"one", "two"}) {
      ASSERT_FALSE(test::await(podcasts.subscribeByUrl(feed(name))));
      ASSERT_TRUE(test::await(podcasts.download(podcasts.episodesOf(feed(name)).front())));
    }
  }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
  PodcastStorageInputs inputs() {
    return {[this] { return wifiOnly; }, [this](bool on) { wifiOnly = on; }};
  }
};

TEST_F(PodcastStorageStateTest, ShowsAreListedLargestFirstAndClearedOneByOne) {
  PodcastStorageState sheet(podcasts, inputs());
  QAbstractItemModelTester tester(sheet.shows());
  ASSERT_EQ(sheet.shows()->count(), 2);
  EXPECT_EQ(sheet.shows()->row(0).value(u"label"_s), u"Show two"_s);
  EXPECT_EQ(sheet.shows()->row(1).value(u"label"_s), u"Show one"_s);
  EXPECT_EQ(sheet.totalLine(), u"2.9 KB on this device"_s);
  sheet.toggleWifiOnly();
  EXPECT_FALSE(sheet.wifiOnly());

  sheet.clearRow(0);
  ASSERT_TRUE(test::spinUntil([&] { return sheet.shows()->count() == 1; }));
  EXPECT_EQ(sheet.shows()->row(0).value(u"label"_s), u"Show one"_s);
  sheet.clearAll();
  ASSERT_TRUE(test::spinUntil([&] { return sheet.nothingDownloaded(); }));
  EXPECT_TRUE(sheet.totalLine().isEmpty());
}

TEST_F(PodcastStorageStateTest, FilesOfNoFollowedShowHaveARowThatDoesNothing) {
  test::await(podcasts.unsubscribe(feed("one")));
  test::await(podcasts.unsubscribe(feed("two")));
  PodcastStorageState sheet(podcasts, inputs());
  ASSERT_EQ(sheet.shows()->count(), 1);
  EXPECT_TRUE(sheet.shows()->row(0).value(u"orphans"_s).toBool());
  EXPECT_EQ(sheet.shows()->row(0).value(u"label"_s), u"Episodes no longer in a feed"_s);
  sheet.clearRow(0);
  test::settle();
  EXPECT_EQ(sheet.shows()->count(), 1);
  EXPECT_FALSE(sheet.nothingDownloaded());
}

}  // namespace
}  // namespace pylo
