#include "data/reports/dev_reporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

// Slots the test holds, and every write and upload the reporter asked for.
class FakeBackend final : public DevReportBackend {
 public:
  QSet<QString> held;
  std::optional<CloudFailure> refuseWith;
  std::optional<CloudFailure> uploadFails;
  QStringList claimed;
  QMap<QString, CloudFields> written;
  QMap<QString, QByteArray> uploaded;

  QCoro::Task<Expected<bool, CloudError>> claim(QString id, CloudFields fields) override {
    claimed << id;
    if (refuseWith) co_return Unexpected(CloudError{*refuseWith, {}});
    if (held.contains(id)) co_return false;
    written.insert(id, fields);
    co_return true;
  }
  QCoro::Task<Expected<void, CloudError>> upload(QString path, QByteArray bytes, QString) override {
    if (uploadFails) co_return Unexpected(CloudError{*uploadFails, {}});
    uploaded.insert(path, bytes);
    co_return Expected<void, CloudError>();
  }
};

class DevReporterTest : public ::testing::Test {
 protected:
  DevReporter reporter(QString uid = u"u1"_s) {
    return DevReporter({[uid] { return uid; },
                        []() -> QCoro::Task<DevReportEnv> { co_return DevReportEnv{u"Pylo 1"_s, u"linux"_s, u"Debian"_s}; },
                        &prefs, &backend, [this](const QString& line) { logged << line; }});
  }
  DevSendResult send(DevReport report = {}, FilePlan plan = FilePlan::none, std::optional<QByteArray> shot = {},
                     QString uid = u"u1"_s) {
    DevReporter r = reporter(uid);
    return await(r.send(std::move(report), plan, std::move(shot)));
  }

  Preferences prefs;
  FakeBackend backend;
  QStringList logged;
};

TEST_F(DevReporterTest, SignedOutWritesNothing) {
  EXPECT_EQ(send({}, FilePlan::none, {}, QString()), DevSendResult::notSignedIn);
  EXPECT_TRUE(backend.claimed.isEmpty());
  EXPECT_FALSE(prefs.getInt(u"devReports.nextSlot"_s));
}

TEST_F(DevReporterTest, HeldSlotsAreSkippedAroundTheRing) {
  await(prefs.setInt(u"devReports.nextSlot"_s, 19));
  backend.held = {u"app_u1_19"_s, u"app_u1_0"_s};
  EXPECT_EQ(send(), DevSendResult::sent);
  EXPECT_EQ(backend.claimed, (QStringList{u"app_u1_19"_s, u"app_u1_0"_s, u"app_u1_1"_s}));
  EXPECT_EQ(prefs.getInt(u"devReports.nextSlot"_s), 2);
  EXPECT_EQ(backend.written.value(u"app_u1_1"_s).value(u"slot"_s).toLongLong(), 1);
}

TEST_F(DevReporterTest, EveryHeldSlotIsARateLimit) {
  for (int slot = 0; slot < kReportSlots; ++slot) backend.held.insert(u"app_u1_%1"_s.arg(slot));
  EXPECT_EQ(send(), DevSendResult::rateLimited);
  EXPECT_EQ(backend.claimed.size(), kReportSlots);
  EXPECT_FALSE(prefs.getInt(u"devReports.nextSlot"_s));
}

TEST_F(DevReporterTest, ARefusedWriteFailsAtOnceInsteadOfTryingTheNextSlot) {
  backend.refuseWith = CloudFailure::permissionDenied;
  EXPECT_EQ(send({}, FilePlan::none, QByteArray("png")), DevSendResult::failed);
  EXPECT_EQ(backend.claimed.size(), 1);
  EXPECT_TRUE(backend.uploaded.isEmpty());
  EXPECT_EQ(logged, QStringList{u"Pylo: could not send the report (permission-denied)"_s});
}

TEST_F(DevReporterTest, ScreenshotGoesOnlyWithinItsLimit) {
  struct Case {
    qint64 bytes;
    bool goes;
  };
  for (const Case c : {Case{kReportShotLimit, true}, Case{kReportShotLimit + 1, false}, Case{0, false}}) {
    backend.written.clear();
    backend.uploaded.clear();
    EXPECT_EQ(send({}, FilePlan::none, QByteArray(c.bytes, 'x')), DevSendResult::sent);
    const CloudFields fields = backend.written.first();
    EXPECT_EQ(fields.value(u"shot"_s).toString().isEmpty(), !c.goes) << c.bytes;
    EXPECT_EQ(backend.uploaded.size(), c.goes ? 1 : 0) << c.bytes;
  }
}

TEST_F(DevReporterTest, AFailedUploadKeepsTheDocument) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"a.mp3"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("ID3 song");
  file.close();
  DevReport report;
  report.song = DevReportSong{u"T"_s, u"A"_s, u"L"_s, u"MP3"_s, 8, path, {}};
  EXPECT_EQ(send(report, FilePlan::attach), DevSendResult::sent);
  EXPECT_EQ(backend.uploaded.value(u"reports/u1/0/song.mp3"_s), QByteArray("ID3 song"));
  const CloudFields fields = backend.written.value(u"app_u1_0"_s);
  EXPECT_EQ(fields.value(u"file"_s).toString(), u"reports/u1/0/song.mp3"_s);
  EXPECT_EQ(fields.value(u"fileBytes"_s).toLongLong(), 8);

  backend.uploadFails = CloudFailure::network;
  EXPECT_EQ(send(report, FilePlan::attach), DevSendResult::sentWithoutFile);
  EXPECT_TRUE(backend.written.contains(u"app_u1_1"_s));
}

TEST(DevReportFieldsTest, AReportWithoutASong) {
  DevReport report;
  report.area.clear();
  report.message = u"open '/home/ada/x' failed"_s;
  report.note = u"  why \n"_s;
  const CloudFields fields = reportFields(report, {u"v"_s, u"linux"_s, u"os"_s}, FilePlan::none, u"u1"_s, 3, false);
  EXPECT_FALSE(fields.contains(u"song"_s));
  EXPECT_EQ(fields.value(u"about"_s).toString(), u"error"_s);
  EXPECT_EQ(fields.value(u"quote"_s).toString(), u"open '<path>' failed"_s);
  EXPECT_EQ(fields.value(u"note"_s).toString(), u"why"_s);
  EXPECT_EQ(fields.value(u"cloudId"_s).toString(), QString());
  EXPECT_EQ(fields.value(u"file"_s).toString(), QString());
  EXPECT_EQ(fields.value(u"fileBytes"_s).toLongLong(), 0);
  EXPECT_EQ(fields.value(u"fileNote"_s).toString(), u"none"_s);
}

TEST(DevReportPlanTest, LargeSongsAskOnMeteredConnections) {
  DevReportSong song{u"T"_s, {}, {}, u"MP3"_s, kReportMeteredAsk + 1, u"/m/a.mp3"_s, {}};
  int asked = 0;
  const auto answer = [&asked](std::optional<bool> reply) {
    return [&asked, reply](qint64) -> QCoro::Task<std::optional<bool>> {
      ++asked;
      co_return reply;
    };
  };
  EXPECT_EQ(await(planFile(song, answer(false), true)), FilePlan::attach);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(await(planFile(song, answer(true), false)), FilePlan::attach);
  EXPECT_EQ(await(planFile(song, answer(false), false)), FilePlan::declinedOnMobile);
  EXPECT_EQ(await(planFile(song, answer(std::nullopt), false)), std::nullopt);
  EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace pylo
