#include "ui/tagfill/edit_tags_sheet_state.h"

#include <QVariantMap>

#include "state/library/tags_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

EditTagsSheetState::EditTagsSheetState(TagsController& tags, TrackPtr track, QObject* parent)
    : QObject(parent), tags_(&tags), track_(std::move(track)) {
  connect(&tags, &TagsController::changed, this, &EditTagsSheetState::changed);
}

QVariantList EditTagsSheetState::chips() const {
  QVariantList out;
  if (!tags_) return out;
  const QStringList mine = tags_->tagsOf(track_->id);
  for (const QString& label : tags_->allTags()) {
    out << QVariantMap{{u"label"_s, label}, {u"selected"_s, mine.contains(label)}};
  }
  return out;
}

void EditTagsSheetState::toggle(const QString& label) {
  if (tags_) tags_->toggleTag(track_->id, label);
}

void EditTagsSheetState::add(const QString& text) {
  if (tags_ && !text.trimmed().isEmpty()) tags_->addCustomTag(track_->id, text);
}

}  // namespace pylo
