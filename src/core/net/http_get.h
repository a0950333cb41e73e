#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

enum class HttpGetFailure {
  status,    // the server answered with another status than 200
  tooLarge,  // the body is larger than allowed
  network,   // no answer: refused, reset, timed out
};

struct HttpGetError {
  HttpGetFailure kind = HttpGetFailure::network;
  int status = 0;   // for `status`
  QString message;  // the error's shape, for a "Pylo: " line; never the URL's query
};

struct HttpGetLimits {
  std::chrono::milliseconds timeout{30000};
  qint64 maxBytes = 20971520;
};

// One GET on a client of its own, closed whatever happens; the body when the status is 200
// and the body fits the limit. Redirects within the same scheme are followed.
QCoro::Task<Expected<QByteArray, HttpGetError>> httpGet(QUrl url, HttpGetLimits limits = {});

}  // namespace pylo
