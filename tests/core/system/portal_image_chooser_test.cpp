#include "core/system/portal_image_chooser.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_image_chooser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The MIME types of an OpenFile call's filters, read from their a(sa(us)) value.
QStringList filterTypes(const QVariantMap& options) {
  QStringList types;
  const auto filters = options.value(u"filters"_s).value<QDBusArgument>();
  filters.beginArray();
  while (!filters.atEnd()) {
    QString name;
    filters.beginStructure();
    filters >> name;
    filters.beginArray();
    while (!filters.atEnd()) {
      uint kind = 0;
      QString pattern;
      filters.beginStructure();
      filters >> kind >> pattern;
      filters.endStructure();
      if (kind == 1) types.append(pattern);
    }
    filters.endArray();
    filters.endStructure();
  }
  filters.endArray();
  return types;
}

// The portal's FileChooser answering with one file after its reply.
class FakePictureChooser : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
 public:
  explicit FakePictureChooser(QDBusConnection& bus) : bus_(bus) {}

  uint code = 0;
  QStringList uris;
  QVariantMap options;
  QStringList types;

 public slots:
  QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& given) {
    options = given;
    types = filterTypes(given);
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

// Against a fake portal on a private bus, never the desktop's own.
class ImagePortalOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("PYLO_PRIVATE_BUS")) GTEST_SKIP() << "needs a private session bus";
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-fake-picture-chooser");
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
    QDBusConnection::disconnectFromBus("pylo-fake-picture-chooser");
  }

  QDBusConnection service{QString()};
  FakePictureChooser fake{service};
  test::FakeImageChooser fallback;
  PortalImageChooser chooser{&fallback};
};

TEST_F(ImagePortalOnBus, AsksForOnePictureShowingPicturesOnly) {
  publish();
  fake.uris = {u"file:///home/me/Pictures/cover%201.png"_s};
  EXPECT_EQ(test::await(chooser.chooseImage()), u"/home/me/Pictures/cover 1.png"_s);
  EXPECT_EQ(fake.options.value(u"multiple"_s), false);
  EXPECT_FALSE(fake.options.contains(u"directory"_s));
  EXPECT_TRUE(fake.types.contains(u"image/jpeg"_s));
  EXPECT_TRUE(fake.types.contains(u"image/png"_s));
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(ImagePortalOnBus, ACancelledChooserGivesNothing) {
  publish();
  fake.code = 1;
  EXPECT_EQ(test::await(chooser.chooseImage()), QString());
  EXPECT_EQ(fallback.opened, 0);
}

TEST_F(ImagePortalOnBus, WithoutAPortalTheFallbackChooses) {
  fallback.answers = {u"/home/me/cover.jpg"_s};
  EXPECT_EQ(test::await(chooser.chooseImage()), u"/home/me/cover.jpg"_s);
  EXPECT_EQ(fallback.opened, 1);
}

}  // namespace
}  // namespace pylo

#include "portal_image_chooser_test.moc"
