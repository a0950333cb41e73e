#include "core/system/portal_folder_chooser.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_folder_chooser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The portal's FileChooser as the test wants it to answer: the request's Response follows
// the call's reply, on the path the handle token names.
class FakeFileChooser : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
 public:
  explicit FakeFileChooser(QDBusConnection& bus) : bus_(bus) {}

  uint code = 0;
  QStringList uris;
  QVariantMap options;

 public slots:
  QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& given) {
    options = given;
    QString sender = message().service().mid(1);
    sender.replace(u'.', u'_');
    const QString path = u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/' + given.value(u"handle_token"_s).toString();
    QTimer::singleShot(0, this, [this, path] {
      QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
      signal << code << QVariantMap{{u"uris"_s, uris}};
      bus_.send(signal);
    });
    return QDBusObjectPath(path);
  }

 private:
  QDBusConnection& bus_;
};

// Runs against a fake portal on a private bus: the test runs under dbus-run-session, never
// on the desktop's own bus.
class FolderPortalOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("PYLO_PRIVATE_BUS")) GTEST_SKIP() << "needs a private session bus";
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-fake-file-chooser");
    ASSERT_TRUE(service.isConnected());
  }
  void publish() {
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService("org.freedesktop.portal.Desktop");
    service.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("pylo-fake-file-chooser");
  }

  QDBusConnection service{QString()};
  FakeFileChooser fake{service};
  test::FakeFolderChooser fallback;
  PortalFolderChooser chooser{&fallback};
};

TEST_F(FolderPortalOnBus, AsksForOneFolderAndGivesItsPath) {
  publish();
  fake.uris = {u"file:///home/me/Music%20Box"_s};
  EXPECT_EQ(test::await(chooser.chooseFolder()), u"/home/me/Music Box"_s);
  EXPECT_EQ(fake.options.value(u"directory"_s), true);
  EXPECT_EQ(fake.options.value(u"multiple"_s), false);
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(FolderPortalOnBus, ACancelledChooserGivesNothing) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(chooser.chooseFolder()), QString());
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(FolderPortalOnBus, WithoutAPortalTheFallbackChooses) {
  fallback.answers = {u"/home/me/Music"_s};
  EXPECT_EQ(test::await(chooser.chooseFolder()), u"/home/me/Music"_s);
  EXPECT_EQ(fallback.opened, 1);
}

TEST(FolderPortalResults, OnlyALocalFolderCounts) {
  EXPECT_EQ(PortalFolderChooser::folderOfResults({{u"uris"_s, QStringList{u"file:///a/b"_s}}}), u"/a/b"_s);
  EXPECT_EQ(PortalFolderChooser::folderOfResults({{u"uris"_s, QStringList{u"https://x/a"_s}}}), QString());
  EXPECT_EQ(PortalFolderChooser::folderOfResults({}), QString());
}

}  // namespace
}  // namespace pylo

#include "portal_folder_chooser_test.moc"
