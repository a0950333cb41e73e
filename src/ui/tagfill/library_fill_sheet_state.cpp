#include "ui/tagfill/library_fill_sheet_state.h"

#include "data/media/media_ops.h"
#include "l10n/messages.h"
#include "state/tagfill/tag_fill_controller.h"
#include "ui/tagfill/tag_fill_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

LibraryFillSheetState::LibraryFillSheetState(TagFillController& fill, TrackList songs, QObject* parent)
    : QObject(parent), fill_(&fill), includeComposer_(fill.composerOn()) {
  for (const TrackPtr& song : songs) {
    if (MediaOps::canEditTags(*song)) songs_ << song;
  }
  connect(&fill, &TagFillController::changed, this, &LibraryFillSheetState::changed);
}

void LibraryFillSheetState::shown() {
  if (fill_) fill_->clearProgress();
  fresh_ = false;
  emit changed();
}

void LibraryFillSheetState::toggleComposer() {
  includeComposer_ = !includeComposer_;
  emit changed();
}

void LibraryFillSheetState::toggleOnlyEmpty() {
  onlyEmpty_ = !onlyEmpty_;
  emit changed();
}

void LibraryFillSheetState::start() {
  if (fill_ && !songs_.isEmpty()) fill_->fillAll(songs_, onlyEmpty_, includeComposer_);
}

void LibraryFillSheetState::stop() {
  if (fill_) fill_->cancel();
}

QString LibraryFillSheetState::view() const {
  if (!fill_) return u"setup"_s;
  const TagFillProgress& p = fill_->progress();
  if (p.running) return u"running"_s;
  if (p.total < 1 || fresh_) return u"setup"_s;
  return u"summary"_s;
}

QString LibraryFillSheetState::heading() const { return L::of().menuFillMissing(); }

QString LibraryFillSheetState::intro() const {
  return songs_.isEmpty() ? L::of().tfNoEditable() : L::of().tfLooksUp(songs_.size());
}

// Where the host could listen but the service has no key, the note says how to turn it on.
QString LibraryFillSheetState::soundNote() const {
  if (songs_.isEmpty() || !fill_) return {};
  if (fill_->canIdentifyBySound()) return L::of().tfBySoundNote();
  return fill_->soundNeedsKey() ? L::of().tfSoundNeedsKey() : QString();
}

QString LibraryFillSheetState::takes() const {
  if (songs_.isEmpty() || !fill_) return {};
  const L& l = L::of();
  return l.tfTakesAtLeast(estimateWords(l, fill_->estimate(songs_, includeComposer_)));
}

QString LibraryFillSheetState::composerLabel() const { return L::of().tfIncludeComposer(); }
QString LibraryFillSheetState::composerNote() const { return L::of().tagAboutSlower(); }
QString LibraryFillSheetState::onlyEmptyLabel() const { return L::of().tfOnlyEmpty(); }
QString LibraryFillSheetState::onlyEmptyNote() const {
  return onlyEmpty_ ? L::of().tfNothingChanged() : L::of().tfMayReplace();
}
QString LibraryFillSheetState::startLabel() const { return L::of().tfStart(); }

QString LibraryFillSheetState::progressLine() const {
  if (!fill_) return {};
  const TagFillProgress& p = fill_->progress();
  const L& l = L::of();
  return l.tfProgressLine(p.done, p.total, estimateWords(l, p.remaining));
}

double LibraryFillSheetState::fraction() const {
  if (!fill_ || fill_->progress().total <= 0) return 0;
  return double(fill_->progress().done) / fill_->progress().total;
}

QString LibraryFillSheetState::currentTitle() const {
  return fill_ ? fill_->progress().current.value_or(QString()) : QString();
}

QString LibraryFillSheetState::countsLine() const {
  if (!fill_) return {};
  const TagFillProgress& p = fill_->progress();
  return L::of().tfCountsLine(p.written, p.unchanged, p.skipped, p.notFound);
}

QString LibraryFillSheetState::keepListening() const { return L::of().sessKeepListening(); }
QString LibraryFillSheetState::stopLabel() const { return L::of().tfStop(); }

QString LibraryFillSheetState::summaryHeading() const {
  if (!fill_) return {};
  return L::of().tfUpdatedOf(fill_->progress().written, fill_->progress().done);
}

QString LibraryFillSheetState::summaryNotes() const {
  if (!fill_) return {};
  const TagFillProgress& p = fill_->progress();
  const L& l = L::of();
  QStringList notes;
  if (p.bySound > 0) notes << l.tfNoteBySound(p.bySound);
  if (p.unchanged > 0) notes << l.tfNoteAlreadyRight(p.unchanged);
  if (p.skipped > 0) notes << l.tfNoteUnticked(p.skipped);
  if (p.notFound > 0) notes << l.tfNoteNoMatch(p.notFound);
  if (p.failed > 0) notes << l.tfNoteFailed(p.failed);
  if (notes.isEmpty()) return {};
  const QString joined = notes.join(u" · "_s);
  return joined.endsWith(u'.') ? joined : joined + u'.';
}

QString LibraryFillSheetState::doneLabel() const { return L::of().tfDone(); }

}  // namespace pylo
