#include "ui/tagfill/tag_fill_sheet_state.h"

#include <QDebug>
#include <QVariantMap>

#include "domain/library/tag_text.h"
#include "l10n/messages.h"
#include "ui/tagfill/tag_fill_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int sureScore = 95;

QString shown(TagField field, const QString& value) {
  return field == TagField::language ? tagLanguageLabel(value) : value;
}

}  // namespace

TagFillSheetState::TagFillSheetState(TagFillController& fill, TrackPtr track, QObject* parent)
    : QObject(parent), fill_(&fill), track_(std::move(track)) {}

void TagFillSheetState::start() {
  if (started_) return;
  started_ = true;
  lookUp();
}

QCoro::Task<> TagFillSheetState::lookUp() {
  QPointer<TagFillSheetState> self(this);
  QPointer<TagFillController> fill = fill_;
  if (!fill) co_return;
  const TagFillReview review = co_await fill->review(track_, [self] {
    if (!self) return;
    self->listening_ = true;
    emit self->changed();
  });
  if (!self) co_return;
  const L& l = L::of();
  looking_ = false;
  if (review.plan) {
    plan_ = review.plan;
  } else if (review.found) {
    message_ = l.tfAlreadyRight();
  } else {
    message_ = listening_ ? l.tfNoMatchBySound() : l.tfNoMatch();
  }
  emit changed();
}

QString TagFillSheetState::phase() const {
  if (looking_) return u"searching"_s;
  return plan_ ? u"review"_s : u"message"_s;
}

QString TagFillSheetState::heading() const { return L::of().menuFillDetails(); }

QString TagFillSheetState::status() const {
  const L& l = L::of();
  if (listening_) return l.tfListening();
  return !fill_ || fill_->composerOn() ? l.tfLookingUpComposer() : l.tfLookingUp();
}

QString TagFillSheetState::matchLine() const {
  if (!plan_) return {};
  const L& l = L::of();
  const QString title = plan_->track->title;
  if (plan_->bySound) return l.tfMatchedBySound(title, plan_->score);
  if (plan_->score < sureScore) return l.tfLikelyMatch(title, plan_->score);
  return l.tfMatchedOnMb(title);
}

QVariantList TagFillSheetState::rows() const {
  QVariantList out;
  if (!plan_) return out;
  const L& l = L::of();
  for (const TagChange& change : plan_->changes) {
    const bool blank = change.current.trimmed().isEmpty();
    out << QVariantMap{{u"label"_s, tagFieldLabel(l, change.field)},
                       {u"verb"_s, blank ? l.tfWasEmpty() : l.tfReplaces()},
                       {u"wasEmpty"_s, blank},
                       {u"current"_s, shown(change.field, change.current)},
                       {u"suggested"_s, shown(change.field, change.suggested)},
                       {u"ticked"_s, change.accepted && change.supported},
                       {u"supported"_s, change.supported}};
  }
  return out;
}

QString TagFillSheetState::cannotStore() const {
  if (!plan_) return {};
  const L& l = L::of();
  QStringList fields;
  for (const TagChange& change : plan_->changes) {
    if (!change.supported) fields << tagFieldInSentence(l, change.field);
  }
  return fields.isEmpty() ? QString() : l.tfCannotStore(fields.join(u", "_s));
}

bool TagFillSheetState::canApply() const { return plan_ && !plan_->accepted().isEmpty(); }

QString TagFillSheetState::closeLabel() const { return L::of().commonClose(); }
QString TagFillSheetState::cancelLabel() const { return L::of().commonCancelAlt(); }
QString TagFillSheetState::applyLabel() const { return L::of().commonApply(); }
QString TagFillSheetState::reviewHeading() const { return L::of().tfReviewChanges(); }

void TagFillSheetState::toggle(int row) {
  if (!plan_ || row < 0 || row >= plan_->changes.size()) return;
  TagChange& change = plan_->changes[row];
  if (!change.supported) return;
  change.accepted = !change.accepted;
  emit changed();
}

void TagFillSheetState::apply() {
  if (canApply()) finish(plan_);
}

void TagFillSheetState::close() { finish(std::nullopt); }

void TagFillSheetState::finish(std::optional<TagFillPlan> plan) {
  if (done_) return;
  done_ = true;
  if (finished) finished(std::move(plan));
}

}  // namespace pylo
