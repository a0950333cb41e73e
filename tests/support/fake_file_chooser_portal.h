#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "support/needs.h"

namespace pylo::test {

// One filter of an OpenFile call: its name and its (kind, pattern) pairs, kind 0 a glob and 1
// a MIME type.
struct PortalFilterSeen {
  QString name;
  QList<std::pair<uint, QString>> patterns;

  QStringList of(uint kind) const {
    QStringList found;
    for (const auto& [k, pattern] : patterns)
      if (k == kind) found.append(pattern);
    return found;
  }
};

// The filters of an OpenFile call, read from their a(sa(us)) value.
inline QList<PortalFilterSeen> portalFiltersOf(const QVariantMap& options) {
  QList<PortalFilterSeen> seen;
  const auto filters = options.value(QStringLiteral("filters")).value<QDBusArgument>();
  filters.beginArray();
  while (!filters.atEnd()) {
    PortalFilterSeen filter;
    filters.beginStructure();
    filters >> filter.name;
    filters.beginArray();
    while (!filters.atEnd()) {
      uint kind = 0;
      QString pattern;
      filters.beginStructure();
      filters >> kind >> pattern;
      filters.endStructure();
      filter.patterns.append({kind, pattern});
    }
    filters.endArray();
    filters.endStructure();
    seen.append(filter);
  }
  filters.endArray();
  return seen;
}

// The portal's FileChooser as a test wants it to answer: the request's Response follows the
// call's reply, on the path the handle token names, with `code` and `uris`.
class FakeFileChooserPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
 public:
  explicit FakeFileChooserPortal(QDBusConnection& bus) : bus_(bus) {}

  uint code = 0;
  QStringList uris;
  // The method and options of the last call.
  QString method;
  QVariantMap options;

 public slots:
  QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& given) {
    return answer(QStringLiteral("OpenFile"), given);
  }
  QDBusObjectPath SaveFile(const QString&, const QString&, const QVariantMap& given) {
    return answer(QStringLiteral("SaveFile"), given);
  }

 private:
  QDBusObjectPath answer(const QString& called, const QVariantMap& given) {
    method = called;
    options = given;
    QString sender = message().service().mid(1);
    sender.replace(u'.', u'_');
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' +
                         given.value(QStringLiteral("handle_token")).toString();
    QTimer::singleShot(0, this, [this, path] {
      QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
      signal << code << QVariantMap{{QStringLiteral("uris"), uris}};
      bus_.send(signal);
    });
    return QDBusObjectPath(path);
  }

  QDBusConnection& bus_;
};

// Runs against the fake portal on a private bus (the test runs under dbus-run-session), never
// on the desktop's own bus. `publish` puts the portal on the bus.
class FileChooserPortalOnBus : public ::testing::Test {
 protected:
  static constexpr const char* connection = "pylo-fake-file-chooser";

  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromLatin1(connection));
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
    QDBusConnection::disconnectFromBus(QString::fromLatin1(connection));
  }

  QDBusConnection service{QString()};
  FakeFileChooserPortal fake{service};
};

}  // namespace pylo::test
