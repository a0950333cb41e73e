#include "ui/tagfill/tags_screen_state.h"

#include <QVariantMap>

#include "l10n/messages.h"
#include "state/library/tags_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

TagsScreenState::TagsScreenState(TagsController& tags, TagsScreenPorts ports, QObject* parent)
    : QObject(parent), tags_(&tags), ports_(std::move(ports)) {
  connect(&tags, &TagsController::changed, this, &TagsScreenState::changed);
}

QVariantList TagsScreenState::rows() const {
  QVariantList rows;
  if (!tags_) return rows;
  const L& l = L::of();
  for (const QString& label : tags_->customTags()) {
    const int uses = tags_->usageCount(label);
    rows << QVariantMap{{u"label"_s, label},
                        {u"uses"_s, uses > 0 ? l.tgUsedBy(uses) : l.tgNotUsed()},
                        {u"deleteName"_s, l.commonDelete() + u": "_s + label}};
  }
  return rows;
}

void TagsScreenState::remove(const QString& label) {
  if (!tags_) return;
  QCoro::Task<> deleting = startDelete(label, tags_->usageCount(label));
}

QCoro::Task<> TagsScreenState::startDelete(QString label, int uses) {
  const QPointer<TagsScreenState> alive(this);
  const TagsScreenPorts ports = ports_;
  if (!ports.ask) co_return;
  const L& l = L::of();
  const QString quoted = u"\u201C"_s + label + u"\u201D"_s;
  if (!co_await ports.ask(l.cmnDeleteWhat(quoted), l.tgRemoveFromLibrary(), l.obContinue(), false)) co_return;
  if (uses > 0) {
    if (!alive) co_return;
    if (!co_await ports.ask(l.tgTagInUse(), l.tgInUseBody(uses, label), l.tgDeleteAnyway(), true)) co_return;
  }
  if (!alive || !tags_) co_return;
  tags_->deleteCustomTag(label);
  if (ports.clearTagFilter) ports.clearTagFilter(label);
}

void TagsScreenState::goToSongs() {
  if (ports_.goToSongs) ports_.goToSongs();
}

}  // namespace pylo
