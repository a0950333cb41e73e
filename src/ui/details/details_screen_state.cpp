#include "ui/details/details_screen_state.h"

#include <QFileInfo>
#include <chrono>

#include "core/async/workers.h"
#include "core/theme/pylo_type.h"
#include "data/tools/audio_facts.h"
#include "l10n/messages.h"
#include "ui/rows/source_badge.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

constexpr auto factsDeadline = 15s;

}  // namespace

DetailsScreenState::DetailsScreenState(DetailsInputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {}

void DetailsScreenState::setTrackId(const QString& id) {
  if (id == trackId_) return;
  trackId_ = id;
  const int generation = ++generation_;
  track_ = inputs_.trackFor && !id.isEmpty() ? inputs_.trackFor(id) : nullptr;
  facts_ = {};
  loaded_ = false;
  canShare_ = track_ && inputs_.actionsFor && inputs_.actionsFor(*track_).contains(TrackAction::share);
  rebuild();
  emit trackChanged();
  if (track_) {
    QCoro::Task<> loading = loadFacts(this, track_, generation);
  } else {
    finishLoad(generation);
  }
}

QCoro::Task<> DetailsScreenState::loadFacts(QPointer<DetailsScreenState> self, TrackPtr track, int generation) {
  auto pathOf = self->inputs_.pathOf;
  const std::optional<QString> path = pathOf ? co_await pathOf(track) : std::nullopt;
  if (!self || !self->current(generation)) co_return;
  if (!path) {
    self->finishLoad(generation);
    co_return;
  }
  self->facts_.path = *path;
  const QFileInfo file(*path);
  if (!file.isFile()) {
    self->finishLoad(generation);
    co_return;
  }
  self->facts_.bytes = file.size();
  auto read = co_await runWorker([path = *path] { return readAudioFacts(path); }, u"song-details"_s,
                                 {.deadline = factsDeadline});
  if (!self || !self->current(generation)) co_return;
  if (read) {
    self->facts_.kbps = read->kbps;
    self->facts_.sampleRate = read->sampleRate;
  }
  self->finishLoad(generation);
}

void DetailsScreenState::finishLoad(int generation) {
  if (!current(generation)) return;
  loaded_ = true;
  rebuild();
}

void DetailsScreenState::rebuild() {
  marks_ = {};
  cards_.clear();
  if (track_) {
    const QString& id = track_->id;
    if (inputs_.tagsOf) marks_.tags = inputs_.tagsOf(id);
    if (inputs_.starsFor) marks_.stars = inputs_.starsFor(id);
    if (inputs_.liked) marks_.liked = inputs_.liked(*track_);
    if (inputs_.noteFor) marks_.note = inputs_.noteFor(id);
    plays_ = {};
    if (inputs_.playsOf) plays_.plays = inputs_.playsOf(id);
    if (inputs_.heardOf) plays_.heard = inputs_.heardOf(id);
    const UiLocale locale = inputs_.locale ? inputs_.locale() : UiLocale{u"en"_s, {}, {}};
    cards_ = detailsCards(L::of(), {*track_, marks_, plays_, facts_, loaded_, locale});
  }
  emit detailsChanged();
}

void DetailsScreenState::catalogueReplaced() { rebuild(); }

QString DetailsScreenState::title() const { return track_ ? track_->title : QString(); }

QString DetailsScreenState::artist() const { return track_ ? track_->displayArtist() : QString(); }

QString DetailsScreenState::coverPath() const { return track_ ? track_->artPath.value_or(QString()) : QString(); }

QString DetailsScreenState::coverUrl() const { return track_ ? track_->artUrl.value_or(QString()) : QString(); }

QColor DetailsScreenState::gradientStart() const {
  return track_ ? QColor::fromRgba(track_->gradient().first) : QColor();
}

QColor DetailsScreenState::gradientEnd() const {
  return track_ ? QColor::fromRgba(track_->gradient().second) : QColor();
}

QString DetailsScreenState::badgeKey() const { return track_ ? SourceBadge::keyFor(*track_) : QString(); }

bool DetailsScreenState::badgeShown() const { return track_ && SourceBadge::draws(badgeKey()); }

QVariantList DetailsScreenState::cardList() const {
  const L& words = L::of();
  QVariantList cards;
  for (const DetailsCard& card : cards_) {
    QVariantList rows;
    for (const DetailsRow& row : card.rows)
      rows.append(QVariantMap{{u"labelKey"_s, row.labelKey},
                              {u"label"_s, words.textOf(row.labelKey)},
                              {u"value"_s, row.value},
                              {u"highlight"_s, row.highlight}});
    cards.append(QVariantMap{{u"titleKey"_s, card.titleKey}, {u"title"_s, words.textOf(card.titleKey)},
                             {u"rows"_s, rows}});
  }
  return cards;
}

QList<DetailsRow> DetailsScreenState::rowsOf(const QString& titleKey) const {
  for (const DetailsCard& card : cards_)
    if (card.titleKey == titleKey) return card.rows;
  return {};
}

QVariantMap DetailsScreenState::labelLayout(int card, double screenWidth, double textScale, bool rightToLeft) const {
  QList<double> widest;
  if (card >= 0 && card < cards_.size()) {
    const L& words = L::of();
    const PyloTextContext context{textScale, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight};
    PyloTextStyle style;
    style.size = DetailsRules::labelSize;
    for (const DetailsRow& row : cards_[card].rows)
      widest.append(PyloType::widestWord(context, words.textOf(row.labelKey), style));
  }
  const CardLabelLayout layout = DetailsRules::labelLayout(widest, screenWidth);
  return {{u"stacked"_s, layout.stacked}, {u"labelWidth"_s, layout.labelWidth}};
}

void DetailsScreenState::copyPath() {
  if (!facts_.path) return;
  if (inputs_.copyText) inputs_.copyText(*facts_.path);
  if (inputs_.toast) inputs_.toast(L::of().toastPathCopied());
}

}  // namespace pylo
