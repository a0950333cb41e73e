#pragma once

#include <QString>

class QQuickItem;

namespace pylo::testhook {

// Hooks for the program's own end-to-end tests, read from the environment and inert
// otherwise: PYLO_TEST_FAIL_STEP names a start-up step whose body then fails, and
// PYLO_TEST_PRESS_QUIT=1 presses the failure screen's Quit once it is shown.

// Throws when the tests asked this step to fail.
void failIfAsked(const QString& step);
// Presses Quit on the shown failure screen when the tests asked for it.
void pressQuitIfAsked(QQuickItem* failureScreen);

}  // namespace pylo::testhook
