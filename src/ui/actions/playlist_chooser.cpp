#include "ui/actions/playlist_chooser.h"

#include <QColor>
#include <QVariantMap>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"

namespace pylo {

using namespace Qt::StringLiterals;

std::optional<PlaylistChoice> choiceOf(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return PlaylistChoice(value.toLongLong());
    default: break;
  }
  // The prompt's answer comes from QML as a script object.
  const QVariantMap answer = value.toMap();
  const QString name = answer.value(u"name"_s).toString();
  if (name.isEmpty()) return std::nullopt;
  return NewPlaylistAnswer{name, answer.value(u"public"_s).toBool()};
}

QVariant toVariant(const PlaylistChoice& choice) {
  if (const qint64* id = std::get_if<qint64>(&choice)) return QVariant::fromValue(*id);
  const auto& answer = std::get<NewPlaylistAnswer>(choice);
  return QVariantMap{{u"name"_s, answer.name}, {u"public"_s, answer.publish}};
}

QList<PlaylistChoiceRow> playlistChoiceRows(const PlaylistList& playlists,
                                            const std::function<TrackPtr(const QString&)>& trackFor) {
  const L& l = L::of();
  QList<PlaylistChoiceRow> rows;
  rows.reserve(playlists.size());
  for (const Playlist& playlist : playlists) {
    PlaylistChoiceRow row;
    row.id = playlist.id;
    row.title = playlist.name;
    int songs = 0;
    for (const QString& id : playlist.ids)
      if (trackFor && trackFor(id)) ++songs;
    row.subtitle = playlist.ids.isEmpty() ? l.libEmpty() : l.countSongs(songs);
    row.coverPath = playlist.cover.value_or(QString());
    row.iconTile = playlist.ids.isEmpty() && row.coverPath.isEmpty();
    if (!playlist.ids.isEmpty() && trackFor) row.firstTrack = trackFor(playlist.ids.first());
    rows.append(std::move(row));
  }
  return rows;
}

PlaylistChooserState::PlaylistChooserState(PlaylistsController& playlists,
                                           std::function<TrackPtr(const QString&)> trackFor, QObject* parent)
    : QObject(parent), playlists_(playlists), trackFor_(std::move(trackFor)) {
  connect(&playlists_, &PlaylistsController::changed, this, &PlaylistChooserState::rebuild);
  rows_ = playlistChoiceRows(playlists_.playlists(), trackFor_);
}

void PlaylistChooserState::rebuild() {
  rows_ = playlistChoiceRows(playlists_.playlists(), trackFor_);
  emit rowsChanged();
}

QVariantList PlaylistChooserState::rows() const {
  QVariantList out;
  for (const PlaylistChoiceRow& row : rows_) {
    const Track* first = row.firstTrack.get();
    const ArtGradient gradient = first ? first->gradient() : ArtGradient{};
    out.append(QVariantMap{{u"id"_s, QVariant::fromValue(row.id)},
                           {u"title"_s, row.title},
                           {u"subtitle"_s, row.subtitle},
                           {u"iconTile"_s, row.iconTile},
                           {u"coverPath"_s, row.coverPath},
                           {u"hasTrack"_s, first != nullptr},
                           {u"trackCoverPath"_s, first ? first->artPath.value_or(QString()) : QString()},
                           {u"trackCoverUrl"_s, first ? first->artUrl.value_or(QString()) : QString()},
                           {u"gradientStart"_s, QColor::fromRgba(gradient.first)},
                           {u"gradientEnd"_s, QColor::fromRgba(gradient.second)}});
  }
  return out;
}

void PlaylistChooserState::choose(qint64 id) {
  if (chosen) chosen(id);
}

void PlaylistChooserState::rename(qint64 id) {
  const std::optional<Playlist> playlist = playlists_.byId(id);
  if (!playlist || !askName) return;
  QPointer<PlaylistsController> reach(&playlists_);
  askName(playlist->name, [reach, id](std::optional<QVariant> text) {
    const QString name = text.value_or(QVariant()).toString().trimmed();
    if (reach && !name.isEmpty()) reach->rename(id, name);
  });
}

void PlaylistChooserState::newPlaylist() {
  if (!askNew) return;
  QPointer<PlaylistChooserState> self(this);
  askNew([self](std::optional<QVariant> answer) {
    if (!self || !answer || (self->open && !self->open())) return;
    const std::optional<PlaylistChoice> choice = choiceOf(*answer);
    if (!choice || !std::holds_alternative<NewPlaylistAnswer>(*choice)) return;
    if (self->chosenNew) self->chosenNew(std::get<NewPlaylistAnswer>(*choice));
  });
}

QCoro::Task<std::optional<PlaylistChoice>> showPlaylistChooser(ActionScope scope) {
  QPointer<QQmlEngine> engine = scope.engine;
  SheetStack* sheets = EngineObjects::find<SheetStack>(engine.data());
  if (!scope.shown() || !sheets) co_return std::nullopt;
  AppServices* services = scope.services;
  auto* state = new PlaylistChooserState(services->playlists(),
                                         [services](const QString& id) { return services->trackFor(id); }, sheets);
  QPointer<KitDialogs> dialogs = kitDialogsOf(scope);
  state->askName = [dialogs](const QString& name, PlaylistChooserState::Answer done) {
    const L& l = L::of();
    if (dialogs) dialogs->textPrompt(l.commonSave(), l.libRenamePlaylist(), {{u"initial"_s, name}}, std::move(done));
  };
  state->askNew = [dialogs](PlaylistChooserState::Answer done) {
    if (dialogs) dialogs->createPlaylist(false, std::move(done));
  };
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  Completion<std::optional<PlaylistChoice>> answered;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = {{u"chooser"_s, QVariant::fromValue(state)}};
  const int id = sheets->showSubSheet(sheetComponent(*engine, u"PlaylistChooserSheet.qml"_s),
                                      [answered](std::optional<QVariant> value) mutable {
                                        answered.complete(value ? choiceOf(*value) : std::nullopt);
                                      },
                                      std::move(options));
  QPointer<SheetStack> stack(sheets);
  state->open = [stack, id] { return stack && stack->isActive(id); };
  state->chosen = [stack, id](qint64 playlistId) {
    if (stack) stack->close(id, QVariant::fromValue(playlistId));
  };
  state->chosenNew = [stack, id](NewPlaylistAnswer answer) {
    if (stack) stack->closeChain(id, toVariant(PlaylistChoice(std::move(answer))));
  };
  releaseWithSheet(*sheets, id, state);
  co_return co_await answered;
}

}  // namespace pylo
