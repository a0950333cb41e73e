#include "ui/kit/failure_report.h"

#include <QDebug>

namespace pylo {

std::optional<Failure> Failure::fromVariant(const QVariant& value) {
  const QVariantMap map = value.toMap();
  const QString type = map.value(QStringLiteral("type")).toString();
  if (type.isEmpty()) return std::nullopt;
  return Failure{type, map.value(QStringLiteral("code")).toString(), map.value(QStringLiteral("text")).toString()};
}

QString errorCode(const std::optional<Failure>& failure) {
  if (!failure) return {};
  if (failure->code.isEmpty()) return failure->typeName;
  return failure->typeName + QLatin1Char(':') + failure->code;
}

QString failureLogLine(const QString& where, const Failure& failure) {
  return QStringLiteral("Pylo: ") + where + QStringLiteral(": ") + errorCode(failure);
}

FailureReport reportOfError(const QString& where, const std::optional<Failure>& failure, const QString& message) {
  FailureReport report;
  report.where = where;
  report.code = errorCode(failure);
  report.detail = failure ? failure->text : message;
  return report;
}

void FailureLog::log(const QString& where, const std::optional<Failure>& failure, const QString& stack) {
  if (!failure) return;
  const QString line = failureLogLine(where, *failure);
  if (debugLog) {
    debugLog(line);
  } else {
    qWarning().noquote() << line;
  }
  if (recordCrash) recordCrash(where + QStringLiteral(": ") + errorCode(failure), stack);
}

ErrorPanelContent errorPanelContent(const QString& title, const QString& message,
                                    const std::optional<Failure>& failure,
                                    const std::optional<FailureReport>& givenReport, bool hasSong,
                                    bool hasRetry) {
  ErrorPanelContent content;
  content.title = title;
  content.message = message;
  if (failure) content.details = failure->text;
  if (givenReport) {
    content.report = givenReport;
  } else if (failure || hasSong) {
    content.report = reportOfError(title, failure, message);
  }
  content.retry = hasRetry;
  return content;
}

QVariantMap toVariant(const ErrorPanelContent& content) {
  QVariantMap map{{QStringLiteral("title"), content.title},
                  {QStringLiteral("message"), content.message},
                  {QStringLiteral("hasDetails"), content.details.has_value()},
                  {QStringLiteral("details"), content.details.value_or(QString())},
                  {QStringLiteral("hasReport"), content.report.has_value()},
                  {QStringLiteral("retry"), content.retry}};
  if (content.report) {
    map.insert(QStringLiteral("report"), QVariantMap{{QStringLiteral("topic"), content.report->topic},
                                                     {QStringLiteral("area"), content.report->area},
                                                     {QStringLiteral("where"), content.report->where},
                                                     {QStringLiteral("code"), content.report->code},
                                                     {QStringLiteral("detail"), content.report->detail}});
  }
  return map;
}

}  // namespace pylo
