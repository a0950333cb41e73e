#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QUrl>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"

class QNetworkAccessManager;

namespace pylo {

// One call of a cloud REST service.
struct CloudCall {
  QByteArray verb = QByteArrayLiteral("POST");
  QUrl url;
  QByteArray body;
  QByteArray contentType = QByteArrayLiteral("application/json");
  QString bearer;  // an ID token; empty: the anonymous caller
  QByteArray authScheme = QByteArrayLiteral("Bearer");  // the file store takes "Firebase"
  QString apiKey;  // sent as a header, so that it never appears in an address
  std::chrono::milliseconds limit{15000};
};

// What a refusal carried: the HTTP status, the service's status name ("PERMISSION_DENIED") and
// its message ("CREDENTIAL_TOO_OLD_LOGIN_AGAIN" from the accounts service).
struct CloudRefusal {
  int httpStatus = 0;
  QString status;
  QString message;
};

// The kind of a refusal from its status name, else its HTTP status.
CloudFailure failureOfRefusal(const CloudRefusal& refusal);
CloudRefusal refusalOf(int httpStatus, const QByteArray& body);

using RefusalKind = CloudFailure (*)(const CloudRefusal&);

// Sends the call and gives the answer's JSON (empty for an empty body) on a 2xx status. A
// refusal becomes the kind `classify` gives; the error's message names the HTTP status and the
// service's status and code only.
QCoro::Task<Expected<QJsonDocument, CloudError>> sendCloudCall(QNetworkAccessManager& network, CloudCall call,
                                                               RefusalKind classify = failureOfRefusal);
// The same, giving the answer's bytes as they came.
QCoro::Task<Expected<QByteArray, CloudError>> sendCloudCallForBytes(QNetworkAccessManager& network, CloudCall call,
                                                                    RefusalKind classify = failureOfRefusal);

}  // namespace pylo
