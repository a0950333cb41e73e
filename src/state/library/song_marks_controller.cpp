#include "state/library/song_marks_controller.h"

namespace pylo {

SongMarksStore::SongMarksStore(Preferences& preferences)
    : MarkMapStore<SongMark>(preferences, QStringLiteral("songMarks")) {}

SongMarksController::SongMarksController(SongMarksStore& store, QObject* parent)
    : QObject(parent), store_(store), marks_(store.load()) {}

SongMark SongMarksController::markFor(const QString& id) const {
  const SongMark* mark = marks_.find(id);
  return mark ? *mark : SongMark{};
}

QStringList SongMarksController::neverPlayIds() const {
  QStringList ids;
  for (const QString& id : marks_.keys()) {
    if (marks_.at(id).neverPlay) ids.append(id);
  }
  return ids;
}

void SongMarksController::setStars(const QString& id, int stars) {
  const int n = clampStars(stars);
  update(id, [n](SongMark& mark) {
    if (mark.stars == n) {
      mark.stars.reset();
    } else {
      mark.stars = n;
    }
  });
}

void SongMarksController::clearStars(const QString& id) {
  update(id, [](SongMark& mark) { mark.stars.reset(); });
}

void SongMarksController::setNote(const QString& id, const QString& note) {
  const QString trimmed = note.trimmed();
  update(id, [&trimmed](SongMark& mark) { mark.note = trimmed; });
}

void SongMarksController::setNeverPlay(const QString& id, bool value) {
  update(id, [value](SongMark& mark) { mark.neverPlay = value; });
}

void SongMarksController::update(const QString& id, const std::function<void(SongMark&)>& change) {
  SongMark mark = markFor(id);
  change(mark);
  if (!mark.isEmpty()) {
    marks_.set(id, mark);
  } else if (!marks_.remove(id)) {
    return;
  }
  store_.save(marks_);
  emit changed();
}

}  // namespace pylo
