#include "state/listening/milestones_controller.h"

#include <QSet>

#include "core/storage/preferences.h"

namespace pylo {

MilestonesController::MilestonesController(Preferences& preferences, QObject* parent)
    : QObject(parent), prefs_(preferences) {}

QList<Milestone> MilestonesController::all() const { return computeMilestones(facts ? facts() : MilestoneFacts{}); }

QList<Milestone> MilestonesController::unlocked() const {
  QList<Milestone> reached;
  for (const Milestone& milestone : all()) {
    if (milestone.unlocked()) reached.append(milestone);
  }
  return reached;
}

void MilestonesController::primeIfFirstRun() {
  if (prefs_.contains(kSeenKey)) return;
  QStringList names;
  for (const Milestone& milestone : unlocked()) names.append(milestoneName(milestone.kind));
  QCoro::Task<> storing = prefs_.setStringList(kSeenKey, names);
}

void MilestonesController::check() {
  if (!prefs_.contains(kSeenKey)) return;
  // Names of no kind stay in the list as they were.
  QStringList seen = prefs_.getStringList(kSeenKey).value_or(QStringList());
  const QSet<QString> announced(seen.cbegin(), seen.cend());
  QList<Milestone> fresh;
  for (const Milestone& milestone : unlocked()) {
    if (!announced.contains(milestoneName(milestone.kind))) fresh.append(milestone);
  }
  if (fresh.isEmpty()) return;
  for (const Milestone& milestone : std::as_const(fresh)) seen.append(milestoneName(milestone.kind));
  QCoro::Task<> storing = prefs_.setStringList(kSeenKey, seen);
  for (const Milestone& milestone : std::as_const(fresh)) {
    if (announce) announce(milestone.kind, titleOf ? titleOf(milestone.kind) : milestone.title);
  }
  emit changed();
}

}  // namespace pylo
