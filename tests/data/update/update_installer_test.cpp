#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "data/update/update_installer.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/files.h"
#include "support/manual_timers.h"
#include "support/needs.h"
#include "support/update_signer.h"

namespace pylo {
namespace {

// Answers every connection with the same raw bytes and keeps the connection open unless told
// to close it: for bodies that end early or stall.
class RawHttpServer : public QObject {
 public:
  RawHttpServer(QByteArray answer, bool close) : answer_(std::move(answer)), close_(close) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          if (answer_.isEmpty()) return;
          socket->write(answer_);
          if (close_) socket->disconnectFromHost();
        });
      }
    });
  }
  QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path)); }

 private:
  QTcpServer server_;
  QByteArray answer_;
  bool close_;
};

QByteArray appImageBytes(const QByteArray& tail) {
  QByteArray head("\x7F" "ELF\x02\x01\x01\x00" "AI\x02", 11);
  head.append(QByteArray(5, '\0'));
  return head + tail;
}

class UpdateInstallerTest : public ::testing::Test {
 protected:
  UpdateInstallerOptions options() {
    UpdateInstallerOptions o;
    o.tempFolder = temp.filePath(QStringLiteral("tmp"));
    QDir().mkpath(o.tempFolder);
    o.processId = 4242;
    o.exitPause = std::chrono::milliseconds(0);
    o.startScript = [this](const QString& script) {
      startedScripts.append(script);
      return started(true);
    };
    o.endProcess = [this] { ++ended; };
    return o;
  }
  static QCoro::Task<bool> started(bool value) { co_return value; }
  QStringList leftovers() const {
    return QDir(temp.filePath(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir temp;
  QStringList startedScripts;
  int ended = 0;
};

TEST_F(UpdateInstallerTest, TheDownloadIsWrittenWithItsProgressAndAsksForNoCompression) {
  const QByteArray body(1000, 'x');
  test::FakeHttpServer server([&body](const test::HttpRequest&) { return test::HttpResponse{200, "application/octet-stream", body}; });
  UpdateInstaller installer(options());
  QList<double> progress;
  const QString file = temp.filePath(QStringLiteral("package"));
  const UpdateDone done = test::await(installer.fetch(server.baseUrl().resolved(QUrl(QStringLiteral("/p"))), file,
                                                      [&progress](double f) { progress.append(f); }));
  ASSERT_TRUE(done) << done.error().reason().toStdString();
  EXPECT_EQ(test::fileBytes(file), body);
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_DOUBLE_EQ(progress.last(), 1.0);
  EXPECT_EQ(server.requests().value(0).headers.value("accept-encoding"), QByteArray("identity"));
}

TEST_F(UpdateInstallerTest, AnotherStatusFailsWithIt) {
  test::FakeHttpServer server([](const test::HttpRequest&) { return test::HttpResponse{404, "text/plain", "no"}; });
  UpdateInstaller installer(options());
  const UpdateDone done = test::await(installer.fetch(server.baseUrl(), temp.filePath(QStringLiteral("p")), [](double) {}));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::status);
  EXPECT_EQ(done.error().status, 404);
  EXPECT_EQ(done.error().reason(), QStringLiteral("The download returned 404."));
}

TEST_F(UpdateInstallerTest, ABodyShortOfItsLengthStoppedEarly) {
  RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + QByteArray(900, 'y'), true);
  UpdateInstaller installer(options());
  const UpdateDone done = test::await(installer.fetch(server.url(QStringLiteral("/p")), temp.filePath(QStringLiteral("p")), [](double) {}));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::stoppedEarly);
  EXPECT_EQ(done.error().detail, QStringLiteral("900 of 1000 bytes"));
}

