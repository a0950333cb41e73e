#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "domain/listening/milestones.h"

namespace pylo {

class Preferences;

// Announces each milestone once, when it becomes unlocked, and remembers the announced ones by
// name in "milestonesSeen". Until that preference exists (the first run's priming makes it)
// checks do nothing, so what a long-time listener had already reached is never announced.
class MilestonesController : public QObject {
  Q_OBJECT
 public:
  static inline const QString kSeenKey = QStringLiteral("milestonesSeen");

  explicit MilestonesController(Preferences& preferences, QObject* parent = nullptr);

  // The facts of the moment; all 0 while unset.
  std::function<MilestoneFacts()> facts;
  // A kind's title in the active language; the English title while unset.
  std::function<QString(MilestoneKind kind)> titleOf;
  // The notification service's announcement of a newly unlocked milestone; desktop
  // notifications fill it, and while it is unset nothing is shown.
  std::function<void(MilestoneKind kind, const QString& title)> announce;

  QList<Milestone> all() const;
  QList<Milestone> unlocked() const;

  // On the first run, remembers what is unlocked already without announcing it.
  void primeIfFirstRun();
  // Announces what was unlocked since the last check; tells listeners when there was any.
  void check();

 signals:
  void changed();

 private:
  Preferences& prefs_;
};

}  // namespace pylo
