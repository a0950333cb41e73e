#include "data/library/finder_files.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The file manager's service as the test wants it to answer.
class FakeFileManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
 public:
  QList<QStringList> shown;
  bool refuse = false;

 public slots:
  void ShowItems(const QStringList& uris, const QString& startupId) {
    Q_UNUSED(startupId);
    if (refuse) {
      sendErrorReply(u"org.freedesktop.DBus.Error.Failed"_s, u"cannot show"_s);
      return;
    }
    shown.append(uris);
  }
};

TEST(FinderFiles, RefusesARelativePath) {
  const FinderFiles files(QDBusConnection(u"none"_s));
  const auto shown = test::await(files.reveal(u"music/a.mp3"_s));
  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error(), u"not an absolute path"_s);
}

TEST(FinderFiles, FailsWithoutABus) {
  const FinderFiles files(QDBusConnection(u"none"_s));
  const auto shown = test::await(files.reveal(u"/m/a.mp3"_s));
  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error(), u"no session bus"_s);
}

// Runs against a fake file manager on a private bus: the test runs under dbus-run-session,
// never on the desktop's own bus.
class FinderFilesOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"pylo-fake-files"_s);
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/FileManager1"_s, &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.FileManager1"_s));
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService(u"org.freedesktop.FileManager1"_s);
    service.unregisterObject(u"/org/freedesktop/FileManager1"_s);
    QDBusConnection::disconnectFromBus(u"pylo-fake-files"_s);
  }

  FakeFileManager fake;
  QDBusConnection service{u"unset"_s};
};

TEST_F(FinderFilesOnBus, ShowsTheFileByItsEncodedAddress) {
  const FinderFiles files;
  ASSERT_TRUE(test::await(files.reveal(u"/m/Rock/../a b#1?.mp3"_s)));
  ASSERT_EQ(fake.shown.size(), 1);
  EXPECT_EQ(fake.shown[0], QStringList{u"file:///m/a%20b%231%3F.mp3"_s});
}

TEST_F(FinderFilesOnBus, PassesTheFileManagersRefusalOn) {
  fake.refuse = true;
  const FinderFiles files;
  const auto shown = test::await(files.reveal(u"/m/a.mp3"_s));
  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error(), u"org.freedesktop.DBus.Error.Failed"_s);
}

}  // namespace
}  // namespace pylo

#include "finder_files_test.moc"
