#pragma once

#include <QByteArray>
#include <ctime>

namespace pylo::test {

// Sets the process's local time zone (TZ) for the lifetime of the object, then restores it.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : hadZone_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadZone_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadZone_;
  QByteArray saved_;
};

}  // namespace pylo::test
