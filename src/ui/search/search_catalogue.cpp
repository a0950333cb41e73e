#include "ui/search/search_catalogue.h"

#include <QPointer>

#include "core/util/timer_source.h"
#include "l10n/messages.h"
#include "ui/discover/catalogue_rows.h"

namespace pylo {

using namespace Qt::StringLiterals;

SearchCatalogue::SearchCatalogue(TimerSource& timers, Search search, Play play, QObject* parent)
    : QObject(parent), timers_(timers), search_(std::move(search)), play_(std::move(play)) {}

SearchCatalogue::~SearchCatalogue() = default;

QVariantList SearchCatalogue::kinds() const {
  const L& l = L::of();
  QVariantList kinds{QVariantMap{{u"kind"_s, u"all"_s}, {u"label"_s, l.seScopeAll()}, {u"selected"_s, kind_ == u"all"}}};
  if (!found_.isEmpty())
    kinds.append(QVariantMap{{u"kind"_s, u"songs"_s}, {u"label"_s, l.gsSongs()}, {u"selected"_s, kind_ == u"songs"}});
  return kinds;
}

void SearchCatalogue::queue(const QString& text) {
  // A build without the catalogue searches nothing there.
  if (!search_) return;
  pause_.reset();
  query_ = text.trimmed();
  if (query_.size() >= 2) {
    searching_ = true;
    pause_ = timers_.start(kPause, [this, text = query_] { QCoro::Task<> running = run(text); });
    emit changed();
    return;
  }
  if (found_.isEmpty() && !searching_) return;
  found_.clear();
  searching_ = false;
  rebuildRows();
}

QCoro::Task<> SearchCatalogue::run(QString text) {
  QPointer<SearchCatalogue> self(this);
  QList<DeezerTrack> found = co_await search_(text);
  if (!self || query_ != text) co_return;
  found_ = std::move(found);
  searching_ = false;
  if (found_.isEmpty()) kind_ = u"all"_s;
  rebuildRows();
}

void SearchCatalogue::resetKind() {
  if (kind_ == u"all") return;
  kind_ = u"all"_s;
  emit changed();
}

void SearchCatalogue::chooseKind(const QString& kind) {
  if (kind == kind_ || (kind != u"all" && kind != u"songs")) return;
  kind_ = kind;
  emit changed();
}

void SearchCatalogue::play(int index) {
  if (play_) play_(found_, index);
}

void SearchCatalogue::setCurrent(const QString& trackId) {
  if (trackId == current_) return;
  current_ = trackId;
  rebuildRows();
}

void SearchCatalogue::rebuildRows() {
  rows_ = catalogueTrackRows(found_, current_, false);
  emit changed();
}

}  // namespace pylo
