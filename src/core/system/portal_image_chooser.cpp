#include "core/system/portal_image_chooser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDebug>
#include <QUrl>
#include <memory>

#include <qcoro/qcorodbuspendingcall.h>
#include <qcoro/qcorosignal.h>

#include "core/system/portal_folder_chooser.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// One entry of the chooser's file-type list: a name and its (kind, pattern) pairs, where
// kind 1 is a MIME type.
struct PortalFilter {
  QString name;
  QList<QPair<uint, QString>> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter) {
  out.beginStructure();
  out << filter.name;
  out.beginArray(qMetaTypeId<QPair<uint, QString>>());
  for (const auto& [kind, pattern] : filter.patterns) {
    out.beginStructure();
    out << kind << pattern;
    out.endStructure();
  }
  out.endArray();
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter) {
  in.beginStructure();
  in >> filter.name;
  in.beginArray();
  filter.patterns.clear();
  while (!in.atEnd()) {
    QPair<uint, QString> pattern;
    in.beginStructure();
    in >> pattern.first >> pattern.second;
    in.endStructure();
    filter.patterns.append(pattern);
  }
  in.endArray();
  in.endStructure();
  return in;
}

}  // namespace

}  // namespace pylo

Q_DECLARE_METATYPE(pylo::PortalFilter)

namespace pylo {

namespace {

PortalFilter imagesFilter() {
  return {u"Images"_s, {{1u, u"image/jpeg"_s}, {1u, u"image/png"_s}, {1u, u"image/webp"_s}, {1u, u"image/bmp"_s},
                        {1u, u"image/gif"_s}}};
}

}  // namespace

PortalImageChooser::PortalImageChooser(ImageChooser* fallback, QDBusConnection bus)
    : fallback_(fallback), bus_(std::move(bus)) {
  qDBusRegisterMetaType<QPair<uint, QString>>();
  qDBusRegisterMetaType<PortalFilter>();
  qDBusRegisterMetaType<QList<PortalFilter>>();
}

QCoro::Task<QString> PortalImageChooser::chooseImage() {
  ImageChooser* fallback = fallback_;
  const QString token = u"pylo_image_%1"_s.arg(++requests_);
  // Heard before the call, so that a quick answer is not missed.
  auto request = std::make_unique<PortalRequest>(bus_, portalRequestPath(bus_, token));
  QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                     u"/org/freedesktop/portal/desktop"_s,
                                                     u"org.freedesktop.portal.FileChooser"_s, u"OpenFile"_s);
  const QVariantMap options{{u"handle_token"_s, token},
                            {u"multiple"_s, false},
                            {u"modal"_s, true},
                            {u"filters"_s, QVariant::fromValue(QList<PortalFilter>{imagesFilter()})},
                            {u"current_filter"_s, QVariant::fromValue(imagesFilter())}};
  call << QString() << QString() << options;
  QDBusPendingReply<QDBusObjectPath> reply = co_await bus_.asyncCall(call);
  if (reply.isError()) {
    qDebug().noquote() << u"Pylo: picture portal not used ("_s + reply.error().name() + u')';
    if (!fallback) co_return QString();
    co_return co_await fallback->chooseImage();
  }
  request->moveTo(reply.value().path());
  if (!request->answer()) co_await qCoro(request.get(), &PortalRequest::answered);
  const auto& [code, results] = *request->answer();
  if (code == 2) qDebug().noquote() << u"Pylo: picture portal ended the request (response 2)"_s;
  co_return code == 0 ? PortalFolderChooser::folderOfResults(results) : QString();
}

}  // namespace pylo
