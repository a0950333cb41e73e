#include "core/system/portal_folder_chooser.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDebug>
#include <QUrl>
#include <memory>

#include <qcoro/qcorodbuspendingcall.h>
#include <qcoro/qcorosignal.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString requestInterface = u"org.freedesktop.portal.Request"_s;

}  // namespace

QString portalRequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService();
  if (sender.startsWith(u':')) sender.remove(0, 1);
  sender.replace(u'.', u'_');
  return portalPath + u"/request/"_s + sender + u'/' + token;
}

PortalRequest::PortalRequest(QDBusConnection bus, QString path) : bus_(std::move(bus)) { listen(path); }

PortalRequest::~PortalRequest() { stop(); }

void PortalRequest::moveTo(const QString& path) {
  if (path == path_) return;
  stop();
  listen(path);
}

bool PortalRequest::listen(const QString& path) {
  path_ = path;
  return bus_.connect(portalService, path_, requestInterface, u"Response"_s, this,
                      SLOT(response(uint, QVariantMap)));
}

void PortalRequest::stop() {
  if (path_.isEmpty()) return;
  bus_.disconnect(portalService, path_, requestInterface, u"Response"_s, this, SLOT(response(uint, QVariantMap)));
  path_.clear();
}

void PortalRequest::response(uint code, const QVariantMap& results) {
  if (answer_) return;
  answer_.emplace(code, results);
  emit answered(code, results);
}

QCoro::Task<std::optional<QString>> askPortalFileChooser(QDBusConnection bus, QString method, QString title,
                                                         QString token, QVariantMap options, QString what) {
  // Heard before the call, so that a quick answer is not missed.
  auto request = std::make_unique<PortalRequest>(bus, portalRequestPath(bus, token));
  QDBusMessage call =
      QDBusMessage::createMethodCall(portalService, portalPath, u"org.freedesktop.portal.FileChooser"_s, method);
  options.insert(u"handle_token"_s, token);
  call << QString() << title << options;
  QDBusPendingReply<QDBusObjectPath> reply = co_await bus.asyncCall(call);
  if (reply.isError()) {
    qDebug().noquote() << u"Pylo: "_s + what + u" portal not used ("_s + reply.error().name() + u')';
    co_return std::nullopt;
  }
  request->moveTo(reply.value().path());
  if (!request->answer()) co_await qCoro(request.get(), &PortalRequest::answered);
  const auto& [code, results] = *request->answer();
  // 0: chosen, 1: cancelled, 2: the portal ended it otherwise.
  if (code == 2) qDebug().noquote() << u"Pylo: "_s + what + u" portal ended the request (response 2)"_s;
  co_return code == 0 ? PortalFolderChooser::folderOfResults(results) : QString();
}

PortalFolderChooser::PortalFolderChooser(FolderChooser* fallback, QDBusConnection bus)
    : fallback_(fallback), bus_(std::move(bus)) {}

QString PortalFolderChooser::folderOfResults(const QVariantMap& results) {
  const QStringList uris = results.value(u"uris"_s).toStringList();
  if (uris.isEmpty()) return {};
  const QUrl url(uris.first());
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

QCoro::Task<QString> PortalFolderChooser::chooseFolder() {
  FolderChooser* fallback = fallback_;
  const std::optional<QString> chosen =
      co_await askPortalFileChooser(bus_, u"OpenFile"_s, QString(), u"pylo_folder_%1"_s.arg(++requests_),
                                    {{u"directory"_s, true}, {u"multiple"_s, false}, {u"modal"_s, true}}, u"folder"_s);
  if (chosen) co_return *chosen;
  if (!fallback) co_return QString();
  co_return co_await fallback->chooseFolder();
}

}  // namespace pylo