TEST_F(UpdateInstallerTest, ABodyWithoutALengthIsTakenAtAnyLengthWithoutProgress) {
  RawHttpServer server("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(10, 'z'), true);
  UpdateInstaller installer(options());
  int reports = 0;
  const QString file = temp.filePath(QStringLiteral("p"));
  const UpdateDone done = test::await(installer.fetch(server.url(QStringLiteral("/p")), file, [&reports](double) { ++reports; }));
  ASSERT_TRUE(done) << done.error().reason().toStdString();
  EXPECT_EQ(test::fileBytes(file), QByteArray(10, 'z'));
  EXPECT_EQ(reports, 0);
}

TEST_F(UpdateInstallerTest, SilenceAfterSomeBytesStalls) {
  RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + QByteArray(10, 'w'), false);
  test::ManualTimers timers;
  UpdateInstallerOptions o = options();
  o.timers = &timers;
  UpdateInstaller installer(o);
  double seen = 0;
  QCoro::Task<UpdateDone> fetching =
      installer.fetch(server.url(QStringLiteral("/p")), temp.filePath(QStringLiteral("p")), [&seen](double f) { seen = f; });
  ASSERT_TRUE(test::spinUntil([&seen] { return seen > 0; }, 10000));
  test::settle();
  ASSERT_TRUE(timers.fireNext());
  const UpdateDone done = test::await(std::move(fetching));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::stalled);
  EXPECT_EQ(done.error().detail, QStringLiteral("10 bytes, then nothing for 30 s"));
}

TEST_F(UpdateInstallerTest, NoAnswerStalls) {
  RawHttpServer server(QByteArray(), false);
  test::ManualTimers timers;
  UpdateInstallerOptions o = options();
  o.timers = &timers;
  UpdateInstaller installer(o);
  QCoro::Task<UpdateDone> fetching = installer.fetch(server.url(QStringLiteral("/p")), temp.filePath(QStringLiteral("p")), [](double) {});
  ASSERT_TRUE(test::spinUntil([&timers] { return timers.pending() > 0; }));
  ASSERT_TRUE(timers.fireNext());
  const UpdateDone done = test::await(std::move(fetching));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::stalled);
  EXPECT_EQ(done.error().detail, QStringLiteral("no answer in 30 s"));
}

TEST_F(UpdateInstallerTest, ThePrivateFolderIsNewEmptyAndOnlyTheUsers) {
  UpdateInstaller installer(options());
  const UpdateResult<QString> folder = test::await(installer.privateUpdateDir());
  ASSERT_TRUE(folder);
  EXPECT_TRUE(QFileInfo(*folder).fileName().startsWith(QStringLiteral("pylo-update-")));
  struct stat facts {};
  ASSERT_EQ(::stat(QFile::encodeName(*folder).constData(), &facts), 0);
  EXPECT_EQ(facts.st_mode & 0777, 0700u);
  const UpdateResult<QString> other = test::await(installer.privateUpdateDir());
  ASSERT_TRUE(other);
  EXPECT_NE(*other, *folder);
}

TEST_F(UpdateInstallerTest, AFolderOthersMayEnterOrALinkIsNotPrivate) {
  const QString open = temp.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkpath(open));
  ::chmod(QFile::encodeName(open).constData(), 0750);
  EXPECT_EQ(UpdateInstaller::checkPrivate(open).error().kind, UpdateFailureKind::notWritable);
  const QString closed = temp.filePath(QStringLiteral("closed"));
  ASSERT_TRUE(QDir().mkpath(closed));
  ::chmod(QFile::encodeName(closed).constData(), 0700);
  EXPECT_TRUE(UpdateInstaller::checkPrivate(closed));
  const QString link = temp.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(closed, link));
  EXPECT_FALSE(UpdateInstaller::checkPrivate(link));
}

TEST_F(UpdateInstallerTest, AnAppImageIsAnElfFileWithItsTypeMarker) {
  const QString image = temp.filePath(QStringLiteral("a"));
  test::putFile(image, appImageBytes("rest"));
  EXPECT_TRUE(UpdateInstaller::isAppImage(image));
  test::putFile(image, QByteArray("\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00", 11));
  EXPECT_FALSE(UpdateInstaller::isAppImage(image));
  test::putFile(image, QByteArray("\x7F" "ELF", 4));
  EXPECT_FALSE(UpdateInstaller::isAppImage(image));
  EXPECT_FALSE(UpdateInstaller::isAppImage(temp.filePath(QStringLiteral("none"))));
}

