#include "state/account/data_export.h"

#include <QJsonObject>
#include <QRegularExpression>

#include "data/cloud/cloud_functions.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString safeExportName(const QJsonValue& value) {
  static const QRegularExpression safe(u"^[A-Za-z0-9._-]{1,80}\\.json$"_s);
  const QString name = value.isString() ? value.toString() : value.isDouble() ? QString::number(value.toDouble()) : QString();
  if (safe.match(name).hasMatch() && !name.startsWith(u'.')) return name;
  return u"pylo-data.json"_s;
}

DataExportClient::DataExportClient(CloudFunctions& functions, Get get) : functions_(functions), get_(std::move(get)) {}

QCoro::Task<Expected<DataExportFile, DataExportFailure>> DataExportClient::fetch() {
  const auto answer = co_await functions_.call(u"exportMyData"_s, QJsonObject(), kLimit);
  if (!answer) {
    const CloudError& error = answer.error();
    switch (error.kind) {
      case CloudFailure::signedOut:
      case CloudFailure::unauthenticated:
        co_return Unexpected{DataExportFailure{DataExportProblem::signedOut, error.message}};
      case CloudFailure::resourceExhausted:
        co_return Unexpected{DataExportFailure{DataExportProblem::tooSoon, error.message}};
      case CloudFailure::network:
      case CloudFailure::timedOut:
        co_return Unexpected{DataExportFailure{DataExportProblem::unreachable, error.message}};
      default:
        co_return Unexpected{DataExportFailure{DataExportProblem::failed, error.message}};
    }
  }
  if (!answer->isObject()) co_return Unexpected{DataExportFailure{DataExportProblem::failed, u"no result"_s}};
  const QJsonObject result = answer->toObject();
  const QString name = safeExportName(result.value(u"name"_s));
  if (result.value(u"json"_s).isString()) co_return DataExportFile{name, result.value(u"json"_s).toString().toUtf8()};
  const QUrl url(result.value(u"url"_s).toString(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != u"https"_s || !get_)
    co_return Unexpected{DataExportFailure{DataExportProblem::failed, u"no file"_s}};
  const Download file = co_await get_(url);
  if (file.status == 0) co_return Unexpected{DataExportFailure{DataExportProblem::unreachable, u"download failed"_s}};
  if (file.status != 200)
    co_return Unexpected{DataExportFailure{DataExportProblem::failed, u"download "_s + QString::number(file.status)}};
  co_return DataExportFile{name, file.body};
}

}  // namespace pylo
