#include "ui/history/history_screen_state.h"

#include "l10n/messages.h"

namespace pylo {

HistoryScreenState::HistoryScreenState(HistoryInputs inputs, std::optional<QString> day, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)), pageDay_(std::move(day)) {
  connect(&rows_, &HistoryListModel::completeChanged, this, &HistoryScreenState::listChanged);
  filter_ = historyFilter(pageDay_, allDays_, typed_);
  rebuild();
}

const ListenLogData& HistoryScreenState::log() const {
  static const ListenLogData none;
  return inputs_.log ? inputs_.log() : none;
}

UiLocale HistoryScreenState::locale() const {
  return inputs_.locale ? inputs_.locale() : UiLocale{QStringLiteral("en"), {}, {}};
}

QDate HistoryScreenState::today() const { return inputs_.today ? inputs_.today() : QDate::currentDate(); }

QString HistoryScreenState::title() const {
  return filter_.day ? historyDayTitle(*filter_.day, today(), locale()) : L::of().cmnHistory();
}

void HistoryScreenState::setQuery(const QString& typed) {
  if (typed == typed_) return;
  typed_ = typed;
  emit queryChanged();
  const HistoryFilter next = historyFilter(pageDay_, allDays_, typed_);
  if (next == filter_) return;
  filter_ = next;
  rebuild();
}

QString HistoryScreenState::emptyTitle() const {
  return filter_.query.isEmpty() ? L::of().hsNothingLogged() : L::of().hsNothingMatches(filter_.query);
}

QString HistoryScreenState::emptyBody() const {
  return filter_.query.isEmpty() ? L::of().hsPlaySomething() : QString();
}

QString HistoryScreenState::emptyActionLabel() const {
  if (!filter_.query.isEmpty()) return {};
  const bool songs = inputs_.libraryHasSongs && inputs_.libraryHasSongs();
  return songs ? L::of().cmnPlaySomething() : L::of().libChooseFolders();
}

QString HistoryScreenState::footer() const { return historyFooter(log()); }

void HistoryScreenState::showAllDays() {
  if (allDays_) return;
  allDays_ = true;
  const bool wasFiltered = dayFiltered();
  filter_ = historyFilter(pageDay_, allDays_, typed_);
  if (wasFiltered) emit titleChanged();
  rebuild();
}

void HistoryScreenState::playRow(int row) {
  if (row < 0 || row >= rows_.count()) return;
  const TrackPtr& track = rows_.rows().at(row).track;
  if (track && inputs_.play) inputs_.play(track);
}

void HistoryScreenState::runEmptyAction() {
  if (!filter_.query.isEmpty()) return;
  if (inputs_.libraryHasSongs && inputs_.libraryHasSongs()) {
    if (inputs_.shuffleLibrary) inputs_.shuffleLibrary();
  } else if (inputs_.chooseFolders) {
    inputs_.chooseFolders();
  }
}

void HistoryScreenState::refresh() { rebuild(); }

void HistoryScreenState::catalogueReplaced() {
  emit titleChanged();
  rebuild();
}

void HistoryScreenState::rebuild() {
  rows_.rebuild(HistoryCursor(log().plays, filter_, inputs_.trackFor), {today(), locale()});
  emit listChanged();
}

}  // namespace pylo
