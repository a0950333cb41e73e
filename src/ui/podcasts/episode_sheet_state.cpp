#include "ui/podcasts/episode_sheet_state.h"

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QVariantMap option(const QString& value, const QString& label, const QString& icon, const QString& detail = {}) {
  return {{u"value"_s, value}, {u"label"_s, label}, {u"icon"_s, icon}, {u"detail"_s, detail}, {u"divider"_s, false}};
}

QVariantMap divider() { return {{u"value"_s, QString()}, {u"divider"_s, true}}; }

}  // namespace

QString episodeShareText(const PodcastsController& podcasts, const Episode& episode) {
  QString link = episode.link;
  if (link.isEmpty()) {
    if (const auto sub = podcasts.subFor(episode.feed)) link = sub->show.link;
  }
  if (!link.isEmpty()) return episode.title + u'\n' + link;
  return episode.title + u" \u2014 "_s + podcasts.titleOf(episode.feed);
}

QString episodeFacts(const PodcastsController& podcasts, const Episode& episode, const UiLocale& locale,
                     const QDateTime& now, bool withShow) {
  QStringList parts;
  if (withShow) parts << podcasts.titleOf(episode.feed);
  parts << episodeDate(ScreenFormatWords::of(L::of()), locale, episode.published, now);
  parts << episodeLength(episode.durationMs);
  parts.removeAll(QString());
  return parts.join(u"  \u00B7  "_s);
}

EpisodeSheetState::EpisodeSheetState(PodcastsController& podcasts, QString reference, EpisodeSheetInputs inputs,
                                     QObject* parent)
    : QObject(parent), podcasts_(&podcasts), reference_(std::move(reference)), inputs_(std::move(inputs)) {
  connect(&podcasts, &PodcastsController::changed, this, &EpisodeSheetState::changed);
}

EpisodeSheetState::~EpisodeSheetState() { *alive_ = false; }

std::optional<Episode> EpisodeSheetState::episode() const { return podcasts_->episodeFor(reference_); }

TrackPtr EpisodeSheetState::track() const {
  const auto e = episode();
  return e ? std::make_shared<const Track>(podcasts_->trackFor(*e)) : nullptr;
}

QString EpisodeSheetState::title() const {
  const auto e = episode();
  return e ? e->title : QString();
}

QString EpisodeSheetState::facts() const {
  const auto e = episode();
  if (!e) return {};
  const UiLocale locale = inputs_.locale ? inputs_.locale() : UiLocale{u"en"_s, {}, {}};
  return episodeFacts(*podcasts_, *e, locale, inputs_.now ? inputs_.now() : QDateTime::currentDateTime(), true);
}

QString EpisodeSheetState::description() const {
  const auto e = episode();
  return e ? e->description : QString();
}

QVariantList EpisodeSheetState::options() const {
  const L& l = L::of();
  QVariantList rows{option(u"play"_s, l.pcPlay(), u"glyphs/play.svg"_s), option(u"playNext"_s, l.pcPlayNext(), u"glyphs/menu_play_next.svg"_s),
                    option(u"addToQueue"_s, l.pcAddToQueue(), u"glyphs/queue_music.svg"_s), divider()};
  if (podcasts_->downloadOf(reference_)) {
    rows << option(u"cancelDownload"_s, l.pcCancelDownload(), u"glyphs/close.svg"_s);
  } else if (podcasts_->isDownloaded(reference_)) {
    rows << option(u"removeDownload"_s, l.pcRemoveDownload(), u"glyphs/trash.svg"_s);
  } else if (const QString failure = podcasts_->downloadFailure(reference_); !failure.isEmpty()) {
    rows << option(u"download"_s, l.pcDownloadAgain(), u"glyphs/restore.svg"_s, failure);
  } else {
    rows << option(u"download"_s, l.pcDownload(), u"glyphs/download_circle.svg"_s, l.pcDownloadSub());
  }
  const bool played = podcasts_->isPlayed(reference_);
  rows << option(u"played"_s, played ? l.pcMarkUnplayed() : l.pcMarkPlayed(), played ? u"glyphs/restore.svg"_s : u"glyphs/check.svg"_s);
  rows << divider() << option(u"goToShow"_s, l.pcGoToShow(), u"glyphs/mic.svg"_s)
       << option(u"share"_s, l.pcShareEpisode(), u"glyphs/share.svg"_s);
  return rows;
}

bool EpisodeSheetState::choose(const QString& value) {
  const auto e = episode();
  if (!e) return true;
  const L& l = L::of();
  if (value == u"play"_s) {
    if (inputs_.play) inputs_.play({track()}, 0);
    if (inputs_.openNow) inputs_.openNow();
    return true;
  }
  if (value == u"playNext"_s || value == u"addToQueue"_s) {
    const bool next = value == u"playNext"_s;
    if (const auto& add = next ? inputs_.playNext : inputs_.addToQueue) add(track());
    if (inputs_.toast) inputs_.toast(next ? l.pcPlaysNext() : l.pcAddedToQueue());
    return true;
  }
  if (value == u"cancelDownload"_s) {
    podcasts_->cancelDownload(reference_);
    return false;
  }
  if (value == u"removeDownload"_s) {
    QCoro::Task<> removing = podcasts_->deleteDownload(reference_);
    return false;
  }
  if (value == u"download"_s) {
    [](PodcastsController* podcasts, Episode episode, std::function<void(const QString&)> toast) -> QCoro::Task<> {
      const QString reference = episode.reference();
      const bool done = co_await podcasts->download(std::move(episode));
      if (done || !toast) co_return;
      const QString failure = podcasts->downloadFailure(reference);
      if (!failure.isEmpty()) toast(L::of().pcDownloadFailed(failure));
    }(podcasts_, *e, inputs_.toast);
    return false;
  }
  if (value == u"played"_s) {
    podcasts_->setPlayed(reference_, !podcasts_->isPlayed(reference_));
    return false;
  }
  if (value == u"goToShow"_s) {
    if (inputs_.openShow) inputs_.openShow(e->feed);
    return true;
  }
  if (value == u"share"_s) {
    if (inputs_.share) inputs_.share(episodeShareText(*podcasts_, *e));
    return true;
  }
  return false;
}

}  // namespace pylo
