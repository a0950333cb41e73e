#include "ui/podcasts/episode_sheet_state.h"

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

// The rows' marks that are no kit picture in the resources (a text character would draw as
// whatever the fonts make of it).
QStringList marksOutsideTheKit(const QVariantList& options) {
  QStringList outside;
  for (const QVariant& row : options) {
    const QVariantMap option = row.toMap();
    if (option.value(u"divider"_s).toBool()) continue;
    const QString icon = option.value(u"icon"_s).toString();
    if (!icon.endsWith(u".svg"_s) || !QFile::exists(u":/pylo/"_s + icon)) outside << icon;
  }
  return outside;
}

QStringList valuesOf(const QVariantList& options) {
  QStringList values;
  for (const QVariant& o : options) values << (o.toMap().value(u"divider"_s).toBool() ? u"-"_s : o.toMap().value(u"value"_s).toString());
  return values;
}

QString labelOf(const QVariantList& options, const QString& value) {
  for (const QVariant& o : options) {
    if (o.toMap().value(u"value"_s) == value) return o.toMap().value(u"label"_s).toString();
  }
  return {};
}

// A followed show with two episodes: one with a link, date and length, one bare; its audio
// answers slowly, so that a download runs while the sheet is looked at.
class EpisodeSheetStateTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  bool audioFails = false;
  test::FakeHttpServer server{[this](const HttpRequest& r) {
    if (r.path == "/feed.xml") {
      const QByteArray base = server.baseUrl().toString().toUtf8();
      return HttpResponse{200, "application/rss+xml",
                          "<rss><channel><title>The Show</title>"
                          "<item><title>Linked</title><guid>a</guid><link>https://show.example/a</link>"
                          "<pubDate>Mon, 01 Jan 2024 10:00:00 GMT</pubDate><itunes:duration>3600</itunes:duration>"
                          "<enclosure url='" + base + "/a.mp3' type='audio/mpeg'/></item>"
                          "<item><title>Bare</title><guid>b</guid><enclosure url='" + base + "/b.mp3' type='audio/mpeg'/></item>"
                          "</channel></rss>"};
    }
    if (audioFails) return HttpResponse{500, "text/plain", "no"};
    HttpResponse slow{200, "audio/mpeg", QByteArray(2048, 'x')};
    slow.delayMs = 300;
    return slow;
  }};
  QString feed() const { return server.baseUrl().toString() + u"/feed.xml"_s; }
  QStringList toasts;
  TrackList played;
  EpisodeSheetInputs inputs() {
    EpisodeSheetInputs in;
    in.play = [this](TrackList tracks, int) { played = std::move(tracks); };
    in.toast = [this](const QString& message) { toasts << message; };
    return in;
  }
  void SetUp() override { ASSERT_FALSE(test::await(podcasts.subscribeByUrl(feed()))); }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([this] { return cache.idle(); })); }
};

TEST_F(EpisodeSheetStateTest, OptionsFollowTheEpisodeState) {
  EpisodeSheetState sheet(podcasts, feed() + u"#a"_s, inputs());
  EXPECT_EQ(sheet.title(), u"Linked"_s);
  EXPECT_EQ(valuesOf(sheet.options()),
            (QStringList{u"play"_s, u"playNext"_s, u"addToQueue"_s, u"-"_s, u"download"_s, u"played"_s, u"-"_s,
                         u"goToShow"_s, u"share"_s}));
  EXPECT_EQ(labelOf(sheet.options(), u"download"_s), u"Download"_s);
  EXPECT_EQ(labelOf(sheet.options(), u"played"_s), u"Mark as played"_s);
  EXPECT_EQ(marksOutsideTheKit(sheet.options()), QStringList());

  EXPECT_FALSE(sheet.choose(u"played"_s));
  EXPECT_EQ(labelOf(sheet.options(), u"played"_s), u"Mark as unplayed"_s);
  EXPECT_EQ(marksOutsideTheKit(sheet.options()), QStringList());

  EXPECT_FALSE(sheet.choose(u"download"_s));
  EXPECT_EQ(valuesOf(sheet.options())[4], u"cancelDownload"_s);
  EXPECT_EQ(marksOutsideTheKit(sheet.options()), QStringList());
  EXPECT_FALSE(sheet.choose(u"cancelDownload"_s));
  ASSERT_TRUE(test::spinUntil([&] { return valuesOf(sheet.options())[4] == u"download"_s; }));

  EXPECT_FALSE(sheet.choose(u"download"_s));
  ASSERT_TRUE(test::spinUntil([&] { return valuesOf(sheet.options())[4] == u"removeDownload"_s; }));
  EXPECT_EQ(marksOutsideTheKit(sheet.options()), QStringList());
  EXPECT_FALSE(sheet.choose(u"removeDownload"_s));
  ASSERT_TRUE(test::spinUntil([&] { return valuesOf(sheet.options())[4] == u"download"_s; }));
}

TEST_F(EpisodeSheetStateTest, AFailedDownloadOffersItAgainWithItsReason) {
  audioFails = true;
  EpisodeSheetState sheet(podcasts, feed() + u"#b"_s, inputs());
  sheet.choose(u"download"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !toasts.isEmpty(); }));
  EXPECT_TRUE(toasts[0].startsWith(u"Couldn\u2019t download it. "_s));
  const QVariantMap option = sheet.options()[4].toMap();
  EXPECT_EQ(option.value(u"label"_s), u"Try the download again"_s);
  EXPECT_EQ(marksOutsideTheKit(sheet.options()), QStringList());
  EXPECT_FALSE(option.value(u"detail"_s).toString().isEmpty());
}

TEST_F(EpisodeSheetStateTest, PlayingAndQueueingCloseTheSheet) {
  EpisodeSheetInputs in = inputs();
  TrackPtr queued;
  in.playNext = [&](TrackPtr track) { queued = std::move(track); };
  EpisodeSheetState sheet(podcasts, feed() + u"#a"_s, in);
  EXPECT_TRUE(sheet.choose(u"play"_s));
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0]->id, u"podcast|"_s + feed() + u"#a"_s);
  EXPECT_TRUE(sheet.choose(u"playNext"_s));
  ASSERT_TRUE(queued);
  EXPECT_EQ(toasts, QStringList{u"Plays after this one"_s});
}

TEST_F(EpisodeSheetStateTest, FactsAndSharingOfBareAndLinkedEpisodes) {
  const Episode linked = *podcasts.episodeFor(feed() + u"#a"_s);
  const Episode bare = *podcasts.episodeFor(feed() + u"#b"_s);
  EXPECT_EQ(episodeShareText(podcasts, linked), u"Linked\nhttps://show.example/a"_s);
  EXPECT_EQ(episodeShareText(podcasts, bare), u"Bare \u2014 The Show"_s);
  const UiLocale en{u"en"_s, {}, {}};
  const QDateTime now = QDateTime::currentDateTime();
  EXPECT_TRUE(episodeFacts(podcasts, bare, en, now, false).isEmpty());
  EXPECT_EQ(episodeFacts(podcasts, bare, en, now, true), u"The Show"_s);
  EXPECT_TRUE(episodeFacts(podcasts, linked, en, now, false).endsWith(u"  \u00B7  1 h"_s));
}

}  // namespace
}  // namespace pylo
