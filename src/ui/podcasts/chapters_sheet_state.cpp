#include "ui/podcasts/chapters_sheet_state.h"

#include "core/text/formatting.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

ChaptersSheetState::ChaptersSheetState(PodcastsController& podcasts, QString reference, ChaptersSheetInputs inputs,
                                       QObject* parent)
    : QObject(parent), podcasts_(&podcasts), reference_(std::move(reference)), inputs_(std::move(inputs)) {
  openedAt_ = inputs_.positionMs ? inputs_.positionMs() : 0;
  connect(&podcasts, &PodcastsController::changed, this, &ChaptersSheetState::changed);
  QCoro::Task<> loading = podcasts.ensureChapters(reference_);
}

QVariantList ChaptersSheetState::chapters() const {
  if (podcasts_->chaptersRef() != reference_) return {};
  const QList<Chapter>& list = podcasts_->chapters();
  const std::optional<Chapter> current = chapterAt(list, openedAt_);
  QVariantList rows;
  for (const Chapter& c : list) {
    rows << QVariantMap{{u"start"_s, c.startMs},
                        {u"time"_s, fmtMs(c.startMs)},
                        {u"title"_s, c.title},
                        {u"image"_s, c.image},
                        {u"current"_s, current && *current == c}};
  }
  return rows;
}

void ChaptersSheetState::pick(int index) {
  const QList<Chapter>& list = podcasts_->chapters();
  if (podcasts_->chaptersRef() != reference_ || index < 0 || index >= list.size() || !inputs_.seek) return;
  inputs_.seek(list[index].startMs);
}

}  // namespace pylo
