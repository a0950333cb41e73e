#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pylo {

// Turns SIGTERM into a Qt signal on the UI thread (the signal handler only writes a byte to a
// pipe), so that pending saves are written before the application quits.
class TerminationWatch : public QObject {
  Q_OBJECT
 public:
  // The process-wide watch; the first call installs the handler (needs the application object).
  static TerminationWatch& instance();

  // Called after `terminating` has been delivered; empty: QCoreApplication::quit().
  std::function<void()> quit;

 signals:
  void terminating();

 private:
  TerminationWatch();
  void drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pylo
