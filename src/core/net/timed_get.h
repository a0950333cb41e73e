#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <chrono>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pylo {

// What one GET came back with: the status and the body, or status 0 with the failure's shape
// (a refusal, a time-out, a transfer broken off after its status).
struct TimedReply {
  int status = 0;
  QByteArray body;
  QString error;
  bool tlsFailed = false;  // the secure connection could not be made
  bool timedOut = false;   // no whole answer within the limit
};

// One GET on a shared client that ends within `limit`, body included; redirects are followed
// only where they are no less safe.
QCoro::Task<TimedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::chrono::milliseconds limit);
// The same for any method ("POST", "PATCH", "DELETE", …) with a body; any status is an answer.
QCoro::Task<TimedReply> sendWithin(QNetworkAccessManager& network, QNetworkRequest request, QByteArray verb,
                                   QByteArray body, std::chrono::milliseconds limit);

}  // namespace pylo
