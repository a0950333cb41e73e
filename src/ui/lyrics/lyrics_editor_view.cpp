#include "ui/lyrics/lyrics_editor_view.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QStringDecoder>

#include "core/async/workers.h"
#include "core/system/portal_filter.h"
#include "core/system/portal_folder_chooser.h"
#include "core/text/file_types.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/lyrics_wiring.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<Expected<QString, QString>> readImportedFile(QString path) {
  WorkerResult<QString> read = co_await runOffUi(
      [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("FileSystemException: cannot open the file");
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (utf8.hasError()) throw std::runtime_error("FormatException: the file is not UTF-8 text");
        return text;
      },
      u"lyrics-import"_s);
  if (!read) co_return Unexpected{read.error().message};
  co_return *read;
}

}  // namespace

std::function<QCoro::Task<QString>()>& lyricsFileDialog() {
  static std::function<QCoro::Task<QString>()> dialog;
  return dialog;
}

QCoro::Task<std::optional<QString>> pickLyricsFile() {
  static int requests = 0;
  registerPortalFilterTypes();
  const FileTypeGroup group = PyloFileTypes::lyrics(L::of().lyLyrics());
  PortalFilter filter{group.label, {}};
  for (const QString& extension : group.extensions) filter.patterns.append({0u, u"*."_s + extension});
  const QVariantMap options = openOneFileOptions(filter);
  const std::optional<QString> chosen = co_await askPortalFileChooser(
      QDBusConnection::sessionBus(), u"OpenFile"_s, QString(), u"pylo_lyrics_%1"_s.arg(++requests), options,
      u"lyrics"_s);
  if (chosen) co_return chosen;
  if (!lyricsFileDialog()) co_return std::nullopt;
  co_return co_await lyricsFileDialog()();
}

LyricsEditorView::LyricsEditorView(QQuickItem* parent) : ServicesItem(parent) {}

LyricsEditorView::~LyricsEditorView() = default;

void LyricsEditorView::setTrackId(const QString& trackId) {
  if (trackId == trackId_) return;
  trackId_ = trackId;
  makeEditor();
}

void LyricsEditorView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  makeEditor();
}

void LyricsEditorView::makeEditor() {
  if (state_ || !services_ || !engine_ || trackId_.isEmpty()) return;
  AppServices& services = *services_;
  QQmlEngine& engine = *engine_;
  const TrackPtr track = services.trackFor(trackId_);
  if (!track) return;
  PlayerController* player = &services.player();
  LyricsWiring& lyrics = *services.stores().lyrics;
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  LyricsEditorPorts ports;
  ports.store = lyrics.store.get();
  ports.controller = lyrics.controller.get();
  ports.positionMs = [player] { return player->position(); };
  ports.isCurrent = [player](const QString& id) {
    const TrackPtr current = player->currentTrack();
    return current && current->id == id;
  };
  ports.playing = [player] { return player->playing(); };
  ports.togglePlay = [player] { QCoro::Task<> toggling = player->toggle(); };
  ports.playAlone = [player](const Track& song) {
    QCoro::Task<> playing = player->playFromTracks(TrackList{std::make_shared<Track>(song)}, 0);
  };
  ports.clipboardText = [] { return QGuiApplication::clipboard()->text(); };
  ports.pickFile = [] { return pickLyricsFile(); };
  ports.readFile = [](QString path) { return readImportedFile(std::move(path)); };
  ports.showError = [dialogs](const QString& title, const QString& message) {
    if (dialogs) dialogs->error(title, message, std::nullopt, std::nullopt, {}, {}, {}, {});
  };
  ports.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  ports.close = [this] { emit closeRequested(); };
  state_ = std::make_unique<LyricsEditorState>(std::move(ports), *track, startInSync_);
  LyricsEditorState* state = state_.get();
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  connect(player, &PlayerController::changed, state, &LyricsEditorState::notePlayer);
  connect(player, &PlayerController::positionStream, state, &LyricsEditorState::notePlayer);
  emit editorChanged();
}

}  // namespace pylo