TEST_F(UpdateInstallerTest, ThePackageIsNamedByTheAddress) {
  EXPECT_EQ(UpdateInstaller::packageName(QUrl(QStringLiteral("https://x.test/linux/Pylo-2.AppImage"))),
            QStringLiteral("Pylo-2.AppImage"));
  EXPECT_EQ(UpdateInstaller::packageName(QUrl(QStringLiteral("https://x.test"))), QStringLiteral("pylo-update"));
}

TEST_F(UpdateInstallerTest, TheRelaunchScriptQuotesItsPathsAndPassesShellcheck) {
  const QString script = UpdateInstaller::appImageRelaunchScript(QStringLiteral("/opt/it's/Pylo.AppImage"),
                                                                  QStringLiteral("/tmp/l og"), 77);
  EXPECT_TRUE(script.contains(QStringLiteral("exec '/opt/it'\\''s/Pylo.AppImage'\n")));
  EXPECT_TRUE(script.contains(QStringLiteral("exec >'/tmp/l og' 2>&1\n")));
  EXPECT_TRUE(script.contains(QStringLiteral("while kill -0 77 2>/dev/null && [ \"$i\" -lt 300 ]; do\n")));
  PYLO_NEED(!QStandardPaths::findExecutable(QStringLiteral("shellcheck")).isEmpty(), "shellcheck");
  QProcess check;
  check.start(QStringLiteral("shellcheck"), {QStringLiteral("-s"), QStringLiteral("sh"), QStringLiteral("-")});
  ASSERT_TRUE(check.waitForStarted());
  check.write(script.toUtf8());
  check.closeWriteChannel();
  ASSERT_TRUE(check.waitForFinished(30000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

TEST_F(UpdateInstallerTest, TheRelaunchScriptStartsTheImageOnceTheOldProcessHasGone) {
  const QString image = temp.filePath(QStringLiteral("it's image"));
  const QString marker = temp.filePath(QStringLiteral("marker"));
  test::putFile(image, QStringLiteral("#!/bin/sh\necho \"${APPIMAGE:-unset}\" > '%1'\n").arg(marker).toUtf8());
  ::chmod(QFile::encodeName(image).constData(), 0755);
  QProcess old;
  old.start(QStringLiteral("sleep"), {QStringLiteral("60")});
  ASSERT_TRUE(old.waitForStarted());
  const QString script = temp.filePath(QStringLiteral("relaunch.sh"));
  test::putFile(script, UpdateInstaller::appImageRelaunchScript(image, temp.filePath(QStringLiteral("log")), old.processId()).toUtf8());
  QProcess relaunch;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("APPIMAGE"), QStringLiteral("/old/image"));
  relaunch.setProcessEnvironment(environment);
  relaunch.start(QStringLiteral("sh"), {script});
  ASSERT_TRUE(relaunch.waitForStarted());
  EXPECT_FALSE(relaunch.waitForFinished(300)) << "it waits while the old process lives";
  EXPECT_FALSE(QFile::exists(marker));
  old.kill();
  old.waitForFinished();
  ASSERT_TRUE(relaunch.waitForFinished(20000));
  EXPECT_EQ(test::fileBytes(marker), QByteArray("unset\n")) << "the image starts without the old image's variables";
}

class UpdateInstallerRun : public UpdateInstallerTest {
 protected:
  void SetUp() override {
    imageFolder = temp.filePath(QStringLiteral("apps"));
    image = imageFolder + QStringLiteral("/Pylo.AppImage");
    test::putFile(image, oldImage);
    server.setHandler([this](const test::HttpRequest&) { return test::HttpResponse{200, "application/octet-stream", served}; });
  }
  UpdateInstallerOptions appImageOptions() {
    UpdateInstallerOptions o = options();
    o.appImage = true;
    o.runningImage = image;
    return o;
  }
  UpdateDone run(UpdateInstaller& installer, const QString& sha) {
    return test::await(installer.run(sha, [this](UpdateStep step, double) { steps.append(step); },
                                     server.baseUrl().resolved(QUrl(QStringLiteral("/linux/Pylo.AppImage")))));
  }
  QStringList besideTheImage() const { return QDir(imageFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

  test::FakeHttpServer server;
  QString imageFolder;
  QString image;
  const QByteArray oldImage = appImageBytes("the old build");
  QByteArray served = appImageBytes("the new build");
  QList<UpdateStep> steps;
};

TEST_F(UpdateInstallerRun, AVerifiedImageReplacesTheRunningOneAndHandsOver) {
  UpdateInstaller installer(appImageOptions());
  const UpdateDone done = run(installer, test::sha256Hex(served).toUpper());
  ASSERT_TRUE(done) << done.error().reason().toStdString();
  EXPECT_EQ(test::fileBytes(image), served);
  EXPECT_EQ(QFileInfo(image).permissions() & QFileDevice::ExeOwner, QFileDevice::ExeOwner);
  EXPECT_EQ(besideTheImage(), QStringList{QStringLiteral("Pylo.AppImage")}) << "no staged copy is left";
  QList<UpdateStep> order;
  for (UpdateStep step : steps)
    if (order.isEmpty() || order.last() != step) order.append(step);
  EXPECT_EQ(order, (QList<UpdateStep>{UpdateStep::downloading, UpdateStep::checking, UpdateStep::installing}));
  ASSERT_EQ(startedScripts.size(), 1);
  EXPECT_TRUE(test::fileBytes(startedScripts[0]).contains("kill -0 4242"));
  EXPECT_FALSE(QFile::exists(QFileInfo(startedScripts[0]).absolutePath() + QStringLiteral("/Pylo.AppImage")))
      << "the package is gone once it is in place";
  EXPECT_EQ(ended, 1);
}

TEST_F(UpdateInstallerRun, ADownloadOfOtherBytesKeepsTheOldImageAndLeavesNothing) {
  UpdateInstaller installer(appImageOptions());
  const UpdateDone done = run(installer, test::sha256Hex("something else"));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::mismatch);
  EXPECT_EQ(test::fileBytes(image), oldImage);
  EXPECT_EQ(steps.last(), UpdateStep::failed);
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(startedScripts.isEmpty());
}

TEST_F(UpdateInstallerRun, ADownloadThatIsNoAppImageKeepsTheOldImage) {
  served = "just some bytes";
  UpdateInstaller installer(appImageOptions());
  const UpdateDone done = run(installer, test::sha256Hex(served));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::mismatch);
  EXPECT_EQ(done.error().detail, QStringLiteral("the download is not an AppImage"));
  EXPECT_EQ(test::fileBytes(image), oldImage);
  EXPECT_EQ(besideTheImage(), QStringList{QStringLiteral("Pylo.AppImage")});
}

TEST_F(UpdateInstallerRun, AnEmptyHashIsNeverInstalled) {
  UpdateInstaller installer(appImageOptions());
  const UpdateDone done = run(installer, QString());
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), (UpdateFailure{UpdateFailureKind::mismatch, 0, QStringLiteral("no published hash")}));
  EXPECT_EQ(test::fileBytes(image), oldImage);
}

TEST_F(UpdateInstallerRun, AnInstallThatIsNoAppImageVerifiesThenRefusesToReplaceItself) {
  UpdateInstallerOptions o = options();
  o.runningImage = image;
  UpdateInstaller installer(o);
  const UpdateDone done = run(installer, test::sha256Hex(served));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::unsupported);
  EXPECT_TRUE(steps.contains(UpdateStep::installing)) << "the download was verified first";
  EXPECT_EQ(test::fileBytes(image), oldImage);
  EXPECT_FALSE(installer.installRestartsApp());
}

TEST_F(UpdateInstallerRun, AScriptThatDoesNotStartIsRefused) {
  UpdateInstallerOptions o = appImageOptions();
  o.startScript = [](const QString&) { return started(false); };
  UpdateInstaller installer(o);
  const UpdateDone done = run(installer, test::sha256Hex(served));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().kind, UpdateFailureKind::refused);
  EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace pylo
