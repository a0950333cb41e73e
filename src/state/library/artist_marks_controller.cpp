#include "state/library/artist_marks_controller.h"

#include <algorithm>

namespace pylo {

ArtistMarksStore::ArtistMarksStore(Preferences& preferences)
    : MarkMapStore<ArtistMark>(preferences, QStringLiteral("artistMarks")) {}

ArtistMarksController::ArtistMarksController(ArtistMarksStore& store, QObject* parent)
    : QObject(parent), store_(store), marks_(store.load()) {}

ArtistMark ArtistMarksController::markFor(const QString& name) const {
  const ArtistMark* mark = marks_.find(name.trimmed());
  return mark ? *mark : ArtistMark{};
}

bool ArtistMarksController::isLiked(const QString& name) const { return markFor(name).liked; }

std::optional<int> ArtistMarksController::starsFor(const QString& name) const { return markFor(name).stars; }

QStringList ArtistMarksController::likedNewestFirst() const {
  QStringList names;
  for (const QString& name : marks_.keys()) {
    if (marks_.at(name).liked) names.append(name);
  }
  std::reverse(names.begin(), names.end());
  return names;
}

void ArtistMarksController::toggleLike(const QString& name) {
  const QString key = name.trimmed();
  if (key.isEmpty()) return;
  const ArtistMark before = markFor(key);
  const bool like = !before.liked;
  // A new like goes last, so that it lists first; the artist's rating stays.
  if (like) marks_.remove(key);
  update(key, [&before, like](ArtistMark& mark) {
    mark = before;
    mark.liked = like;
  });
}

void ArtistMarksController::setStars(const QString& name, int stars) {
  const int n = clampStars(stars);
  update(name, [n](ArtistMark& mark) {
    if (mark.stars == n) {
      mark.stars.reset();
    } else {
      mark.stars = n;
    }
  });
}

void ArtistMarksController::clearStars(const QString& name) {
  update(name, [](ArtistMark& mark) { mark.stars.reset(); });
}

void ArtistMarksController::update(const QString& name, const std::function<void(ArtistMark&)>& change) {
  const QString key = name.trimmed();
  if (key.isEmpty()) return;
  ArtistMark mark = markFor(key);
  change(mark);
  if (mark.isEmpty()) {
    marks_.remove(key);
  } else {
    marks_.set(key, mark);
  }
  // Saved and told even when nothing changed.
  store_.save(marks_);
  emit changed();
}

}  // namespace pylo
