#include "ui/podcasts/show_settings_state.h"

#include <gtest/gtest.h>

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

QString selectedLabel(const QVariantList& chips) {
  for (const QVariant& chip : chips) {
    if (chip.toMap().value(u"selected"_s).toBool()) return chip.toMap().value(u"label"_s).toString();
  }
  return {};
}

class ShowSettingsStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  QString link = u"https://show.example/"_s;
  test::FakeHttpServer server{[this](const HttpRequest& r) {
    if (r.path.endsWith(".mp3")) return HttpResponse{200, "audio/mpeg", QByteArray(1000, 'x')};
    const QByteArray base = server.baseUrl().toString().toUtf8();
    return HttpResponse{200, "application/rss+xml",
                        "<rss><channel><title>The Show</title><link>" + link.toUtf8() + "</link>"
                        "<item><title>One</title><guid>1</guid><enclosure url='" + base + "/1.mp3' type='audio/mpeg'/></item>"
                        "<item><title>Two</title><guid>2</guid><enclosure url='" + base + "/2.mp3' type='audio/mpeg'/></item>"
                        "</channel></rss>"};
  }};
  bool wifiOnly = true;
  int reapplied = 0;
  QList<QUrl> opened;
  QStringList copied;
  QStringList forgotten;
  QString feed() const { return server.baseUrl().toString() + u"/feed.xml"_s; }
  std::unique_ptr<ShowSettingsState> make() {
    ShowSettingsInputs in;
    in.wifiOnly = [this] { return wifiOnly; };
    in.reapplySpeed = [this] { ++reapplied; };
    in.openOutside = [this](const QUrl& url) {
      opened << url;
      return true;
    };
    in.copyText = [this](const QString& text) { copied << text; };
    in.forgetPages = [this](const QString& f) { forgotten << f; };
    return std::make_unique<ShowSettingsState>(podcasts, *podcasts.subFor(feed()), std::move(in));
  }
  void SetUp() override {
    // Kept downloads wait for an unmetered network, which this one is not.
    podcasts.wifiOnly = [] { return true; };
    podcasts.unmetered = []() -> QCoro::Task<bool> { co_return false; };
    ASSERT_FALSE(test::await(podcasts.subscribeByUrl(feed())));
  }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
};

TEST_F(ShowSettingsStateTest, KeepingDownloadsOffersDeletionAndExplainsTheNetwork) {
  auto sheet = make();
  EXPECT_EQ(sheet->title(), u"The Show"_s);
  EXPECT_EQ(selectedLabel(sheet->keepChips()), u"Off"_s);
  EXPECT_FALSE(sheet->offersDeleteAfterPlayed());
  EXPECT_EQ(sheet->keepNote(), u"Nothing is downloaded on its own."_s);
  sheet->setKeep(3);
  EXPECT_EQ(podcasts.subFor(feed())->autoDownload, 3);
  EXPECT_TRUE(sheet->offersDeleteAfterPlayed());
  EXPECT_TRUE(sheet->deleteAfterPlayed());
  EXPECT_TRUE(sheet->keepNote().contains(u"Wi-Fi only"_s));
  wifiOnly = false;
  EXPECT_TRUE(sheet->keepNote().contains(u"mobile data"_s));
  sheet->toggleDeleteAfterPlayed();
  EXPECT_FALSE(podcasts.subFor(feed())->deleteAfterPlayed);
  sheet->setKeep(0);
}

TEST_F(ShowSettingsStateTest, DefaultSpeedAndOneTimesAreDifferentChoices) {
  auto sheet = make();
  EXPECT_EQ(selectedLabel(sheet->speedChips()), u"Default"_s);
  sheet->setSpeed(1.0);
  EXPECT_EQ(podcasts.subFor(feed())->speed, 1.0);
  EXPECT_EQ(selectedLabel(sheet->speedChips()), u"1\u00D7"_s);
  EXPECT_EQ(reapplied, 1);
  sheet->setSpeed(0.0);
  EXPECT_EQ(selectedLabel(sheet->speedChips()), u"Default"_s);
  sheet->toggleNotify();
  sheet->toggleOldestFirst();
  EXPECT_TRUE(podcasts.subFor(feed())->notify);
  EXPECT_TRUE(podcasts.subFor(feed())->oldestFirst);
}

TEST_F(ShowSettingsStateTest, OnlyWebLinksWithAHostGoOutside) {
  auto sheet = make();
  EXPECT_TRUE(sheet->hasLink());
  EXPECT_TRUE(sheet->openShowPage());
  ASSERT_EQ(opened.size(), 1);
  for (const QString bad : {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"https://"_s, u"ftp://host/x"_s}) {
    EXPECT_FALSE(outsideLinkOf(bad)) << bad.toStdString();
  }
  EXPECT_TRUE(outsideLinkOf(u" HTTP://host.example/page "_s));
  EXPECT_EQ(sheet->copyFeed(), u"Feed address copied"_s);
  EXPECT_EQ(copied, QStringList{feed()});
}

TEST_F(ShowSettingsStateTest, UnfollowingCountsTheFilesLeftAndDropsThePages) {
  auto sheet = make();
  EXPECT_EQ(sheet->unfollowTitle(), u"Unfollow The Show?"_s);
  EXPECT_EQ(sheet->unfollowBody(), u"It comes off the list. Nothing else changes."_s);
  const QList<Episode> episodes = podcasts.episodesOf(feed());
  ASSERT_EQ(episodes.size(), 2);
  for (const Episode& e : episodes) ASSERT_TRUE(test::await(podcasts.download(e)));
  EXPECT_TRUE(sheet->unfollowBody().startsWith(u"2 downloaded episodes stay"_s));
  // A file deleted outside the program is not counted.
  ASSERT_TRUE(QFile::remove(podcasts.stateFor(episodes[0].reference()).file));
  EXPECT_TRUE(sheet->unfollowBody().startsWith(u"1 downloaded episode stays"_s));
  sheet->unfollow();
  EXPECT_FALSE(podcasts.isSubscribed(feed()));
  EXPECT_EQ(forgotten, QStringList{feed()});
  // The sheet keeps showing the show it was opened for, and the file stays.
  EXPECT_EQ(sheet->title(), u"The Show"_s);
  EXPECT_TRUE(QFile::exists(podcasts.stateFor(episodes[1].reference()).file));
}

}  // namespace
}  // namespace pylo
