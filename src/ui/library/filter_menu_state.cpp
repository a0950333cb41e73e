#include "ui/library/filter_menu_state.h"

#include <QTimer>

#include "state/library/library_controller.h"

namespace pylo {

FilterMenuState::FilterMenuState(LibraryController& library, QStringList tags, QObject* parent)
    : QObject(parent), library_(library), tags_(std::move(tags)), saved_(library.savedFilters()) {
  on_ = library_.filterActive();
  connect(&library_, &LibraryController::changed, this, [this] {
    ++revision_;
    emit changed();
    follow();
  });
}

QStringList FilterMenuState::savedNames() const {
  QStringList out;
  for (const SavedFilter& filter : saved_) out.append(filter.name);
  return out;
}

QString FilterMenuState::tagMode(const QString& tag) const {
  const std::optional<FilterMode> mode = library_.libraryView().tag.value(tag);
  return mode ? filterModeName(*mode) : QString();
}

void FilterMenuState::cycleTag(const QString& tag) { library_.cycleFilter(library_.libraryView().tag, tag); }

void FilterMenuState::applySaved(int index) {
  if (index < 0 || index >= saved_.size()) return;
  library_.applySavedFilter(saved_.at(index));
}

void FilterMenuState::reset() {
  if (on_) library_.resetFilters();
}

void FilterMenuState::submenuOpened() {
  ++openSubmenus_;
  follow();
}

void FilterMenuState::submenuClosed() {
  openSubmenus_ = std::max(0, openSubmenus_ - 1);
  follow();
}

void FilterMenuState::follow() {
  if (openSubmenus_ > 0 || recheckDue_) return;
  recheckDue_ = true;
  // After the current frame, so that a burst of notices is read once.
  QTimer::singleShot(0, this, &FilterMenuState::recheck);
}

void FilterMenuState::recheck() {
  recheckDue_ = false;
  if (openSubmenus_ > 0) return;
  const bool on = library_.filterActive();
  if (on == on_) return;
  on_ = on;
  emit resetEnabledChanged();
}

}  // namespace pylo
