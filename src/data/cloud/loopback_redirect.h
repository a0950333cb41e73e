#pragma once

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

class QTcpSocket;

namespace pylo {

class TimerSource;

// What a browser sign-in needs of the desktop.
struct BrowserSignInHooks {
  // Hands the address to the desktop's browser; false when nothing could open it.
  std::function<bool(const QUrl&)> openBrowser;
  // Told when the browser came back, good or bad (the window comes forward).
  std::function<void()> returned;
  // The result page's texts: done title and line, failed title and line.
  std::function<QStringList()> pageWords;
  std::function<qint64()> nowMs;
  TimerSource* timers = nullptr;
};

// The small page the browser shows after a sign-in's redirect; both texts are escaped.
QByteArray signInResultPage(const QString& title, const QString& line);

// One browser round trip of a desktop sign-in: a listener on 127.0.0.1 on a port the system
// picks, the first whole request that reaches it, whatever its path, and the page answered to
// it. The listener and every connection it took end with this object.
class LoopbackRedirect {
 public:
  bool listen();
  QString errorString() const { return server_.errorString(); }
  quint16 port() const { return server_.serverPort(); }
  // The request line's target of the first whole request; none when `wait` ran out first.
  QCoro::Task<std::optional<QByteArray>> firstRequest(std::chrono::seconds wait, TimerSource& timers);
  // Answers that request with a page and closes its connection once the page went out.
  void answer(int status, const QByteArray& page);
  void close() { server_.close(); }

 private:
  QTcpServer server_;
  QTcpSocket* answerTo_ = nullptr;
};

}  // namespace pylo
