#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <map>

namespace pylo::test {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    for (const auto& [name, old] : saved_) {
      if (old.isNull()) {
        qunsetenv(name.constData());
      } else {
        qputenv(name.constData(), old);
      }
    }
  }
  void set(const QByteArray& name, const QByteArray& value) {
    remember(name);
    qputenv(name.constData(), value);
  }
  void unset(const QByteArray& name) {
    remember(name);
    qunsetenv(name.constData());
  }

 private:
  void remember(const QByteArray& name) {
    if (!saved_.count(name)) saved_[name] = qEnvironmentVariableIsSet(name.constData()) ? qgetenv(name.constData()) : QByteArray();
  }
  std::map<QByteArray, QByteArray> saved_;
};

}  // namespace pylo::test
