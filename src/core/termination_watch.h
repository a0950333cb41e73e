#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pylo {

// Turns SIGTERM into a Qt signal on the UI thread (the signal handler only writes a byte to a
// pipe), so that pending saves are written before the application quits. The start-up makes
// one; the handler is the process's, so while one watch is installed a second stays inert.
class TerminationWatch : public QObject {
  Q_OBJECT
 public:
  // Installs the handler (needs the application object); its end puts the default one back.
  explicit TerminationWatch(QObject* parent = nullptr);
  ~TerminationWatch() override;

  bool installed() const { return notifier_ != nullptr; }

  // Called after `terminating` has been delivered; empty: QCoreApplication::quit().
  std::function<void()> quit;

 signals:
  void terminating();

 private:
  void drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pylo
