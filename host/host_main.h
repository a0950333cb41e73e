#pragma once

namespace pylo {

// The host's start: one instance per user, the native log, the application module in its
// window, the native channels and the event loop. Returns the process's exit code.
int runHost(int argc, char** argv);

}  // namespace pylo
