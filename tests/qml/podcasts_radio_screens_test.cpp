#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "support/app_window.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "ui/shell/shell_pages.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The podcasts, show and radio pages in a real (offscreen) window over a real container.
class PodcastsRadioScreensTest : public test::ThreeSongsWindowTest {
 protected:
  // The station directory the container asks, and a feed: fakes.
  test::FakeHttpServer directory{[](const test::HttpRequest& r) {
    if (r.path == "/feed.xml") {
      return test::HttpResponse{200, "text/xml", "<rss><channel><title>Fake</title></channel></rss>"};
    }
    return test::HttpResponse{200, "application/json", R"([{"stationuuid":"a","name":"Alpha","url":"http://s/a"}])"};
  }};
  bool settled(const char* state, const char* busy) {
    QObject* page = item(u"page"_s);
    QObject* held = page ? page->property(state).value<QObject*>() : nullptr;
    return held && !held->property(busy).toBool();
  }
  void SetUp() override {
    earlierDirectory = qgetenv("PYLO_RADIO_DIRECTORY");
    earlierPodcastDirectory = qgetenv("PYLO_PODCAST_DIRECTORY");
    qputenv("PYLO_RADIO_DIRECTORY", directory.baseUrl().toString().toUtf8());
    qputenv("PYLO_PODCAST_DIRECTORY", directory.baseUrl().toString().toUtf8());
    ThreeSongsWindowTest::SetUp();
  }
  void TearDown() override {
    ThreeSongsWindowTest::TearDown();
    qputenv("PYLO_RADIO_DIRECTORY", earlierDirectory);
    qputenv("PYLO_PODCAST_DIRECTORY", earlierPodcastDirectory);
  }
  QByteArray earlierDirectory;
  QByteArray earlierPodcastDirectory;

  void showPage(const QByteArray& page, const QByteArray& entry = "QtObject {}") {
    show("    " + page + " { objectName: 'page'; anchors.fill: parent\n"
         "      nav: QtObject { property bool canPop: true; property var calls: []\n"
         "        function pop() { calls = calls.concat(['pop']) }\n"
         "        function openPodcastShow(feed) { calls = calls.concat(['show:' + feed]) } }\n"
         "      entry: " + entry + " }\n");
  }
};

TEST_F(PodcastsRadioScreensTest, ThePodcastAndRadioSheetsLoad) {
  for (const char* sheet : {"PodcastStorageSheet", "EpisodeSheet", "ShowSettingsSheet", "ChaptersSheet", "ShowPreviewSheet", "RadioFilterSheet", "RadioPlaceSheet"}) {
    QQmlComponent component(&engine);
    component.setData("import Pylo\n" + QByteArray(sheet) + " {}\n", QUrl(u"inline.qml"_s));
    EXPECT_TRUE(component.isReady()) << sheet << ": " << component.errorString().toStdString();
  }
}

TEST_F(PodcastsRadioScreensTest, TheShellShowsEachPageForItsScreen) {
  for (const AppScreen screen : {AppScreen::podcasts, AppScreen::podcastShow, AppScreen::radio}) {
    EXPECT_TRUE(ShellPages::built(screen));
    QQmlComponent page(&engine, ShellPages::sourceFor(screen));
    EXPECT_TRUE(page.isReady()) << page.errorString().toStdString();
  }
}

TEST_F(PodcastsRadioScreensTest, ThePodcastsPageStartsEmptyWithItsControlsNamed) {
  showPage("PodcastsPage");
  ASSERT_NE(waitFor(u"podcastsEmpty"_s), nullptr);
  EXPECT_TRUE(item(u"podcastsEmpty"_s)->isVisible());
  ASSERT_NE(waitFor(u"podcastsSearchField"_s), nullptr);
  ASSERT_NE(waitFor(u"podcastsCheckFeeds"_s), nullptr);
  ASSERT_NE(waitFor(u"podcastsAddByAddress"_s), nullptr);
  ASSERT_NE(waitFor(u"podcastsMenu"_s), nullptr);
  test::settle();
}

TEST_F(PodcastsRadioScreensTest, ASearchTextOfMoreThanBlanksShowsTheSearchViewInsteadOfTheHome) {
  showPage("PodcastsPage");
  ASSERT_NE(waitFor(u"podcastsHome"_s), nullptr);
  QObject* podcasts = item(u"page"_s)->property("podcasts").value<QObject*>();
  ASSERT_NE(podcasts, nullptr);
  podcasts->setProperty("query", u"   "_s);
  test::settle();
  EXPECT_TRUE(item(u"podcastsHome"_s)->isVisible());
  EXPECT_FALSE(item(u"podcastsResults"_s)->isVisible());
  podcasts->setProperty("query", u"news"_s);
  test::settle();
  EXPECT_FALSE(item(u"podcastsHome"_s)->isVisible());
  EXPECT_TRUE(item(u"podcastsResults"_s)->isVisible());
  EXPECT_FALSE(item(u"podcastsEmpty"_s)->isVisible());
  podcasts->setProperty("query", QString());
  test::settle();
  EXPECT_TRUE(item(u"podcastsEmpty"_s)->isVisible());
}

TEST_F(PodcastsRadioScreensTest, TheShowAndRadioPagesOpen) {
  showPage("PodcastShowPage", "QtObject { property var feed: '" + directory.baseUrl().toString().toUtf8() + "/feed.xml' }");
  ASSERT_NE(waitFor(u"podcastShowHeader"_s), nullptr);
  ASSERT_NE(waitFor(u"podcastShowList"_s), nullptr);
  ASSERT_TRUE(test::spinUntil([this] { return settled("show", "loading"); }));
  showPage("RadioPage");
  ASSERT_NE(waitFor(u"radioSearchField"_s), nullptr);
  ASSERT_NE(waitFor(u"radioAddStation"_s), nullptr);
  ASSERT_NE(waitFor(u"radioFilterButton"_s), nullptr);
  ASSERT_TRUE(test::spinUntil([this] {
    QObject* radio = item(u"page"_s)->property("radio").value<QObject*>();
    return radio && radio->property("stations").value<QObject*>()->property("count").toInt() == 1;
  }));
}

}  // namespace
}  // namespace pylo
