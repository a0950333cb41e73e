#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/update/app_version.h"
#include "data/update/update_signature.h"
#include "l10n/messages.h"
#include "state/update/update_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/files.h"
#include "support/needs.h"
#include "support/update_signer.h"
#include "ui/update/update_card_state.h"
#include "ui/update/update_texts.h"

namespace pylo {
namespace {

QCoro::Task<Expected<PackageInfo, QString>> runningPackage() {
  co_return PackageInfo{QStringLiteral("0.12.18"), QStringLiteral("6607")};
}
QCoro::Task<bool> answered(bool value) { co_return value; }

QByteArray appImageBytes(const QByteArray& tail) {
  return QByteArray("\x7F" "ELF\x02\x01\x01\x00" "AI\x02", 11) + QByteArray(5, '\0') + tail;
}

class UpdateCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED(signer.ready(), "openssl that makes Ed25519 keys");
    AppVersion::forgetCached();
    AppVersion::useReader(runningPackage);
    image = temp.filePath(QStringLiteral("Pylo.AppImage"));
    test::putFile(image, appImageBytes("old"));
    server.setHandler([this](const test::HttpRequest& request) {
      if (request.path == "/latest.json") return test::HttpResponse{200, "application/json", manifest};
      return test::HttpResponse{200, "application/octet-stream", served};
    });
  }
  void TearDown() override {
    AppVersion::useReader({});
    AppVersion::forgetCached();
  }
  void publishLinux(const QString& name, const QByteArray& bytes, bool sign = true) {
    const QString url = server.baseUrl().toString() + QStringLiteral("/linux/Pylo.AppImage");
    const QString sha = test::sha256Hex(bytes);
    const QString sig = sign ? signer.sign(*linuxUpdateMessage(6700, name, url, sha)) : QString();
    manifest = QStringLiteral(R"({"code": 6700, "releases": [{"code": 6700, "name": "%1", "notes": "- one"}],
        "linux": {"code": 6700, "name": "%1", "files": {"appimage": {"url": "%2", "sha256": "%3", "sig": "%4"}}}})")
                   .arg(name, url, sha, sig)
                   .toUtf8();
  }
  void make(Host host) {
    UpdateInstallerOptions options;
    options.appImage = host.installKind == InstallKind::appImage;
    options.runningImage = image;
    options.tempFolder = temp.path();
    options.exitPause = std::chrono::milliseconds(0);
    options.startScript = [](const QString&) { return answered(true); };
    options.endProcess = [this] { ++ended; };
    update = std::make_unique<UpdateController>(UpdateControllerInputs{
        settings, std::move(host), UpdateSite{server.baseUrl(), server.baseUrl().toString() + QStringLiteral("/linux/"), signer.publicKey()},
        std::make_unique<UpdateInstaller>(std::move(options)), 6607, nullptr, [] { return qint64(1); }});
    UpdateCardPorts ports;
    ports.confirmRestart = [this] {
      ++asked;
      return answered(confirm);
    };
    ports.openSite = [this] {
      ++siteOpenings;
      return siteOpens;
    };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.words = [] { return L(l10n::Language::en); };
    card = std::make_unique<UpdateCardState>(*update, std::move(ports));
  }

  test::UpdateSigner signer;
  test::FakeHttpServer server;
  QByteArray manifest = "{}";
  QByteArray served = appImageBytes("new");
  QTemporaryDir temp;
  QString image;
  Preferences preferences;
  SettingsStore settings{preferences};
  std::unique_ptr<UpdateController> update;
  std::unique_ptr<UpdateCardState> card;
  bool confirm = true;
  bool siteOpens = true;
  int asked = 0;
  int siteOpenings = 0;
  int ended = 0;
  QStringList toasts;
};

TEST_F(UpdateCardTest, NothingOfferedShowsNothing) {
  make(Host::linux(InstallKind::appImage, {}));
  EXPECT_FALSE(card->shown());
}

TEST_F(UpdateCardTest, ASignedAppImageOffersUpdateAndAsksFirst) {
  publishLinux(QStringLiteral("2.4.1"), served);
  make(Host::linux(InstallKind::appImage, {}));
  test::await(update->check(true));
  ASSERT_TRUE(card->shown());
  EXPECT_EQ(card->title(), QStringLiteral("Pylo 2.4.1 · build 6700"));
  EXPECT_EQ(card->line(), QStringLiteral("You’re on 6607"));
  EXPECT_TRUE(card->hasNotes());
  EXPECT_EQ(card->actionLabel(), QStringLiteral("Update"));
  confirm = false;
  test::await(card->tapped());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(update->step(), UpdateStep::idle) << "a cancelled question starts nothing";
  EXPECT_EQ(test::fileBytes(image), appImageBytes("old"));
  confirm = true;
  test::await(card->tapped());
  EXPECT_EQ(test::fileBytes(image), served);
  EXPECT_EQ(ended, 1);
}

