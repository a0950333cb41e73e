#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/update/app_version.h"
#include "data/update/update_signature.h"
#include "state/update/update_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/files.h"
#include "support/needs.h"
#include "support/update_signer.h"

namespace pylo {
namespace {

QCoro::Task<Expected<PackageInfo, QString>> runningPackage() {
  co_return PackageInfo{QStringLiteral("0.12.18"), QStringLiteral("6607")};
}

QCoro::Task<bool> scriptStarts(QStringList* started, QString script) {
  started->append(script);
  co_return true;
}

QByteArray appImageBytes(const QByteArray& tail) {
  QByteArray head("\x7F" "ELF\x02\x01\x01\x00" "AI\x02", 11);
  return head + QByteArray(5, '\0') + tail;
}

// A published AppImage build as the site's manifest announces it.
struct Release {
  qint64 code = 6700;
  QString name = QStringLiteral("2.4.1");
  QString file = QStringLiteral("Pylo-2.4.1.AppImage");
  QByteArray bytes = appImageBytes("the new build");
  bool signedRight = true;
};

class UpdateControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED(signer.ready(), "openssl that makes Ed25519 keys");
    AppVersion::forgetCached();
    AppVersion::useReader(runningPackage);
    image = temp.filePath(QStringLiteral("apps/Pylo.AppImage"));
    test::putFile(image, oldImage);
    QDir().mkpath(temp.filePath(QStringLiteral("tmp")));
    server.setHandler([this](const test::HttpRequest& request) {
      if (request.path == "/latest.json") return manifestAnswer;
      if (request.path.startsWith("/linux/")) return test::HttpResponse{200, "application/octet-stream", release.bytes};
      return test::HttpResponse{404, "text/plain", "no"};
    });
    publish(release);
  }
  void TearDown() override {
    AppVersion::useReader({});
    AppVersion::forgetCached();
  }

  QString folder() const { return server.baseUrl().toString() + QStringLiteral("/linux/"); }

  void publish(const Release& r, const QString& notes = QStringLiteral("- faster")) {
    const QString url = folder() + r.file;
    const QString sha = test::sha256Hex(r.bytes);
    const auto message = linuxUpdateMessage(r.code, r.name, url, sha);
    const QString sig = signer.sign(r.signedRight ? *message : *message + u'x');
    manifestAnswer.body = QStringLiteral(R"({"code": %1, "name": "%2",
        "releases": [{"code": %1, "name": "%2", "notes": "%5"}, {"code": 6000, "name": "1.0", "notes": "old"}],
        "linux": {"code": %1, "name": "%2", "files": {"appimage": {"url": "%3", "sha256": "%4", "sig": "%6"}}}})")
                              .arg(r.code)
                              .arg(r.name, url, sha, notes, sig)
                              .toUtf8();
    manifestAnswer.status = 200;
  }

  std::unique_ptr<UpdateController> make(Host host = Host::linux(InstallKind::appImage, {})) {
    UpdateInstallerOptions options;
    options.appImage = host.installKind == InstallKind::appImage;
    options.runningImage = image;
    options.tempFolder = temp.filePath(QStringLiteral("tmp"));
    options.exitPause = std::chrono::milliseconds(0);
    options.startScript = [this](const QString& script) { return scriptStarts(&scripts, script); };
    options.endProcess = [this] { ++ended; };
    UpdateControllerInputs inputs{settings, std::move(host),
                                  UpdateSite{server.baseUrl(), folder(), signer.publicKey()},
                                  std::make_unique<UpdateInstaller>(std::move(options)), 6607, nullptr,
                                  [this] { return clock; }};
    return std::make_unique<UpdateController>(std::move(inputs));
  }
  int manifestReads() const {
    return int(std::count_if(server.requests().cbegin(), server.requests().cend(),
                             [](const test::HttpRequest& r) { return r.path == "/latest.json"; }));
  }

  test::UpdateSigner signer;
  test::FakeHttpServer server;
  test::HttpResponse manifestAnswer;
  Release release;
  QTemporaryDir temp;
  QString image;
  const QByteArray oldImage = appImageBytes("the old build");
  Preferences preferences;
  SettingsStore settings{preferences};
  qint64 clock = 10'000'000'000;
  QStringList scripts;
  int ended = 0;
};

TEST_F(UpdateControllerTest, ASignedAppImageIsOfferedWithItsNotes) {
  const auto update = make();
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::updateFound);
  EXPECT_FALSE(update->checking());
  ASSERT_TRUE(update->offered());
  EXPECT_EQ(*update->latestCode(), 6700);
  EXPECT_EQ(update->latestName(), QStringLiteral("2.4.1"));
  EXPECT_TRUE(update->signatureOk());
  EXPECT_EQ(update->linuxUrl(), folder() + release.file);
  EXPECT_EQ(update->currentBuild(), 6607);
  ASSERT_EQ(update->unseen().size(), 1);
  EXPECT_EQ(update->unseen()[0].notes, QStringLiteral("- faster"));
}

