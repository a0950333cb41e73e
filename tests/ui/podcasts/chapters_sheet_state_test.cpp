#include "ui/podcasts/chapters_sheet_state.h"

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

// A show whose episode points at a JSON chapters document of three chapters, the second closed
// at 10:00 and the third starting at 1:05:00.
class ChaptersSheetStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  test::FakeHttpServer server{[this](const HttpRequest& r) {
    if (r.path == "/chapters.json") {
      return HttpResponse{200, "application/json+chapters",
                          R"({"version":"1.2.0","chapters":[{"startTime":0,"title":"Hello"},)"
                          R"({"startTime":300,"endTime":600,"title":"The middle","img":"https://img.example/2.png"},)"
                          R"({"startTime":3900,"title":"Late"}]})"};
    }
    return HttpResponse{200, "application/rss+xml",
                        "<rss xmlns:podcast='https://podcastindex.org/namespace/1.0'><channel><title>Show</title>"
                        "<item><title>One</title><guid>1</guid><enclosure url='https://cdn.example/1.mp3' type='audio/mpeg'/>"
                        "<podcast:chapters url='" + server.baseUrl().toString().toUtf8() +
                            "/chapters.json' type='application/json+chapters'/></item></channel></rss>"};
  }};
  qint64 position = 0;
  QList<qint64> seeks;
  QString feed() const { return server.baseUrl().toString() + u"/feed.xml"_s; }
  std::unique_ptr<ChaptersSheetState> make() {
    ChaptersSheetInputs in;
    in.positionMs = [this] { return position; };
    in.seek = [this](qint64 ms) { seeks << ms; };
    return std::make_unique<ChaptersSheetState>(podcasts, feed() + u"#1"_s, std::move(in));
  }
  void SetUp() override { ASSERT_FALSE(test::await(podcasts.subscribeByUrl(feed()))); }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
  static QStringList current(const QVariantList& rows) {
    QStringList titles;
    for (const QVariant& row : rows) {
      if (row.toMap().value(u"current"_s).toBool()) titles << row.toMap().value(u"title"_s).toString();
    }
    return titles;
  }
};

TEST_F(ChaptersSheetStateTest, TheChapterAtTheOpeningPositionIsMarkedAndAPickSeeks) {
  position = 400'000;
  auto sheet = make();
  ASSERT_TRUE(test::spinUntil([&] { return sheet->chapters().size() == 3; }));
  const QVariantList rows = sheet->chapters();
  EXPECT_EQ(rows[2].toMap().value(u"time"_s), u"65:00"_s);
  EXPECT_EQ(rows[1].toMap().value(u"image"_s), u"https://img.example/2.png"_s);
  EXPECT_EQ(current(rows), QStringList{u"The middle"_s});
  sheet->pick(2);
  EXPECT_EQ(seeks, QList<qint64>{3'900'000});
  sheet->pick(7);
  EXPECT_EQ(seeks.size(), 1);
}

TEST_F(ChaptersSheetStateTest, PastTheEndOfAClosedChapterNoneIsMarked) {
  position = 700'000;
  auto sheet = make();
  ASSERT_TRUE(test::spinUntil([&] { return sheet->chapters().size() == 3; }));
  EXPECT_TRUE(current(sheet->chapters()).isEmpty());
}

}  // namespace
}  // namespace pylo
