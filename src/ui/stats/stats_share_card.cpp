#include "ui/stats/stats_share_card.h"

#include <QQuickItem>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QVariantMap line(const QString& label, const QString& value) { return {{u"label"_s, label}, {u"value"_s, value}}; }

}  // namespace

StatsCardFacts statsCardFactsOf(const ListeningStats& stats) {
  StatsCardFacts facts;
  facts.listenedMs = stats.listenedMs;
  facts.topArtist = stats.topArtist;
  if (!stats.topTracks.isEmpty()) facts.topSong = stats.topTracks.first().title;
  facts.sessions = stats.sessionCount;
  facts.currentStreak = stats.currentStreak;
  facts.filtered = stats.filtered;
  facts.bySource = stats.bySource;
  return facts;
}

QStringList cardBadges(const OrderedMap<qint64>& bySource, const QStringList& chosen) {
  QStringList badges;
  for (const QString& key : bySource.keys()) {
    if (badges.size() == kCardBadges) break;
    if (bySource.at(key) > 0 && chosen.contains(key)) badges.append(key);
  }
  return badges;
}

StatsShareCardState::StatsShareCardState(StatsCardInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  word();
  icons_ = !inputs_.icons || inputs_.icons();
  badges_ = cardBadges(inputs_.facts.bySource, inputs_.chosenSources ? inputs_.chosenSources() : QStringList());
}

QString StatsShareCardState::shareLabel() const {
  return exporting_ ? L::of().stExporting() : L::of().commonShare();
}

QString StatsShareCardState::shareText() const { return inputs_.periodTitle + u" \u2014 Pylo"_s; }

void StatsShareCardState::toggleIcons() {
  if (inputs_.setIcons) inputs_.setIcons(!icons_);
  settingsChanged();
}

void StatsShareCardState::settingsChanged() {
  const bool icons = !inputs_.icons || inputs_.icons();
  const QStringList badges =
      cardBadges(inputs_.facts.bySource, inputs_.chosenSources ? inputs_.chosenSources() : QStringList());
  if (icons == icons_ && badges == badges_) return;
  icons_ = icons;
  badges_ = badges;
  emit iconsChanged();
}

void StatsShareCardState::share(QQuickItem* card) {
  if (exporting_ || closed_) return;
  runShare(card);
}

QCoro::Task<> StatsShareCardState::runShare(QPointer<QQuickItem> card) {
  setExporting(true);
  QPointer<StatsShareCardState> alive(this);
  const Expected<void, Failure> done =
      inputs_.exportCard ? co_await inputs_.exportCard(card, shareText()) : Expected<void, Failure>();
  if (!alive || closed_) co_return;
  if (!done && inputs_.failed)
    inputs_.failed(done.error(), [alive, card] {
      if (alive) alive->share(card);
    });
  setExporting(false);
}

void StatsShareCardState::setExporting(bool on) {
  if (exporting_ == on) return;
  exporting_ = on;
  emit exportingChanged();
}

void StatsShareCardState::catalogueReplaced() {
  word();
  emit exportingChanged();
}

void StatsShareCardState::word() {
  const L& l = L::of();
  const StatsCardFacts& facts = inputs_.facts;
  titleLine_ = facts.filtered ? inputs_.periodTitle + u" \u00B7 "_s + l.libFiltered() : inputs_.periodTitle;
  time_ = listenTimeShort(ScreenFormatWords::of(l), facts.listenedMs);
  timeSub_ = l.stOfMusic();
  rows_.clear();
  if (facts.topArtist) rows_.append(line(l.stTopArtist(), *facts.topArtist));
  if (facts.topSong) rows_.append(line(l.stTopSong(), *facts.topSong));
  rows_.append(line(l.stSessions(), QString::number(facts.sessions)));
  rows_.append(line(l.stStreak(), l.countDays(facts.currentStreak)));
  emit textsChanged();
}

}  // namespace pylo
