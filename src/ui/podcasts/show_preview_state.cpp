#include "ui/podcasts/show_preview_state.h"

#include <QDateTime>

#include "data/podcasts/feed_parser.h"
#include "state/podcasts/podcasts_controller.h"
#include "ui/podcasts/episode_sheet_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

ShowPreviewState::ShowPreviewState(PodcastsController& podcasts, ShowResult result, ShowPreviewInputs inputs,
                                   QObject* parent)
    : QObject(parent), podcasts_(&podcasts), result_(std::move(result)), inputs_(std::move(inputs)) {
  connect(&podcasts, &PodcastsController::changed, this, &ShowPreviewState::changed);
  [](ShowPreviewState* self, std::shared_ptr<bool> alive, PodcastsController* podcasts, QString feed) -> QCoro::Task<> {
    const std::optional<ParsedFeed> parsed = co_await podcasts->preview(feed);
    if (!*alive) co_return;
    if (parsed) self->episodes_ = parsed->episodes.mid(0, kShown);
    self->loading_ = false;
    emit self->changed();
  }(this, alive_, podcasts_, result_.feedUrl);
}

ShowPreviewState::~ShowPreviewState() { *alive_ = false; }

QString ShowPreviewState::description() const { return htmlToText(result_.description); }
bool ShowPreviewState::following() const { return podcasts_->isSubscribed(result_.feedUrl); }

QVariantList ShowPreviewState::episodes() const {
  const UiLocale locale = inputs_.locale ? inputs_.locale() : UiLocale{u"en"_s, {}, {}};
  const QDateTime now = QDateTime::currentDateTime();
  QVariantList rows;
  for (const Episode& e : episodes_) {
    rows << QVariantMap{{u"title"_s, e.title}, {u"detail"_s, episodeFacts(*podcasts_, e, locale, now, false)}};
  }
  return rows;
}

void ShowPreviewState::followOrOpen() {
  if (const auto sub = podcasts_->subFor(result_.feedUrl)) {
    if (inputs_.openShow) inputs_.openShow(sub->show.feed);
    return;
  }
  QCoro::Task<> following = podcasts_->subscribeTo(result_);
}

void ShowPreviewState::play(int index) {
  if (index < 0 || index >= episodes_.size()) return;
  const Track track = podcasts_->trackForPreview(episodes_[index], result_.artwork, result_.title);
  if (inputs_.play) inputs_.play({std::make_shared<const Track>(track)}, 0);
  if (inputs_.openNow) inputs_.openNow();
}

}  // namespace pylo
