#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QString>
#include <chrono>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;
class QNetworkReply;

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

// Any request on a shared client, ended within `limit`. `followRedirects` false answers a
// redirect with its own status (a sign-in never carries a password to where it is sent on);
// true follows it only where it is no less safe, never from https to http.
struct TimedSend {
  QByteArray verb = "GET";
  QByteArray body;
  bool followRedirects = true;
};
QCoro::Task<TimedReply> sendWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                   std::chrono::milliseconds limit, TimedSend how);

// Ends every request still open on a client that is going away. Its network would delete them
// unfinished and their waiters would wait for ever; ended, each waiter hears a failure at once,
// so each must check that its owner still lives before touching it.
void abortOpenReplies(QNetworkAccessManager& network);
// The same for the replies a client keeps track of itself on a network it shares.
void abortReplies(const QList<QNetworkReply*>& replies);

}  // namespace pylo
