#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class CloudFunctions;

// Why the account's data did not come.
enum class DataExportProblem {
  signedOut,    // no token, or the function says the caller is not signed in
  tooSoon,      // the function's quota is used up
  unreachable,  // a request failed or passed its limit
  failed,       // anything else: no result, no file, a failed download
};

struct DataExportFailure {
  DataExportProblem problem = DataExportProblem::failed;
  QString detail;  // the shape of what went wrong, for the log
};

struct DataExportFile {
  QString name;  // already safe to propose
  QByteArray bytes;
};

// The file name to propose: the function's when it is 1 to 80 letters, digits, dots,
// underscores or hyphens before ".json" and does not start with a dot, else "pylo-data.json".
QString safeExportName(const QJsonValue& value);

// Asks the back end's "exportMyData" function, as the signed-in user, for everything it keeps
// of the account: the file comes in the answer, or as an https address to download.
class DataExportClient {
 public:
  static constexpr std::chrono::seconds kLimit{180};
  // A GET of an https address: the status and the body, status 0 when it failed.
  struct Download {
    int status = 0;
    QByteArray body;
  };
  using Get = std::function<QCoro::Task<Download>(QUrl url)>;

  DataExportClient(CloudFunctions& functions, Get get);

  QCoro::Task<Expected<DataExportFile, DataExportFailure>> fetch();

 private:
  CloudFunctions& functions_;
  Get get_;
};

}  // namespace pylo
