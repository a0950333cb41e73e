#include "ui/menus/track_menus.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "state/library/library_controller.h"
#include "state/library/pins_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/js_call.h"
#include "ui/layout/breakpoints.h"
#include "ui/menus/context_menu_host.h"
#include "ui/menus/track_menu_items.h"

namespace pylo {

namespace {

std::optional<int> queueIndexOf(const QVariantMap& options) {
  const QVariant value = options.value(QStringLiteral("queueIndex"));
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const int index = value.toInt(&ok);
  return ok && index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// The playlist page's id, when the menu may take the song out of it: a real playlist, or any
// page that takes the removal itself (`onRemoveFromPlaylist`, the liked songs' included).
std::optional<qint64> playlistIdOf(const QVariantMap& options) {
  const QVariant value = options.value(QStringLiteral("playlistId"));
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const qint64 id = value.toLongLong(&ok);
  if (!ok) return std::nullopt;
  const bool ownRemoval = options.value(QStringLiteral("onRemoveFromPlaylist")).value<QJSValue>().isCallable();
  return id > 0 || ownRemoval ? std::optional<qint64>(id) : std::nullopt;
}

TrackMenuOptions trackOptionsOf(const QVariantMap& options) {
  return {options.value(QStringLiteral("hideAlbum")).toBool(), options.value(QStringLiteral("hideArtist")).toBool(),
          queueIndexOf(options), playlistIdOf(options)};
}

std::optional<PinKind> pinKindOf(const QString& name) {
  for (PinKind kind : {PinKind::song, PinKind::artist, PinKind::album, PinKind::playlist})
    if (pinKindName(kind) == name) return kind;
  return std::nullopt;
}

// The caller's own entries: {label, icon, danger, enabled, run} each, `run` a function.
struct Leading {
  MenuEntries entries;
  QList<QJSValue> runs;
};

Leading leadingOf(const QVariantMap& options) {
  Leading leading;
  for (const QVariant& given : options.value(QStringLiteral("leading")).toList()) {
    const QVariantMap entry = given.toMap();
    MenuEntry item = MenuEntry::item(entry.value(QStringLiteral("label")).toString(),
                                     entry.value(QStringLiteral("icon")).toString(),
                                     MenuActions::leading(int(leading.runs.size())));
    item.danger = entry.value(QStringLiteral("danger")).toBool();
    item.enabled = entry.value(QStringLiteral("enabled"), true).toBool();
    leading.entries.append(item);
    leading.runs.append(entry.value(QStringLiteral("run")).value<QJSValue>());
  }
  return leading;
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& track : tracks) ids.append(track->id);
  return ids;
}

QPointF scenePointOf(const QQuickItem* item, qreal x, qreal y) { return item->mapToScene(QPointF(x, y)); }

}  // namespace

TrackMenus::TrackMenus(QObject* parent) : QObject(parent) {}

TrackMenus* TrackMenus::create(QQmlEngine* engine, QJSEngine*) { return new TrackMenus(engine); }

GroupMenuOptions TrackMenus::groupOptionsOf(const QVariantMap& options, const PinsController* pins) {
  GroupMenuOptions group;
  group.artist = options.value(QStringLiteral("artist")).toString();
  const std::optional<PinKind> kind = pinKindOf(options.value(QStringLiteral("pinKind")).toString());
  const QString pinId = options.value(QStringLiteral("pinId")).toString();
  if (kind && !pinId.isEmpty()) {
    group.pin = Pin{*kind, pinId};
    group.pinned = pins && pins->isPinned(*kind, pinId);
  }
  return group;
}

void TrackMenus::openTrackMenu(QQuickItem* item, const QString& trackId, const QVariantMap& options) {
  if (!item) return;
  const bool desktop = item->window() && Breakpoints::desktopFor(item->window()->width());
  const bool laidOut = item->width() > 0 && item->height() > 0;
  QVariantMap shown = options;
  shown.remove(QStringLiteral("hideArtist"));
  if (desktop && laidOut) showTrackContextMenu(item, trackId, 0, item->height(), shown);
  else showSongMenuSheet(item, trackId, shown);
}

void TrackMenus::showTrackContextMenu(QQuickItem* item, const QString& trackId, qreal x, qreal y,
                                      const QVariantMap& options) {
  ContextMenuHost* host = item ? ContextMenuHost::of(item) : nullptr;
  if (!host || !host->services()) return;
  const TrackPtr track = host->services()->trackFor(trackId);
  if (!track) return;
  const TrackMenuOptions trackOptions = trackOptionsOf(options);
  const Leading leading = leadingOf(options);
  const MenuEntries entries = withLeading(leading.entries, trackMenuItems(readTrackFacts(*host->services(), *track), trackOptions));
  const MenuRunner runner(host->reach());
  const QList<QJSValue> runs = leading.runs;
  // The queue's row folds away before its song leaves.
  const QJSValue fold = options.value(QStringLiteral("onRemoveFromQueue")).value<QJSValue>();
  // The playlist page's row folds away before its entry goes.
  const QJSValue leave = options.value(QStringLiteral("onRemoveFromPlaylist")).value<QJSValue>();
  host->present(entries, scenePointOf(item, x, y),
                [runner, runs, fold, leave, trackId, trackOptions](const QString& action) {
                  if (const std::optional<int> index = MenuActions::leadingOf(action)) {
                    if (*index >= 0 && *index < runs.size()) callJs(runs.at(*index), {});
                    return;
                  }
                  if (action == QLatin1String(MenuActions::removeFromQueue) && fold.isCallable()) return callJs(fold, {});
                  if (action == QLatin1String(MenuActions::removeFromPlaylist) && leave.isCallable())
                    return callJs(leave, {});
                  runner.runTrack(action, trackId, trackOptions.queueIndex, trackOptions.playlistId);
                });
}

void TrackMenus::showTracksContextMenu(QQuickItem* item, const QStringList& trackIds, qreal x, qreal y,
                                       const QVariantMap& options) {
  ContextMenuHost* host = item ? ContextMenuHost::of(item) : nullptr;
  if (!host || !host->services() || trackIds.isEmpty()) return;
  GroupMenuOptions group = groupOptionsOf(options, host->services()->stores().pins.get());
  group.playlists = readPlaylistChoices(*host->services());
  const MenuRunner runner(host->reach());
  host->present(groupMenuItems(int(trackIds.size()), group), scenePointOf(item, x, y),
                [runner, trackIds, group](const QString& action) { runner.runGroup(action, trackIds, group); });
}

void TrackMenus::showAlbumContextMenu(QQuickItem* item, const QString& album, const QString& albumArtist, qreal x,
                                      qreal y) {
  ContextMenuHost* host = item ? ContextMenuHost::of(item) : nullptr;
  if (!host || !host->services()) return;
  const std::optional<AlbumGroup> group = host->services()->library().albumByName(album, albumArtist);
  if (!group) return;
  QVariantMap options{{QStringLiteral("pinKind"), pinKindName(PinKind::album)}, {QStringLiteral("pinId"), group->name}};
  if (!group->unknown) options.insert(QStringLiteral("artist"), group->artist);
  showTracksContextMenu(item, idsOf(group->tracks), x, y, options);
}

void TrackMenus::showArtistContextMenu(QQuickItem* item, const QString& artist, qreal x, qreal y) {
  ContextMenuHost* host = item ? ContextMenuHost::of(item) : nullptr;
  if (!host || !host->services()) return;
  const std::optional<ArtistGroup> group = host->services()->library().artistByName(artist);
  if (!group) return;
  showTracksContextMenu(item, idsOf(group->tracks), x, y,
                        {{QStringLiteral("pinKind"), pinKindName(PinKind::artist)}, {QStringLiteral("pinId"), group->name}});
}

void TrackMenus::showSongMenuSheet(QQuickItem* item, const QString& trackId, const QVariantMap& options) {
  ContextMenuHost* host = item ? ContextMenuHost::of(item) : nullptr;
  if (!host || !host->services() || !host->services()->trackFor(trackId)) return;
  const TrackMenuOptions trackOptions = trackOptionsOf(options);
  host->showSheet("SongMenuSheet.qml", {{QStringLiteral("trackId"), trackId},
                                        {QStringLiteral("hideAlbum"), trackOptions.hideAlbum},
                                        {QStringLiteral("hideArtist"), trackOptions.hideArtist},
                                        {QStringLiteral("queueIndex"), trackOptions.queueIndex.value_or(-1)}});
}

}  // namespace pylo
