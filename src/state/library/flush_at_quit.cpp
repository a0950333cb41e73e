#include "state/library/flush_at_quit.h"

#include <QCoreApplication>

#include "core/storage/preferences.h"

namespace pylo {

void flushAtQuit(QObject* owner, Preferences& preferences, std::function<void()> flush) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  Preferences* prefs = &preferences;
  QObject::connect(app, &QCoreApplication::aboutToQuit, owner, [prefs, flush = std::move(flush)] {
    flush();
    prefs->flush();
  });
}

}  // namespace pylo
