#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace pylo {

// A failure as the kit reports it: the error's type name, the cloud, platform or operating
// system code it carries (may be empty), and its own text (shown only behind "Details").
struct Failure {
  QString typeName;
  QString code;
  QString text;

  // From QML: {type, code, text}; none without a type name.
  static std::optional<Failure> fromVariant(const QVariant& value);
};

// "Type" or "Type:code"; empty without a failure.
QString errorCode(const std::optional<Failure>& failure);
// The one debug line of a failure; never the error's own text.
QString failureLogLine(const QString& where, const Failure& failure);

// The developer report the error panel offers, before the report sheet takes it.
struct FailureReport {
  QString topic = QStringLiteral("bug");
  QString area = QStringLiteral("error");
  QString where;
  QString code;
  QString detail;
  bool operator==(const FailureReport&) const = default;
};
FailureReport reportOfError(const QString& where, const std::optional<Failure>& failure, const QString& message = {});

// Writes failures to the debug log and hands them to the crash-report recorder. The wiring
// fills the hooks; without them the line goes to the Qt log and nothing is recorded.
class FailureLog {
 public:
  std::function<void(const QString& line)> debugLog;
  std::function<void(const QString& text, const QString& stack)> recordCrash;
  // Nothing without a failure.
  void log(const QString& where, const std::optional<Failure>& failure, const QString& stack);
};

// What the error panel shows, decided from what its caller gave.
struct ErrorPanelContent {
  QString title;
  QString message;                    // empty: no message line
  std::optional<QString> details;     // present with a failure
  std::optional<FailureReport> report;
  bool retry = false;
  // The button that takes the keyboard focus: Try again with a retry, else Close.
  bool primaryIsRetry() const { return retry; }
};
ErrorPanelContent errorPanelContent(const QString& title, const QString& message,
                                    const std::optional<Failure>& failure,
                                    const std::optional<FailureReport>& givenReport, bool hasSong,
                                    bool hasRetry);
QVariantMap toVariant(const ErrorPanelContent& content);

}  // namespace pylo
