#include "core/startup/crash_reports.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

namespace pylo {

namespace {

std::function<void(const CrashReport&)>& sink() {
  static std::function<void(const CrashReport&)> current;
  return current;
}

}  // namespace

void CrashReports::record(const QString& error, const QString& stack, bool fatal) {
  if (sink()) sink()(CrashReport{error, stack, fatal});
}

void CrashReports::setSink(std::function<void(const CrashReport&)> next) { sink() = std::move(next); }

void CrashReports::recordFrameworkError(const QString&) {}

QCoro::Task<> CrashReports::setEnabled(bool) { co_return; }

QCoro::Task<> CrashReports::sendHeldOnceUp(Completion<bool> cloudReady, std::function<bool()> settingOn) {
  const bool up = co_await cloudReady;
  if (!up) co_return;
  co_await setEnabled(settingOn());
}

int CrashReports::heldCount() { return 0; }

namespace {

QString typeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? QString::fromUtf8(name.get()) : QString::fromUtf8(type.name());
}

}  // namespace

QString errorShape(const std::exception_ptr& error) {
  if (!error) return QStringLiteral("null");
  try {
    std::rethrow_exception(error);
  } catch (const FormatError& format) {
    QString text = QStringLiteral("FormatException: ") + format.message;
    if (format.offset) text += QStringLiteral(" at ") + QString::number(*format.offset);
    return text;
  } catch (const std::exception& other) {
    return typeName(typeid(other));
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? typeName(*type) : QStringLiteral("unknown");
  }
}

}  // namespace pylo
