#include "ui/menus/song_menu_sheet_state.h"

#include "core/theme/pylo_type.h"
#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/library/pins_controller.h"
#include "state/library/song_marks_controller.h"

namespace pylo {

namespace {

const SheetRow* rowOf(const SheetRows& rows, const QString& action) {
  for (const SheetRow& row : rows)
    if (!row.divider && row.action == action) return &row;
  return nullptr;
}

// Closes as the row says, then starts its action, so that what the action opens stands
// above no sheet that is about to go.
void follow(const SheetRow row, const SongSheetHooks hooks) {
  if (row.after == SheetRow::After::close && hooks.close) hooks.close();
  if (row.after == SheetRow::After::closeAll && hooks.closeAll) hooks.closeAll();
  if (hooks.run) hooks.run(row.action);
}

}  // namespace

SongHeader SongHeader::of(const Track& track) {
  return {track.title, track.artPath.value_or(QString()), track.artUrl.value_or(QString()),
          QColor::fromRgba(track.gradient().first), QColor::fromRgba(track.gradient().second)};
}

SongMenuSheetState::SongMenuSheetState(TrackMenuFacts facts, TrackMenuOptions options, SongHeader header, SongSheetLive live,
                                       SongSheetHooks hooks, QObject* parent)
    : QObject(parent),
      facts_(std::move(facts)),
      layout_(songMenuLayout(facts_, options)),
      header_(std::move(header)),
      live_(std::move(live)),
      hooks_(std::move(hooks)) {
  if (live_.marks && layout_.rating)
    connect(live_.marks, &SongMarksController::changed, this, [this] {
      readMarks();
      emit marksChanged();
    });
  for (FavoritesController* likes : live_.likes)
    connect(likes, &FavoritesController::changed, this, [this] {
      const bool now = live_.liked && live_.liked();
      if (now == facts_.liked) return;
      facts_.liked = now;
      emit likedChanged();
    });
}

void SongMenuSheetState::readMarks() {
  facts_.stars = live_.marks->starsFor(facts_.trackId);
  facts_.neverPlay = live_.marks->isNeverPlay(facts_.trackId);
}

QString SongMenuSheetState::likeLabel() const { return facts_.liked ? L::of().awUnlike() : L::of().npLike(); }

bool SongMenuSheetState::quickRowInOne(qreal width, qreal textScale) const {
  return quickRowFits(quickLabelWidths(PyloTextContext{textScale}, labelsOf(layout_.quick)), width);
}

void SongMenuSheetState::toggleLike() {
  if (live_.toggleLike) live_.toggleLike();
}

void SongMenuSheetState::setStars(int halfStars) {
  if (live_.marks && layout_.rating) live_.marks->setStars(facts_.trackId, halfStars);
}

void SongMenuSheetState::clearStars() {
  if (live_.marks && layout_.rating) live_.marks->clearStars(facts_.trackId);
}

void SongMenuSheetState::choose(const QString& action) {
  const SheetRow* row = rowOf(layout_.quick, action);
  if (!row) row = rowOf(layout_.options, action);
  if (!row) row = rowOf(layout_.remove, action);
  if (!row) return;
  if (row->action == QLatin1String(MenuActions::editSong)) {
    if (hooks_.openEditSheet) hooks_.openEditSheet();
    return;
  }
  if (row->action == QLatin1String(MenuActions::share)) sharing_ = true;
  follow(*row, hooks_);
}

void SongMenuSheetState::shareFinished(bool done) {
  if (!sharing_) return;
  sharing_ = false;
  if (done && hooks_.closeAll) hooks_.closeAll();
}

EditSongSheetState::EditSongSheetState(TrackMenuFacts facts, SongHeader header, SongSheetLive live, SongSheetHooks hooks,
                                       QObject* parent)
    : QObject(parent),
      facts_(std::move(facts)),
      header_(std::move(header)),
      live_(std::move(live)),
      hooks_(std::move(hooks)),
      rows_(editSongRows(facts_)) {
  if (live_.marks) connect(live_.marks, &SongMarksController::changed, this, &EditSongSheetState::rebuild);
  if (live_.pins) connect(live_.pins, &PinsController::changed, this, &EditSongSheetState::rebuild);
}

void EditSongSheetState::rebuild() {
  if (live_.marks && facts_.allows(TrackAction::songRecord)) {
    const SongMark mark = live_.marks->markFor(facts_.trackId);
    facts_.neverPlay = mark.neverPlay;
    facts_.hasNote = !mark.note.isEmpty();
  }
  if (live_.pins) facts_.pinned = live_.pins->isPinned(PinKind::song, facts_.trackId);
  SheetRows rows = editSongRows(facts_);
  if (rows == rows_) return;
  rows_ = std::move(rows);
  emit rowsChanged();
}

void EditSongSheetState::choose(const QString& action) {
  const SheetRow* row = rowOf(rows_, action);
  if (!row) return;
  if (row->action == QLatin1String(MenuActions::pin)) {
    // The sheet's pin row toggles quietly: its label tells the new state.
    if (live_.pins) live_.pins->toggle(PinKind::song, facts_.trackId);
    return;
  }
  follow(*row, hooks_);
}

}  // namespace pylo
