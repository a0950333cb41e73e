#include "ui/podcasts/podcast_menu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;

// One program's podcasts: its own preferences and episode cache over one feed server.
struct Podcasts {
  explicit Podcasts(const QString& folder) : cache(storage, folder), folder(folder) {}
  Preferences prefs;
  PodcastStore store{prefs};
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return folder; }};
  PodcastCache cache;
  PodcastRss rss;
  QString folder;
  PodcastsController controller{store, cache, rss};
};

class PodcastMenuTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  test::FakeHttpServer feeds{[](const HttpRequest& r) {
    const QByteArray name = r.path.mid(1, r.path.indexOf('.') - 1);
    if (name == "gone") return HttpResponse{404, "text/plain", "gone"};
    return HttpResponse{200, "application/rss+xml",
                        "<rss><channel><title>Show " + name + "</title><item><title>One</title><guid>1</guid>"
                        "<enclosure url='https://cdn.example/1.mp3' type='audio/mpeg'/></item></channel></rss>"};
  }};
  QStringList toasts;
  QList<std::pair<QString, QString>> errors;
  QString picked;
  std::optional<QString> savedTo;

  QString feed(const char* name) const { return feeds.baseUrl().toString() + u"/"_s + QString::fromLatin1(name) + u".xml"_s; }
  PodcastMenuPorts ports() {
    PodcastMenuPorts p;
    // Copies: a member handed to co_return would be moved from.
    p.pickOpml = [this]() -> QCoro::Task<QString> {
      QString path = picked;
      co_return path;
    };
    p.pickSavePath = [this](QString) -> QCoro::Task<std::optional<QString>> {
      std::optional<QString> path = savedTo;
      co_return path;
    };
    p.exportFolder = [this] { return dir.filePath(u"exports"_s); };
    p.toast = [this](const QString& message) { toasts << message; };
    p.error = [this](const QString& title, const QString& message) { errors.append({title, message}); };
    return p;
  }
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  void settleCache(Podcasts& p) { EXPECT_TRUE(test::spinUntil([&] { return p.cache.idle(); })); }
};

TEST_F(PodcastMenuTest, TheMenuOffersTheCheckAndTheExportOnlyWithFollows) {
  auto values = [](const QVariantList& rows) {
    QStringList out;
    for (const QVariant& row : rows) out << row.toMap().value(u"value"_s).toString();
    return out;
  };
  EXPECT_EQ(values(podcastMenuActions(false)), (QStringList{u"storage"_s, u"importOpml"_s}));
  EXPECT_EQ(values(podcastMenuActions(true)),
            (QStringList{u"refresh"_s, u"storage"_s, u"importOpml"_s, u"exportOpml"_s}));
}

TEST_F(PodcastMenuTest, ExportedShowsComeBackThroughTheImport) {
  Podcasts first(dir.filePath(u"one"_s));
  ASSERT_FALSE(test::await(first.controller.subscribeByUrl(feed("alpha"))));
  ASSERT_FALSE(test::await(first.controller.subscribeByUrl(feed("beta"))));
  savedTo = dir.filePath(u"my shows"_s);
  test::await(exportOpmlFlow(first.controller, ports()));
  ASSERT_TRUE(errors.isEmpty());
  EXPECT_EQ(toasts.back(), u"Saved \u201Cmy shows.opml\u201D"_s);
  ASSERT_TRUE(QFile::exists(dir.filePath(u"my shows.opml"_s)));

  Podcasts second(dir.filePath(u"two"_s));
  picked = dir.filePath(u"my shows.opml"_s);
  test::await(importOpmlFlow(second.controller, ports()));
  EXPECT_TRUE(second.controller.isSubscribed(feed("alpha")));
  EXPECT_TRUE(second.controller.isSubscribed(feed("beta")));
  EXPECT_EQ(toasts.mid(1), (QStringList{u"Adding 2 of 2\u2026"_s, u"Added 2 shows"_s}));

  // Again: everything is followed already, and nothing more is asked.
  const qsizetype asked = feeds.requests().size();
  test::await(importOpmlFlow(second.controller, ports()));
  EXPECT_EQ(toasts.back(), u"Already following all 2"_s);
  EXPECT_EQ(feeds.requests().size(), asked);
  settleCache(first);
  settleCache(second);
}

