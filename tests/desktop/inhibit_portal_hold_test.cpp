#include "desktop/inhibit_portal_hold.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A portal request that can be closed.
class FakeRequest : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
 public:
  int closed = 0;
 public slots:
  void Close() { ++closed; }
};

// The portal's Inhibit interface, answering at once or after `delayMs`.
class FakeInhibitPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
 public:
  int delayMs = 0;
  uint flags = 0;
  QString reason;

 public slots:
  QDBusObjectPath Inhibit(const QString&, uint flagsGiven, const QVariantMap& options) {
    flags = flagsGiven;
    reason = options.value(u"reason"_s).toString();
    const QDBusObjectPath request(u"/org/freedesktop/portal/desktop/request/1_1/t"_s);
    if (delayMs == 0) return request;
    setDelayedReply(true);
    const QDBusMessage reply = message().createReply(QVariant::fromValue(request));
    QDBusConnection bus = connection();
    QTimer::singleShot(delayMs, [bus, reply]() mutable { bus.send(reply); });
    return {};
  }
};

class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  int inhibited = 0;
  std::vector<uint> released;
 public slots:
  uint Inhibit(const QString&, const QString&) { return uint(++inhibited); }
  void UnInhibit(uint cookie) { released.push_back(cookie); }
};

class InhibitPortalOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"pylo-fake-portal"_s);
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/portal/desktop/request/1_1/t"_s, &request,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/ScreenSaver"_s, &saver, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.portal.Desktop"_s));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.ScreenSaver"_s));
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService(u"org.freedesktop.portal.Desktop"_s);
    service.unregisterService(u"org.freedesktop.ScreenSaver"_s);
    QDBusConnection::disconnectFromBus(u"pylo-fake-portal"_s);
  }

  FakeInhibitPortal portal;
  FakeRequest request;
  FakeScreenSaver saver;
  QDBusConnection service{QString()};
  InhibitPortalHold hold;
  DisplayKeepAwake keeper{hold};
};

TEST_F(InhibitPortalOnBus, ThePortalHoldsIdleAndItsRequestIsClosedOnRelease) {
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(true)).has_value());
  EXPECT_EQ(portal.flags, 8u);
  EXPECT_EQ(portal.reason, u"Karaoke is on"_s);
  EXPECT_EQ(saver.inhibited, 0);
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_EQ(request.closed, 1);
}

TEST_F(InhibitPortalOnBus, ASlowPortalFallsBackAndItsLateRequestIsClosed) {
  portal.delayMs = 3000;
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(true)).has_value());
  EXPECT_EQ(saver.inhibited, 1);
  ASSERT_TRUE(test::spinUntil([&] { return request.closed == 1; }, 10000));
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_EQ(saver.released, std::vector<uint>{1});
}

}  // namespace
}  // namespace pylo

#include "inhibit_portal_hold_test.moc"
