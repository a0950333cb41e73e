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

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
  if (wakeFds[0] != -1) {
    qWarning("Pylo: termination watch not installed (another one is)");
    return;
  }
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

TerminationWatch::~TerminationWatch() {
#ifdef Q_OS_UNIX
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  delete notifier_;
  ::close(wakeFds[0]);
  ::close(wakeFds[1]);
  wakeFds[0] = wakeFds[1] = -1;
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
