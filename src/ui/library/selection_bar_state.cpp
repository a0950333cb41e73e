#include "ui/library/selection_bar_state.h"

#include <QPointer>
#include <QVariantMap>

#include "l10n/messages.h"
#include "state/library/library_tabs.h"
#include "state/library/selection_controller.h"

namespace pylo {

SelectionBarState::SelectionBarState(SelectionController& selection, QString scope, Selectable selectable,
                                     Lookup byId, QList<SelectionAction> actions, QObject* parent)
    : QObject(parent),
      selection_(selection),
      scope_(std::move(scope)),
      selectable_(std::move(selectable)),
      byId_(std::move(byId)),
      actions_(std::move(actions)) {
  connect(&selection_, &SelectionController::changed, this, &SelectionBarState::refresh);
  refresh();
}

bool SelectionBarState::shown() const { return selection_.ownedBy(scope_); }

int SelectionBarState::count() const { return shown() ? int(selection_.ids().size()) : 0; }

QString SelectionBarState::countText() const { return L::of().icuSongsSelected(count()); }

QString SelectionBarState::selectAllText() const {
  return allSelected_ ? L::of().sbSelectNone() : L::of().sbSelectAll();
}

QString SelectionBarState::doneText() const { return L::of().tfDone(); }

QVariantList SelectionBarState::actions() const {
  QVariantList out;
  const L& words = L::of();
  for (const SelectionAction& action : actions_) {
    const QString label = words.textOf(action.label);
    QString menuLabel = action.menuLabel.isEmpty() ? label : words.textOf(action.menuLabel);
    if (action.menuAsks) menuLabel += QStringLiteral("\u2026");
    out.append(QVariantMap{{QStringLiteral("icon"), action.icon},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("menuLabel"), menuLabel},
                           {QStringLiteral("danger"), action.danger}});
  }
  return out;
}

bool SelectionBarState::computeAllSelected() const {
  if (!shown()) return false;
  const TrackList songs = selectable();
  if (songs.isEmpty() || selection_.ids().size() < songs.size()) return false;
  for (const TrackPtr& song : songs)
    if (!selection_.contains(song->id)) return false;
  return true;
}

void SelectionBarState::refresh() {
  allSelected_ = computeAllSelected();
  emit changed();
  relayOut();
}

void SelectionBarState::catalogueReplaced() {
  emit wordsChanged();
  refresh();
}

void SelectionBarState::setWidth(double width) {
  if (width_ == width) return;
  width_ = width;
  relayOut();
}

void SelectionBarState::setTextScale(double scale) {
  if (textScale_ == scale || !(scale > 0)) return;
  textScale_ = scale;
  relayOut();
}

void SelectionBarState::relayOut() {
  PyloTextContext context;
  context.textScale = textScale_;
  const L& words = L::of();
  const SelectionTopTexts texts =
      measureSelectionTop(context, countText(), words.sbSelectAll(), words.sbSelectNone(), doneText());
  const SelectionTop top = SelectionTop::of(texts, selectAllShown(), width_);
  const double height = top.height(texts);
  if (top == top_ && height == topHeight_) return;
  top_ = top;
  topHeight_ = height;
  emit topChanged();
}

TrackList SelectionBarState::selectedTracks() const {
  return pylo::selectedTracks(selection_, selectable(), byId_ ? byId_() : QHash<QString, TrackPtr>());
}

void SelectionBarState::toggleAll() {
  if (allSelected_) {
    selection_.clear();
    return;
  }
  QStringList ids;
  for (const TrackPtr& song : selectable()) ids.append(song->id);
  selection_.selectAll(ids);
}

void SelectionBarState::done() { selection_.clear(); }

void SelectionBarState::runAction(int index) {
  if (index < 0 || index >= actions_.size()) return;
  run(index);
}

QCoro::Task<> SelectionBarState::run(int index) {
  const TrackList tracks = selectedTracks();
  if (tracks.isEmpty()) co_return;
  QPointer<SelectionBarState> alive(this);
  SelectionController* selection = &selection_;
  QCoro::Task<bool> running = actions_.at(index).run(tracks);
  const bool ends = co_await std::move(running);
  if (ends && alive) selection->clear();
}

void SelectionBarState::openMenuFor(const QString& trackId) {
  if (!trackId.isEmpty() && !selection_.contains(trackId)) selection_.toggle(trackId);
  menuSelectsNone_ = allSelected_;
  emit menuChanged();
}

void SelectionBarState::menuToggleAll() {
  if (menuSelectsNone_) {
    selection_.clear();
    return;
  }
  QStringList ids;
  for (const TrackPtr& song : selectable()) ids.append(song->id);
  selection_.selectAll(ids);
}

}  // namespace pylo
