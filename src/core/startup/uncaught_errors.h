#pragma once

#include <QString>

namespace pylo {

// An error that reached the top of the program: the start-up log's "uncaught: " line, one
// debug line with the stack, and a fatal crash report.
void reportUncaught(const QString& error, const QString& stack);

// From now on an exception that nothing caught is reported as above before the program ends.
void installUncaughtHook();

}  // namespace pylo
