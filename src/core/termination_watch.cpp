#include "core/termination_watch.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pylo {

#ifdef Q_OS_UNIX
namespace {

int wakeFds[2] = {-1, -1};

extern "C" void onTerminate(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFds[1], &byte, 1);
  errno = saved;
}

}  // namespace
#endif

// Never destroyed: the handler may fire until the process ends.
TerminationWatch& TerminationWatch::instance() {
  static TerminationWatch* watch = new TerminationWatch;
  return *watch;
}

TerminationWatch::TerminationWatch() {
#ifdef Q_OS_UNIX
  if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    qWarning("Pylo: termination watch not installed (pipe failed)");
    return;
  }
  notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationWatch::drain);
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
#endif
}

void TerminationWatch::drain() {
#ifdef Q_OS_UNIX
  char buffer[16];
  while (::read(wakeFds[0], buffer, sizeof buffer) > 0) {
  }
#endif
  emit terminating();
  if (quit) {
    quit();
  } else {
    QCoreApplication::quit();
  }
}

}  // namespace pylo
