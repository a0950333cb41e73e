#include "ui/lyrics/lyrics_menu_lookup.h"

#include "data/lyrics/lyrics_store.h"
#include "l10n/messages.h"

namespace pylo {

LyricsController::ReplaceTimed askReplaceTimed(LyricsPanelPorts::Confirm confirm, QString title,
                                               std::shared_ptr<bool> alive) {
  return [confirm = std::move(confirm), title = std::move(title),
          alive = std::move(alive)]() -> QCoro::Task<std::optional<bool>> {
    if (!*alive || !confirm) co_return false;
    const L& l = L::of();
    const bool yes = co_await confirm(l.lyReplaceAnyway(), l.lyReplaceTimedBody(title), l.lyReplaceTimedTitle());
    co_return yes;
  };
}

QCoro::Task<bool> askReplaceOwnLyrics(LyricsPanelPorts::Confirm confirm) {
  if (!confirm) co_return false;
  const L& l = L::of();
  const bool yes = co_await confirm(l.sgSearchAnyway(), l.sgReplaceLyricsBody(), l.sgReplaceLyricsTitle());
  co_return yes;
}

std::optional<QString> menuLookupToast(LyricsLookup answer) {
  const L& l = L::of();
  switch (answer) {
    case LyricsLookup::found: return l.sgLyricsAdded();
    case LyricsLookup::instrumental: return l.sgInstrumental();
    case LyricsLookup::notFound: return l.sgNoLyricsFound();
    case LyricsLookup::skipped: return l.sgAlreadyLooking();
    case LyricsLookup::unsynced: return l.karOnlyUntimed();
    case LyricsLookup::keptTimed: return std::nullopt;
  }
  return std::nullopt;
}

QCoro::Task<> findLyricsFor(LyricsPanelPorts ports, Track track) {
  if (!ports.store || !ports.controller) co_return;
  if (ports.store->originFor(track.id) == LyricsOrigin::manual && !co_await askReplaceOwnLyrics(ports.confirm))
    co_return;
  const auto alive = std::make_shared<bool>(true);
  LyricsController::ReplaceTimed replaceTimed = askReplaceTimed(ports.confirm, track.title, alive);
  const LyricsLookup answer = co_await ports.controller->findNow(std::move(track), std::move(replaceTimed));
  if (const std::optional<QString> told = menuLookupToast(answer); told && ports.toast) ports.toast(*told);
}

}  // namespace pylo
