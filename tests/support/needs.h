#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace pylo::test {

// Whether the tests run under CI, where the install script provides every tool they use.
inline bool underCi() {
  const QByteArray ci = qgetenv("CI");
  return !ci.isEmpty() && ci != "false" && ci != "0";
}

// Whether this process runs on the private session bus its ctest entry starts for it.
inline bool onPrivateBus() { return !qEnvironmentVariableIsEmpty("PYLO_PRIVATE_BUS"); }

}  // namespace pylo::test

// Leaves a test whose tool is missing: skipped on a developer's machine, failed under CI, where
// a skip would hide a loss. Only in functions that return nothing, like GTEST_SKIP.
#define PYLO_NEED(present, what)                                           \
  if (present) {                                                           \
  } else if (::pylo::test::underCi())                                      \
    GTEST_FAIL() << "missing under CI, which installs it: " << (what);     \
  else                                                                     \
    GTEST_SKIP() << "missing here: " << (what)

// The tests of a fixture that talks over the private session bus.
#define PYLO_NEED_PRIVATE_BUS() PYLO_NEED(::pylo::test::onPrivateBus(), "a private session bus (dbus-run-session)")
