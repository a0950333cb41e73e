#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/update/app_version.h"
#include "l10n/messages.h"
#include "state/update/update_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "ui/about/about_screen_state.h"

namespace pylo {
namespace {

QCoro::Task<bool> answered(bool value) { co_return value; }
QCoro::Task<Expected<PackageInfo, QString>> runningPackage() {
  co_return PackageInfo{QStringLiteral("0.12.18"), QStringLiteral("6607")};
}

class AboutScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    AppVersion::forgetCached();
    AppVersion::useReader(runningPackage);
    server.setHandler([this](const test::HttpRequest& request) {
      if (request.path == "/latest.json") return test::HttpResponse{status, "application/json", manifest};
      return test::HttpResponse{404, "text/plain", ""};
    });
  }
  void TearDown() override {
    AppVersion::useReader({});
    AppVersion::forgetCached();
  }
  void make(Host host, bool checksHere = true) {
    UpdateInstallerOptions options;
    options.tempFolder = temp.path();
    update = std::make_unique<UpdateController>(UpdateControllerInputs{
        settings, std::move(host), UpdateSite{server.baseUrl(), server.baseUrl().toString() + QStringLiteral("/linux/"), {}},
        std::make_unique<UpdateInstaller>(std::move(options)), 6607, nullptr, [] { return qint64(1); }});
    AboutPorts ports;
    ports.copy = [this](const QString& text) { copied << text; };
    ports.toast = [this](const QString& message) { toasts << message; };
    ports.confirm = [this](QString title, QString body, QString confirm) {
      dialogs << QStringList{title, body, confirm};
      return answered(confirmed);
    };
    ports.openSite = [this] {
      ++siteOpenings;
      return true;
    };
    about = std::make_unique<AboutScreenState>(update.get(), checksHere, std::move(ports));
  }

  test::FakeHttpServer server;
  QByteArray manifest = "{}";
  int status = 200;
  QTemporaryDir temp;
  Preferences preferences;
  SettingsStore settings{preferences};
  std::unique_ptr<UpdateController> update;
  std::unique_ptr<AboutScreenState> about;
  QStringList copied;
  QStringList toasts;
  QList<QStringList> dialogs;
  bool confirmed = true;
  int siteOpenings = 0;
};

TEST_F(AboutScreen, ShowsTheVersionLinesOnceReadAndCopiesTheLabel) {
  make(Host::bare({}));
  EXPECT_FALSE(about->versionShown());
  about->copyVersion();
  EXPECT_TRUE(copied.isEmpty()) << "nothing to copy before the version is there";
  about->setVersion({QStringLiteral("2.4.1"), 6607});
  EXPECT_TRUE(about->versionShown());
  EXPECT_EQ(about->versionLine(), QStringLiteral("Version 2.4.1 (6607)"));
  EXPECT_EQ(about->buildLine(), buildRevision() + QStringLiteral(" · Hold to copy"));
  about->copyVersion();
  EXPECT_EQ(copied, QStringList{QStringLiteral("Pylo 2.4.1 (6607) · ") + buildRevision()});
  EXPECT_EQ(toasts, QStringList{QStringLiteral("Version copied")});
  about->setVersion({});
  EXPECT_FALSE(about->versionShown()) << "an unreadable version hides both lines";
}

TEST_F(AboutScreen, HasItsFixedTexts) {
  make(Host::bare({}));
  EXPECT_EQ(about->title(), QStringLiteral("About"));
  EXPECT_EQ(about->tagline(), QStringLiteral("Your files first. Streams when you want them."));
  EXPECT_EQ(about->whatsNewLabel(), QStringLiteral("What’s new"));
  EXPECT_EQ(about->checkLabel(), QStringLiteral("Check for updates"));
}

TEST_F(AboutScreen, ABuildNotUpdatedFromTheSiteHasNoCheckRow) {
  make(Host::bare({}), false);
  EXPECT_FALSE(about->checkShown());
  test::await(about->runCheck());
  EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(AboutScreen, UpToDateIsToastedAndAnswered) {
  manifest = R"({"code": 6607, "releases": []})";
  make(Host::bare({}));
  test::await(about->runCheck());
  EXPECT_EQ(toasts, QStringList{QStringLiteral("You’re on the latest version.")});
  EXPECT_EQ(about->answer(), QStringLiteral("You’re on the latest version."));
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(AboutScreen, AFailedCheckNamesItsReason) {
  status = 503;
  make(Host::bare({}));
  test::await(about->runCheck());
  ASSERT_EQ(toasts.size(), 1);
  EXPECT_EQ(toasts[0], L(l10n::Language::en).abCheckFailedWhy(L(l10n::Language::en).abWhyServer(503)));
  EXPECT_EQ(about->answer(), toasts[0]);
}

TEST_F(AboutScreen, ANamelessUpdateForAPackageOffersTheDownloadPage) {
  manifest = R"({"code": 6608, "releases": [{"code": 6608, "notes": "- a"}]})";
  make(Host::bare({}));
  confirmed = false;
  test::await(about->runCheck());
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0], (QStringList{QStringLiteral("Build 6608 is available"), QString(), QStringLiteral("Download")}));
  EXPECT_EQ(siteOpenings, 0) << "a cancelled dialog opens nothing";
  EXPECT_EQ(about->answer(), QStringLiteral("Build 6608 is available"));
  confirmed = true;
  test::await(about->runCheck());
  EXPECT_EQ(siteOpenings, 1);
}

TEST_F(AboutScreen, AGoneStateShowsNoDialog) {
  manifest = R"({"code": 6608, "releases": [{"code": 6608, "name": "2.5"}]})";
  make(Host::bare({}));
  QCoro::Task<> running = about->runCheck();
  about.reset();
  test::await(std::move(running));
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::updateFound) << "the controller still records the outcome";
}

}  // namespace
}  // namespace pylo