TEST_F(UpdateControllerTest, ABadSignatureIsAnnouncedButNeverInstalled) {
  release.signedRight = false;
  publish(release);
  const auto update = make();
  test::await(update->check(true));
  ASSERT_TRUE(update->offered());
  EXPECT_FALSE(update->signatureOk());
  test::await(update->install());
  EXPECT_EQ(update->step(), UpdateStep::idle);
  EXPECT_EQ(server.requests().size(), 1) << "nothing was downloaded";
  EXPECT_EQ(test::fileBytes(image), oldImage);
}

struct LookCase {
  const char* name;
  int status;
  QByteArray body;
  UpdateCheckOutcome outcome;
  std::optional<UpdateCheckFailure> failure;
};

class UpdateControllerLook : public UpdateControllerTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(UpdateControllerLook, EndsInItsOutcome) {
  const LookCase& c = GetParam();
  manifestAnswer = test::HttpResponse{c.status, "application/json", c.body};
  const auto update = make();
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), c.outcome);
  EXPECT_EQ(update->lastFailure(), c.failure);
  EXPECT_EQ(update->lastStatus(), c.outcome == UpdateCheckOutcome::failed && c.failure == UpdateCheckFailure::server ? c.status : 0);
  EXPECT_FALSE(update->offered());
  if (c.outcome == UpdateCheckOutcome::failed) EXPECT_EQ(settings.updateCheckedAt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, UpdateControllerLook,
    ::testing::Values(LookCase{"ServerError", 503, "{}", UpdateCheckOutcome::failed, UpdateCheckFailure::server},
                      LookCase{"NotJson", 200, "<html>", UpdateCheckOutcome::failed, UpdateCheckFailure::unreadable},
                      LookCase{"NoCode", 200, R"({"name": "2.4.1"})", UpdateCheckOutcome::failed, UpdateCheckFailure::unreadable},
                      LookCase{"NoLinuxEntry", 200, R"({"code": 6700, "name": "2.4.1"})", UpdateCheckOutcome::upToDate, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateControllerTest, AnImageOutsideTheReleaseFolderIsNoOffer) {
  const QByteArray good = manifestAnswer.body;
  manifestAnswer.body.replace(folder().toUtf8(), server.baseUrl().toString().toUtf8() + "/other/");
  const auto update = make();
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::upToDate);
  EXPECT_FALSE(update->offered());
  manifestAnswer.body = good;
  manifestAnswer.body.replace(folder().toUtf8(), folder().toUtf8() + "../");
  test::await(update->check(true));
  EXPECT_FALSE(update->offered());
}

TEST_F(UpdateControllerTest, TheSameBuildOrTheRunningNameIsNotNewer) {
  release.code = 6607;
  publish(release);
  const auto update = make();
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::upToDate);
  release.code = 6608;
  release.name = QStringLiteral("0.12.18");
  publish(release);
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::upToDate) << "the running version's name";
  release.name = QStringLiteral("0.12.19");
  publish(release);
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::updateFound);
}

TEST_F(UpdateControllerTest, AutomaticChecksAreAnHourApartAndAFailedOneIsRetriedAtOnce) {
  const auto update = make();
  test::await(update->check());
  EXPECT_EQ(settings.updateCheckedAt(), clock);
  clock += 3'599'999;
  test::await(update->check());
  EXPECT_EQ(manifestReads(), 1);
  clock += 1;
  manifestAnswer.status = 500;
  test::await(update->check());
  EXPECT_EQ(manifestReads(), 2);
  EXPECT_EQ(settings.updateCheckedAt(), 0);
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::none) << "an automatic check leaves the forced check's fields";
  publish(release);
  test::await(update->check());
  EXPECT_EQ(manifestReads(), 3);
}

TEST_F(UpdateControllerTest, ADismissedBuildStaysQuietUntilANewerOneOrAForcedCheck) {
  const auto update = make();
  test::await(update->check());
  ASSERT_TRUE(update->offered());
  update->dismiss();
  EXPECT_FALSE(update->offered());
  EXPECT_EQ(settings.updateDismissed(), 6700);
  clock += 3'600'000;
  test::await(update->check());
  EXPECT_FALSE(update->offered());
  test::await(update->check(true));
  EXPECT_TRUE(update->offered());
  update->dismiss();
  release.code = 6701;
  publish(release);
  clock += 3'600'000;
  test::await(update->check());
  EXPECT_EQ(update->latestCode(), std::optional<qint64>(6701));
}

