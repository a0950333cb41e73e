#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"

namespace pylo {

struct CrashReport {
  QString error;
  QString stack;
  bool fatal = false;
};

// The one gate between the error hooks and a crash-report service. This build has no such
// service: `record` hands a report to the sink when one is set (only tests set one today),
// and everyone calls the gate all the same.
class CrashReports {
 public:
  static void record(const QString& error, const QString& stack, bool fatal);
  // Where recorded reports go: a crash-report service's client, once one exists; none here.
  static void setSink(std::function<void(const CrashReport&)> sink);
  static void recordFrameworkError(const QString& details);
  static QCoro::Task<> setEnabled(bool on);
  // Waits for the cloud back end's start, then drops or sends what was held before it.
  static QCoro::Task<> sendHeldOnceUp(Completion<bool> cloudReady, std::function<bool()> settingOn);
  static int heldCount();
};

// A thrown value whose text is a format error's message and where it was found.
struct FormatError : std::exception {
  QString message;
  std::optional<qsizetype> offset;
  FormatError(QString message, std::optional<qsizetype> offset = std::nullopt)
      : message(std::move(message)), offset(offset) {}
  const char* what() const noexcept override { return "FormatException"; }
};

// The short description of an error for logs and reports: "null" for none, a format error's
// message and offset, else only the error's type name, never its message.
QString errorShape(const std::exception_ptr& error);

}  // namespace pylo
