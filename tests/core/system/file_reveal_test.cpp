#include "core/system/file_reveal.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The file manager's service as the test wants it to answer.
class FakeFileManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
 public:
  QList<QStringList> shown;
  bool refuse = false;
  bool silent = false;

 public slots:
  void ShowItems(const QStringList& uris, const QString&) {
    shown.append(uris);
    if (silent) {
      setDelayedReply(true);
    } else if (refuse) {
      sendErrorReply(u"org.freedesktop.DBus.Error.Failed"_s, u"cannot show"_s);
    }
  }
};

// The portal's OpenURI: remembers which file the descriptor it was handed names.
class FakeOpenUri : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
 public:
  QStringList opened;

 public slots:
  QDBusObjectPath OpenDirectory(const QString&, const QDBusUnixFileDescriptor& fd, const QVariantMap&) {
    opened << QFile::symLinkTarget(u"/proc/self/fd/"_s + QString::number(fd.fileDescriptor()));
    return QDBusObjectPath(u"/org/freedesktop/portal/desktop/request/1/t"_s);
  }
};

// Runs against fake services on a private bus: the test runs under dbus-run-session, never on
// the desktop's own bus. Nothing is ever opened: xdg-open is replaced.
class FileRevealOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"pylo-fake-reveal"_s);
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(dir.isValid());
    song = dir.filePath(u"my song #1.mp3"_s);
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    options.startDetached = [this](const QString& program, const QStringList& arguments) -> Expected<void, QString> {
      started << (QStringList{program} + arguments);
      if (launchFails) return Unexpected{u"no such program"_s};
      return {};
    };
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    for (const auto& name : {u"org.freedesktop.FileManager1"_s, u"org.freedesktop.portal.Desktop"_s}) {
      service.unregisterService(name);
    }
    service.unregisterObject(u"/org/freedesktop/FileManager1"_s);
    service.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
    QDBusConnection::disconnectFromBus(u"pylo-fake-reveal"_s);
  }
  void publishFileManager() {
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/FileManager1"_s, &files, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.FileManager1"_s));
  }
  void publishPortal() {
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.portal.Desktop"_s));
  }
  RevealedBy reveal(bool preferPortal) { return test::await(revealOnLinux(song, preferPortal, options)); }

  QDBusConnection service{QString()};
  FakeFileManager files;
  FakeOpenUri portal;
  QTemporaryDir dir;
  QString song;
  RevealOptions options;
  QList<QStringList> started;
  bool launchFails = false;
};

TEST_F(FileRevealOnBus, TheFileManagerShowsTheFileByItsAddress) {
  publishFileManager();
  publishPortal();
  EXPECT_EQ(reveal(false), RevealedBy::fileManager);
  ASSERT_EQ(files.shown.size(), 1);
  EXPECT_EQ(files.shown.first(), QStringList{QUrl::fromLocalFile(song).toString(QUrl::FullyEncoded)});
  EXPECT_TRUE(files.shown.first().first().contains(u"my%20song%20%231.mp3"_s));
  EXPECT_TRUE(portal.opened.isEmpty());
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(FileRevealOnBus, APreferredPortalGetsTheOpenFile) {
  publishFileManager();
  publishPortal();
  EXPECT_EQ(reveal(true), RevealedBy::portal);
  EXPECT_EQ(portal.opened, QStringList{song});
  EXPECT_TRUE(files.shown.isEmpty());
}

TEST_F(FileRevealOnBus, ARefusingFileManagerHandsOverToThePortal) {
  files.refuse = true;
  publishFileManager();
  publishPortal();
  EXPECT_EQ(reveal(false), RevealedBy::portal);
  EXPECT_EQ(files.shown.size(), 1);
  EXPECT_EQ(portal.opened, QStringList{song});
}

TEST_F(FileRevealOnBus, WithoutAPortalThePreferredWayFallsToTheFileManager) {
  publishFileManager();
  EXPECT_EQ(reveal(true), RevealedBy::fileManager);
  EXPECT_EQ(files.shown.size(), 1);
}

TEST_F(FileRevealOnBus, WithoutEitherServiceTheFolderOpens) {
  EXPECT_EQ(reveal(false), RevealedBy::xdgOpen);
  EXPECT_EQ(started, (QList<QStringList>{{u"xdg-open"_s, dir.path()}}));
}

TEST_F(FileRevealOnBus, AFolderThatCannotOpenShowsNothing) {
  launchFails = true;
  EXPECT_EQ(reveal(true), RevealedBy::none);
  EXPECT_EQ(started.size(), 1);
}

TEST_F(FileRevealOnBus, ASlowFileManagerStillCountsAndNothingElseIsTried) {
  files.silent = true;
  publishFileManager();
  publishPortal();
  options.limit = 300ms;
  EXPECT_EQ(reveal(false), RevealedBy::fileManager);
  EXPECT_TRUE(portal.opened.isEmpty());
  EXPECT_TRUE(started.isEmpty());
}

}  // namespace
}  // namespace pylo

#include "file_reveal_test.moc"
