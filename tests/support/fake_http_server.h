#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace pylo::test {

// One request as the fake server received it.
struct HttpRequest {
  QByteArray method;
  QByteArray path;  // with the query
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;
};

struct HttpResponse {
  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
  int delayMs = 0;  // answer late, to exercise time-outs
};

// A loopback HTTP/1.1 server for client tests: started on 127.0.0.1 on a free port, answers
// each request with the handler's response, records every request. Stops when destroyed.
class FakeHttpServer : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit FakeHttpServer(Handler handler = {});
  ~FakeHttpServer() override;

  void setHandler(Handler handler) { handler_ = std::move(handler); }
  QUrl baseUrl() const;
  const QList<HttpRequest>& requests() const { return requests_; }

 private:
  void serve(class QTcpSocket* socket);

  QTcpServer server_;
  Handler handler_;
  QList<HttpRequest> requests_;
};

}  // namespace pylo::test