TEST_F(UpdateCardTest, AFailedInstallToastsAndTryAgainInstallsAgain) {
  publishLinux(QStringLiteral("2.4.1"), served);
  make(Host::linux(InstallKind::appImage, {}));
  test::await(update->check(true));
  const QByteArray published = served;
  served = appImageBytes("tampered");
  test::await(card->tapped());
  EXPECT_TRUE(card->failed());
  EXPECT_EQ(card->actionLabel(), QStringLiteral("Try again"));
  EXPECT_EQ(toasts, QStringList{L(l10n::Language::en).upFailMismatch()});
  served = published;
  test::await(card->tapped());
  EXPECT_FALSE(card->failed());
  EXPECT_EQ(test::fileBytes(image), published);
}

TEST_F(UpdateCardTest, AnUnsignedOfferOpensTheSiteInstead) {
  publishLinux(QStringLiteral("2.4.1"), served, false);
  make(Host::linux(InstallKind::appImage, {}));
  test::await(update->check(true));
  EXPECT_EQ(card->actionLabel(), QStringLiteral("Download"));
  siteOpens = false;
  test::await(card->tapped());
  EXPECT_EQ(siteOpenings, 1);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(toasts, QStringList{QStringLiteral("Couldn’t open the download page.")});
  EXPECT_EQ(test::fileBytes(image), appImageBytes("old"));
}

TEST_F(UpdateCardTest, ATarballNeverOffersUpdate) {
  publishLinux(QStringLiteral("2.4.1"), served);
  make(Host::linux(InstallKind::tarball, {}));
  test::await(update->check(true));
  EXPECT_EQ(card->actionLabel(), QStringLiteral("Download"));
  test::await(card->tapped());
  EXPECT_EQ(siteOpenings, 1);
}

TEST_F(UpdateCardTest, SeveralUnseenBuildsAreCountedAndANamelessOneIsTitledByItsBuild) {
  manifest = R"({"code": 6700, "releases": [{"code": 6700, "notes": "- a"}, {"code": 6650, "name": "2.3", "notes": "- b"}]})";
  make(Host::bare({}));
  test::await(update->check(true));
  ASSERT_TRUE(card->shown());
  EXPECT_EQ(card->title(), QStringLiteral("Build 6700 is available"));
  EXPECT_EQ(card->line(), QStringLiteral("2 updates you haven’t installed"));
  const QVariantList notes = card->notes();
  ASSERT_EQ(notes.size(), 2);
  EXPECT_EQ(notes[0].toMap().value(QStringLiteral("heading")).toString(), QStringLiteral("Build 6700 is available"));
  EXPECT_EQ(notes[1].toMap().value(QStringLiteral("heading")).toString(), QStringLiteral("2.3 · build 6650"));
  card->dismiss();
  EXPECT_FALSE(card->shown());
}

TEST(UpdateTexts, ACheckFailureNamesItsReason) {
  const L en(l10n::Language::en);
  EXPECT_EQ(updateCheckFailureText(en, UpdateCheckFailure::server, 503), en.abCheckFailedWhy(en.abWhyServer(503)));
  EXPECT_EQ(updateCheckFailureText(en, UpdateCheckFailure::offline, 0), en.abCheckFailedWhy(en.abWhyOffline()));
  EXPECT_EQ(updateCheckFailureText(en, UpdateCheckFailure::other, 0), en.abCheckFailed());
  EXPECT_EQ(updateCheckFailureText(en, std::nullopt, 0), en.abCheckFailed());
}

TEST(UpdateTexts, AnInstallFailureIsWordedByItsKind) {
  const L en(l10n::Language::en);
  EXPECT_EQ(updateFailureText(en, {UpdateFailureKind::status, 503, {}}),
            QStringLiteral("The download failed: the site answered 503."));
  EXPECT_EQ(updateFailureText(en, {UpdateFailureKind::refused, 0, {}}), en.upFailGeneric());
  EXPECT_EQ(updateFailureText(en, {UpdateFailureKind::notWritable, 0, QStringLiteral("x")}), en.upFailNotWritable());
}

TEST(UpdateTexts, TryAgainFollowsTheLanguage) {
  EXPECT_EQ(updateRetryText(L(l10n::Language::en)), L(l10n::Language::en).commonTryAgain());
  EXPECT_EQ(updateRetryText(L(l10n::Language::tr)), L(l10n::Language::tr).commonTryAgainAlt());
  EXPECT_EQ(updateRetryText(L(l10n::Language::ru)), L(l10n::Language::ru).pvRetry());
}

}  // namespace
}  // namespace pylo