TEST_F(PodcastMenuTest, AnImportCountsWhatItCouldNotFollow) {
  Podcasts p(dir.filePath(u"p"_s));
  picked = write(u"two.opml"_s, "<opml><body><outline xmlUrl='" + feed("alpha").toUtf8() + "'/><outline xmlUrl='" +
                                    feed("gone").toUtf8() + "'/></body></opml>");
  test::await(importOpmlFlow(p.controller, ports()));
  EXPECT_EQ(toasts.back(), u"Added 1 of 2"_s);
  settleCache(p);
}

TEST_F(PodcastMenuTest, FilesThatHoldNoShowsOrAreTooBigAreRefused) {
  Podcasts p(dir.filePath(u"p"_s));
  picked = write(u"empty.opml"_s, "<opml><body/></opml>");
  test::await(importOpmlFlow(p.controller, ports()));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].second, u"No subscriptions in that file."_s);

  QByteArray exact = "<opml><body><outline xmlUrl='" + feed("alpha").toUtf8() + "'/></body></opml>";
  exact += QByteArray(kLargestOpml - exact.size(), ' ');
  picked = write(u"exact.opml"_s, exact);
  test::await(importOpmlFlow(p.controller, ports()));
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(p.controller.isSubscribed(feed("alpha")));

  picked = write(u"big.opml"_s, exact + ' ');
  test::await(importOpmlFlow(p.controller, ports()));
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[1].second, u"That file is too big to be a list of shows."_s);

  picked = dir.filePath(u"missing.opml"_s);
  test::await(importOpmlFlow(p.controller, ports()));
  EXPECT_EQ(errors.size(), 3);
  EXPECT_EQ(errors[2].first, u"Couldn\u2019t read that file"_s);
  settleCache(p);
}

TEST_F(PodcastMenuTest, ExportsWithoutADialogGoIntoTheExportFolder) {
  Podcasts p(dir.filePath(u"p"_s));
  test::await(exportOpmlFlow(p.controller, ports()));
  EXPECT_EQ(toasts.back(), u"Nothing to export yet."_s);
  ASSERT_FALSE(test::await(p.controller.subscribeByUrl(feed("alpha"))));
  savedTo.reset();
  test::await(exportOpmlFlow(p.controller, ports()));
  EXPECT_TRUE(QFile::exists(dir.filePath(u"exports/pylo-podcasts.opml"_s)));
  // A cancelled dialog writes nothing.
  savedTo = QString();
  toasts.clear();
  test::await(exportOpmlFlow(p.controller, ports()));
  EXPECT_TRUE(toasts.isEmpty());
  settleCache(p);
}

TEST(PodcastExportPath, AnExtensionIsAddedOnlyWithoutADot) {
  EXPECT_EQ(exportPathFor(u"/home/a/shows"_s), u"/home/a/shows.opml"_s);
  EXPECT_EQ(exportPathFor(u"/home/a/shows.xml"_s), u"/home/a/shows.xml"_s);
  EXPECT_EQ(exportPathFor(u"/home/a.b/shows"_s), u"/home/a.b/shows.opml"_s);
}

TEST_F(PodcastMenuTest, TheFeedCheckTellsWhatItFound) {
  Podcasts p(dir.filePath(u"p"_s));
  ASSERT_FALSE(test::await(p.controller.subscribeByUrl(feed("alpha"))));
  test::await(checkFeedsFlow(p.controller, ports()));
  EXPECT_EQ(toasts, (QStringList{u"Checking your shows\u2026"_s, u"Every show is up to date"_s}));
  test::await(addByAddressFlow(p.controller, ports(), u"  "_s + feed("alpha")));
  EXPECT_EQ(toasts.back(), u"Following"_s);
  test::await(addByAddressFlow(p.controller, ports(), u"not a feed"_s));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0].first, u"Couldn\u2019t follow the podcast"_s);
  settleCache(p);
}

}  // namespace
}  // namespace pylo
