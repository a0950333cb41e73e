#include "state/library/selection_controller.h"

namespace pylo {

SelectionController::SelectionController(QObject* parent) : QObject(parent) {}

QString SelectionController::playlistScope(qint64 id) { return QStringLiteral("playlist:") + QString::number(id); }

bool SelectionController::ownedBy(const QString& scope) const { return active_ && scope_ == scope; }

void SelectionController::add(const QString& id) {
  if (idSet_.contains(id)) return;
  idSet_.insert(id);
  ids_.append(id);
}

void SelectionController::enter(const std::optional<QString>& id, const QString& scope) {
  active_ = true;
  scope_ = scope;
  anchor_ = id;
  keepOpen_ = !id.has_value();
  ids_.clear();
  idSet_.clear();
  if (id) add(*id);
  if (entered) entered();
  emit changed();
}

void SelectionController::toggle(const QString& id) {
  anchor_ = id;
  if (idSet_.remove(id))
    ids_.removeOne(id);
  else
    add(id);
  if (ids_.isEmpty() && !keepOpen_) active_ = false;
  emit changed();
}

void SelectionController::selectAll(const QStringList& ids) {
  ids_.clear();
  idSet_.clear();
  ids_.reserve(ids.size());
  idSet_.reserve(ids.size());
  for (const QString& id : ids) add(id);
  if (!ids_.isEmpty()) active_ = true;
  emit changed();
}

void SelectionController::clear() {
  active_ = false;
  keepOpen_ = false;
  anchor_.reset();
  ids_.clear();
  idSet_.clear();
  emit changed();
}

void SelectionController::click(const QString& id, const std::function<void()>& open, const QStringList& visibleIds,
                                const QString& scope, ClickKeys keys) {
  if (keys.control) {
    controlClick(id, scope);
  } else if (keys.shift) {
    shiftClick(id, visibleIds, scope);
  } else if (ownedBy(scope)) {
    toggle(id);
  } else if (open) {
    open();
  }
}

void SelectionController::controlClick(const QString& id, const QString& scope) {
  if (ownedBy(scope))
    toggle(id);
  else
    enter(id, scope);
}

void SelectionController::shiftClick(const QString& id, const QStringList& visibleIds, const QString& scope) {
  const qsizetype a = ownedBy(scope) && anchor_ ? visibleIds.indexOf(*anchor_) : -1;
  const qsizetype b = visibleIds.indexOf(id);
  if (a < 0 || b < 0) {
    controlClick(id, scope);
    return;
  }
  active_ = true;
  scope_ = scope;
  for (qsizetype i = std::min(a, b); i <= std::max(a, b); ++i) add(visibleIds.at(i));
  emit changed();
}

}  // namespace pylo