TEST_F(UpdateControllerTest, TurningChecksOffForgetsTheOfferAndStopsAutomaticChecks) {
  const auto update = make();
  test::await(update->check(true));
  update->setEnabled(false);
  EXPECT_FALSE(update->offered());
  EXPECT_FALSE(settings.updateCheck());
  clock += 3'600'000;
  test::await(update->check());
  EXPECT_EQ(manifestReads(), 1);
}

TEST_F(UpdateControllerTest, APackageManagedInstallNeverChecks) {
  const auto update = make(Host::linux(InstallKind::deb, {}));
  test::await(update->check(true));
  EXPECT_EQ(manifestReads(), 0);
  EXPECT_TRUE(test::await(update->releaseNotes()).isEmpty());
}

TEST_F(UpdateControllerTest, ARunWithoutASiteNeverChecks) {
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("PYLO_UPDATE_SITE"), QStringLiteral("off"));
  UpdateController update({settings, Host::linux(InstallKind::appImage, {}), UpdateSite::fromEnvironment(environment),
                           nullptr, 6607, nullptr, [this] { return clock; }});
  test::await(update.check(true));
  EXPECT_EQ(update.lastOutcome(), UpdateCheckOutcome::none);
  EXPECT_EQ(manifestReads(), 0);
}

TEST_F(UpdateControllerTest, ATarballInstallIsToldButCannotInstall) {
  const auto update = make(Host::linux(InstallKind::tarball, {}));
  test::await(update->check(true));
  ASSERT_TRUE(update->offered());
  EXPECT_FALSE(update->selfInstall());
  test::await(update->install());
  EXPECT_EQ(update->step(), UpdateStep::idle);
  EXPECT_EQ(test::fileBytes(image), oldImage);
}

TEST_F(UpdateControllerTest, OnlyTheNewestOfOverlappingForcedChecksOwnsTheOutcome) {
  manifestAnswer = test::HttpResponse{503, "application/json", "{}", {}, 3000};
  const auto update = make();
  QCoro::Task<> first = update->check(true);
  ASSERT_TRUE(test::spinUntil([this] { return manifestReads() == 1; }));
  publish(release);
  test::await(update->check(true));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::updateFound);
  EXPECT_FALSE(update->checking());
  test::await(std::move(first));
  EXPECT_EQ(update->lastOutcome(), UpdateCheckOutcome::updateFound);
}

TEST_F(UpdateControllerTest, AnInstallReplacesTheImageAndEndsTheProcess) {
  const auto update = make();
  test::await(update->check(true));
  ASSERT_TRUE(update->signatureOk());
  test::await(update->install());
  EXPECT_EQ(update->step(), UpdateStep::idle);
  EXPECT_FALSE(update->installFailure());
  EXPECT_EQ(test::fileBytes(image), release.bytes);
  EXPECT_EQ(scripts.size(), 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(UpdateControllerTest, AFailedInstallKeepsTheOldImageUntilTriedAgain) {
  const auto update = make();
  test::await(update->check(true));
  const QByteArray published = release.bytes;
  release.bytes = appImageBytes("tampered on the way");
  test::await(update->install());
  EXPECT_EQ(update->step(), UpdateStep::failed);
  ASSERT_TRUE(update->installFailure());
  EXPECT_EQ(update->installFailure()->kind, UpdateFailureKind::mismatch);
  EXPECT_EQ(test::fileBytes(image), oldImage);
  EXPECT_TRUE(update->offered()) << "the offer stays for another try";
  update->clearInstallError();
  EXPECT_EQ(update->step(), UpdateStep::idle);
  release.bytes = published;
  test::await(update->install());
  EXPECT_EQ(test::fileBytes(image), published);
  EXPECT_EQ(ended, 1);
}

TEST_F(UpdateControllerTest, ReleaseNotesComeFromTheLastManifestOrAreFetched) {
  const auto update = make();
  const QList<ReleaseNote> fetched = test::await(update->releaseNotes());
  ASSERT_EQ(fetched.size(), 2);
  EXPECT_EQ(fetched[0].code, 6700);
  EXPECT_EQ(manifestReads(), 1);
  test::await(update->releaseNotes());
  QStringList asked;
  for (const test::HttpRequest& r : server.requests()) asked << QString::fromLatin1(r.method + ' ' + r.path);
  EXPECT_EQ(manifestReads(), 1) << "kept once read: " << asked.join(u',').toStdString();
}

}  // namespace
}  // namespace pylo
