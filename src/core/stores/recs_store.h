#pragma once

#include <QStringList>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The recommendations the user dismissed, oldest first, at most the last 300.
class RecsStore {
 public:
  static constexpr qsizetype kMaxDismissed = 300;

  explicit RecsStore(Preferences& preferences);

  // Each id once, in stored order.
  QStringList load() const;
  QCoro::Task<> save(const QStringList& dismissed);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
