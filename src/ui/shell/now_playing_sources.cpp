#include "ui/shell/now_playing_sources.h"

#include <algorithm>

#include "ui/shell/root_shell_state.h"

namespace pylo {

void NowPlayingSources::add(NowPlayingSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.emplace_back(source);
}

void NowPlayingSources::remove(NowPlayingSource* source) {
  std::erase_if(sources_, [source](const QPointer<NowPlayingSource>& held) { return !held || held == source; });
}

NowPlayingSource* NowPlayingSources::showing() const {
  for (const QPointer<NowPlayingSource>& source : sources_)
    if (source && onScreen(*source)) return source;
  return nullptr;
}

bool NowPlayingSources::onScreen(const QQuickItem& card) {
  if (!laidOut(&card)) return false;
  if (const auto* source = qobject_cast<const NowPlayingSource*>(&card); source && !laidOut(source->cover()))
    return false;
  for (const QQuickItem* at = &card; at; at = at->parentItem())
    if (!at->isVisible() || at->opacity() == 0) return false;
  const QPointF centre = card.mapToScene(QPointF(card.width() / 2, card.height() / 2));
  for (const QQuickItem* at = card.parentItem(); at; at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable")) continue;
    if (at->width() <= 0 || at->height() <= 0) return true;  // a view not laid out counts as in view
    const QRectF view(at->mapToScene(QPointF(0, 0)), at->size());
    return centre.x() >= view.left() && centre.x() < view.right() && centre.y() >= view.top() &&
           centre.y() < view.bottom();
  }
  return true;
}

NowPlayingSource::NowPlayingSource(QQuickItem* parent) : QQuickItem(parent) {}

NowPlayingSource::~NowPlayingSource() { leave(); }

void NowPlayingSource::setCover(QQuickItem* cover) {
  if (cover == cover_) return;
  cover_ = cover;
  emit coverChanged();
}

bool laidOut(const QQuickItem* item) { return item && item->window() && item->width() > 0 && item->height() > 0; }

void NowPlayingSource::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange || change == ItemParentHasChanged) join();
}

void NowPlayingSource::join() {
  NowPlayingSources* registry = window() ? nowPlayingSourcesOf(this) : nullptr;
  if (registry == registry_) return;
  leave();
  registry_ = registry;
  if (registry_) registry_->add(this);
}

void NowPlayingSource::leave() {
  if (registry_) registry_->remove(this);
  registry_ = nullptr;
}

NowPlayingSources* nowPlayingSourcesOf(const QQuickItem* item) {
  for (const QQuickItem* at = item ? item->parentItem() : nullptr; at; at = at->parentItem())
    if (auto* shell = qobject_cast<const RootShellState*>(at)) return &const_cast<RootShellState*>(shell)->sources();
  return nullptr;
}

}  // namespace pylo
