#include "data/cloud/loopback_redirect.h"

#include <QTcpSocket>
#include <memory>

#include "core/async/completion.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// The request line's target of a whole request head, or none while the head is incomplete.
std::optional<QByteArray> targetOf(const QByteArray& head) {
  if (!head.contains("\r\n\r\n") && !head.contains("\n\n")) return std::nullopt;
  const QList<QByteArray> words = head.left(head.indexOf('\n')).trimmed().split(' ');
  return words.size() >= 2 ? words.at(1) : QByteArray("/");
}

QByteArray httpAnswer(int status, const QByteArray& page) {
  const QByteArray reason = status == 200 ? "OK" : "Bad Request";
  return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.size()) +
         "\r\nConnection: close\r\n\r\n" + page;
}

}  // namespace

QByteArray signInResultPage(const QString& title, const QString& line) {
  return (u"<!doctype html><html><head><meta charset=\"utf-8\"><title>Pylo</title></head>"
          "<body style=\"margin:0;height:100vh;display:flex;align-items:center;justify-content:center;"
          "background:#0B0A09;color:#F2EDE4;font-family:system-ui,sans-serif\"><div>"
          "<div style=\"font-size:22px;font-weight:700\">"_s +
          title.toHtmlEscaped() + u"</div><div style=\"font-size:14px;margin-top:8px;opacity:0.55\">"_s +
          line.toHtmlEscaped() + u"</div></div></body></html>"_s)
      .toUtf8();
}

bool LoopbackRedirect::listen() { return server_.listen(QHostAddress::LocalHost, 0); }

QCoro::Task<std::optional<QByteArray>> LoopbackRedirect::firstRequest(std::chrono::seconds wait, TimerSource& timers) {
  Completion<std::optional<QByteArray>> arrived;
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, arrived] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      auto head = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, arrived]() mutable {
        head->append(socket->readAll());
        if (head->size() > 64 * 1024) socket->abort();
        const std::optional<QByteArray> target = targetOf(*head);
        if (!target || arrived.isComplete()) return;
        answerTo_ = socket;
        arrived.complete(target);
      });
    }
  });
  const std::unique_ptr<PendingTimer> waiting =
      timers.start(wait, [arrived]() mutable { arrived.complete(std::nullopt); });
  co_return co_await arrived;
}

void LoopbackRedirect::answer(int status, const QByteArray& page) {
  QTcpSocket* socket = answerTo_;
  if (!socket) return;
  answerTo_ = nullptr;
  // The socket outlives the listener until its answer has gone out.
  QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
  socket->setParent(nullptr);
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->write(httpAnswer(status, page));
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace pylo
