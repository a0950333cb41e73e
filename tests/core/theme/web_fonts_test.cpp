#include "core/theme/web_fonts.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using test::await;

QStringList& debugLines() {
  static QStringList lines;
  return lines;
}

// Collects the debug lines written while it lives.
struct DebugLines {
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    debugLines() << text;
  });
  DebugLines() { debugLines().clear(); }
  ~DebugLines() { qInstallMessageHandler(previous); }
};

class WebFontTest : public ::testing::Test {
 protected:
  test::FakeHttpServer server{[this](const test::HttpRequest& request) {
    return answers.value(request.path, test::HttpResponse{404, "text/plain", "missing"});
  }};
  QHash<QByteArray, test::HttpResponse> answers;
  QList<QPair<QString, int>> registrations;
  QList<LicenseSource> licenses;

  WebFontOptions options(std::optional<bool> web = true) {
    WebFontOptions o;
    o.web = web;
    o.pageBase = server.baseUrl().resolved(QUrl("/app/"));
    o.registrar = [this](QString family, QList<QByteArray> fonts) -> QCoro::Task<> {
      registrations.append({family, int(fonts.size())});
      co_return;
    };
    o.addLicenseSource = [this](LicenseSource source) { licenses << source; };
    return o;
  }
  void serve(const QByteArray& path, const QByteArray& body) { answers.insert("/app/" + path, {200, "font/woff2", body}); }
};

TEST_F(WebFontTest, ADesktopBuildLoadsNothingAndAsksNothing) {
  EXPECT_EQ(await(loadWebFonts(options(std::nullopt))), 0);
  EXPECT_EQ(await(loadWebFonts(options(false))), 0);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_TRUE(registrations.isEmpty());
}

TEST_F(WebFontTest, RegistersEveryWeightAndOffersTheLicence) {
  serve("fonts/Roboto-400.woff2", "w400");
  serve("fonts/Roboto-500.woff2", "w500");
  serve("fonts/Roboto-700.woff2", "w700");
  serve("fonts/OFL.txt", "Copyright\r\nSIL Open Font License\r\n");
  EXPECT_EQ(await(loadWebFonts(options())), 3);
  EXPECT_EQ(registrations, (QList<QPair<QString, int>>{{"Roboto", 3}}));
  ASSERT_EQ(licenses.size(), 1);
  EXPECT_EQ(await(licenses[0]()), (LicenseEntry{"Roboto", "Copyright\nSIL Open Font License\n"}));
}

TEST_F(WebFontTest, AMissingWeightIsLoggedAndSkipped) {
  serve("fonts/Roboto-400.woff2", "w400");
  serve("fonts/Roboto-700.woff2", "w700");
  DebugLines lines;
  EXPECT_EQ(await(loadWebFonts(options())), 2);
  EXPECT_EQ(debugLines(), QStringList{"Pylo: web font fonts/Roboto-500.woff2 not loaded (fonts/Roboto-500.woff2: HTTP 404)"});
  ASSERT_EQ(licenses.size(), 1);
  EXPECT_EQ(await(licenses[0]()), std::nullopt);
}

TEST_F(WebFontTest, WithNoFileNothingIsRegisteredAndNoLicenceAdded) {
  EXPECT_EQ(await(loadWebFonts(options())), 0);
  EXPECT_TRUE(registrations.isEmpty());
  EXPECT_TRUE(licenses.isEmpty());
}

TEST_F(WebFontTest, TheReaderAnswersTheBodyOnlyOnStatus200) {
  answers.insert("/app/fonts/a.woff2", {200, "font/woff2", QByteArray("\x00\xff garbage", 10)});
  answers.insert("/app/fonts/b.woff2", {500, "text/plain", "oops"});
  const QUrl base = server.baseUrl().resolved(QUrl("/app/"));
  EXPECT_EQ(*await(readBesidePage(base, "fonts/a.woff2")), QByteArray("\x00\xff garbage", 10));
  EXPECT_EQ(await(readBesidePage(base, "fonts/b.woff2")).error(), "fonts/b.woff2: HTTP 500");
}

TEST(WebFont, AnUnreachablePageFailsWithTheNetworkError) {
  QUrl base;
  {
    test::FakeHttpServer closed;
    base = closed.baseUrl();
  }
  const auto read = await(readBesidePage(base, "fonts/OFL.txt"));
  ASSERT_FALSE(read);
  EXPECT_TRUE(read.error().startsWith("fonts/OFL.txt: ")) << read.error().toStdString();
}

}  // namespace
}  // namespace pylo
