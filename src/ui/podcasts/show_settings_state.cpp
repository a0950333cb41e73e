#include "ui/podcasts/show_settings_state.h"

#include <QFileInfo>

#include "l10n/messages.h"
#include "state/podcasts/podcasts_controller.h"
#include "ui/speed/speed_sheet_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kKeepCounts[] = {0, 1, 3, 5, 10};
constexpr double kSpeeds[] = {0.0, 1.0, 1.25, 1.5, 2.0};

QVariantMap chip(const QVariant& value, const QString& label, bool selected) {
  return {{u"value"_s, value}, {u"label"_s, label}, {u"selected"_s, selected}};
}

}  // namespace

std::optional<QUrl> outsideLinkOf(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != u"http"_s && scheme != u"https"_s) return std::nullopt;
  return url;
}

ShowSettingsState::ShowSettingsState(PodcastsController& podcasts, Subscription opened, ShowSettingsInputs inputs,
                                     QObject* parent)
    : QObject(parent), podcasts_(&podcasts), opened_(std::move(opened)), inputs_(std::move(inputs)) {
  connect(&podcasts, &PodcastsController::changed, this, &ShowSettingsState::changed);
}

Subscription ShowSettingsState::shown() const { return podcasts_->subFor(opened_.show.feed).value_or(opened_); }

QVariantList ShowSettingsState::keepChips() const {
  const int kept = shown().autoDownload;
  QVariantList chips;
  for (const int n : kKeepCounts) chips << chip(n, n == 0 ? L::of().pcOff() : QString::number(n), n == kept);
  return chips;
}

QVariantList ShowSettingsState::speedChips() const {
  const double speed = shown().speed;
  QVariantList chips;
  for (const double v : kSpeeds) chips << chip(v, v == 0.0 ? L::of().pcDefault() : fmtSpeed(v), qFuzzyCompare(v + 1, speed + 1));
  return chips;
}

QString ShowSettingsState::keepNote() const {
  const int n = shown().autoDownload;
  if (n <= 0) return L::of().pcNoAutoDownload();
  const bool wifi = inputs_.wifiOnly ? inputs_.wifiOnly() : true;
  return wifi ? L::of().pcKeepNewestWifi(n) : L::of().pcKeepNewestAnyNetwork(n);
}

void ShowSettingsState::update(const std::function<void(Subscription&)>& change) {
  Subscription sub = shown();
  change(sub);
  podcasts_->updateSub(sub);
}

void ShowSettingsState::toggleNotify() { update([](Subscription& s) { s.notify = !s.notify; }); }
void ShowSettingsState::toggleOldestFirst() { update([](Subscription& s) { s.oldestFirst = !s.oldestFirst; }); }
void ShowSettingsState::toggleDeleteAfterPlayed() {
  update([](Subscription& s) { s.deleteAfterPlayed = !s.deleteAfterPlayed; });
}
void ShowSettingsState::setKeep(int count) { update([count](Subscription& s) { s.autoDownload = count; }); }

void ShowSettingsState::setSpeed(double speed) {
  update([speed](Subscription& s) { s.speed = speed; });
  if (inputs_.reapplySpeed) inputs_.reapplySpeed();
}

bool ShowSettingsState::openShowPage() {
  const std::optional<QUrl> link = outsideLinkOf(shown().show.link);
  return link && inputs_.openOutside && inputs_.openOutside(*link);
}

QString ShowSettingsState::copyFeed() {
  if (inputs_.copyText) inputs_.copyText(shown().show.feed);
  return L::of().pcFeedCopied();
}

QString ShowSettingsState::unfollowTitle() const { return L::of().pcUnfollowWhat(shown().show.title); }

QString ShowSettingsState::unfollowBody() const {
  int kept = 0;
  for (const Episode& e : podcasts_->episodesOf(shown().show.feed)) {
    const QString file = podcasts_->stateFor(e.reference()).file;
    if (!file.isEmpty() && QFileInfo::exists(file)) ++kept;
  }
  return kept > 0 ? L::of().pcUnfollowKeeps(kept) : L::of().pcUnfollowPlain();
}

void ShowSettingsState::unfollow() {
  const QString feed = shown().show.feed;
  QCoro::Task<> leaving = podcasts_->unsubscribe(feed);
  if (inputs_.forgetPages) inputs_.forgetPages(feed);
}

}  // namespace pylo
