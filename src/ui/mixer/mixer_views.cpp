#include "ui/mixer/mixer_views.h"

#include "core/storage/private_folder.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/mixer/pad_sound_picker.h"

namespace pylo {

DjView::DjView(QQuickItem* parent) : ServicesItem(parent) {}

DjView::~DjView() = default;

void DjView::bind(AppServices& services, QQmlEngine& engine) {
  AppServices* held = &services;
  state_ = std::make_unique<DjScreenState>(services.mixer(), [held] { return held->library().sortedSongs(); });
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit djChanged();
}

namespace {

QCoro::Task<std::optional<QString>> askText(QPointer<KitDialogs> dialogs, QString title, QString confirm, QString hint,
                                            QString initial, int maxLength) {
  if (!dialogs) co_return std::nullopt;
  QVariantMap options{{QStringLiteral("hint"), hint}, {QStringLiteral("initial"), initial}};
  if (maxLength > 0) options.insert(QStringLiteral("maxLength"), maxLength);
  Completion<std::optional<QVariant>> answered;
  dialogs->textPrompt(confirm, title, options,
                      [answered](std::optional<QVariant> text) mutable { answered.complete(std::move(text)); });
  const std::optional<QVariant> text = co_await answered;
  if (!text || text->toString().trimmed().isEmpty()) co_return std::nullopt;
  co_return text->toString().trimmed();
}

QCoro::Task<std::optional<QString>> shareBeat(ActionScope scope, QString path, QString text) {
  const Expected<ShareResult, Failure> shared =
      co_await shareOut(std::move(scope), ShareRequest{text, {ShareFile{path, QStringLiteral("audio/wav")}}});
  if (!shared) co_return shared.error().text.isEmpty() ? shared.error().typeName : shared.error().text;
  co_return std::nullopt;
}

BeatsPorts portsFor(const ActionScope& scope) {
  BeatsPorts ports;
  ports.toast = [scope](const QString& message) { toastIn(scope, message); };
  ports.prompt = [scope](QString title, QString confirm, QString hint, QString initial, int maxLength) {
    return askText(kitDialogsOf(scope), title, confirm, hint, initial, maxLength);
  };
  ports.confirm = [scope](QString title, QString body, QString confirm) -> QCoro::Task<bool> {
    const std::optional<QVariant> answer = co_await askChoice(kitDialogsOf(scope), confirm, body, title, false);
    co_return answer && answer->toBool();
  };
  ports.pickSound = [] { return pickPadSound(L::of().cmnAudio()); };
  ports.share = [scope](QString path, QString text) { return shareBeat(scope, path, text); };
  ports.failure = [scope](QString message, QString error, std::function<void()> retry) {
    if (KitDialogs* dialogs = kitDialogsOf(scope))
      dialogs->failure(message, Failure{QStringLiteral("BeatExportError"), {}, error}, std::nullopt, {}, {},
                       std::move(retry));
  };
  ports.folder = [] { return privateTempFolder(); };
  ports.now = [] { return QDateTime::currentDateTime(); };
  return ports;
}

}  // namespace

BeatsView::BeatsView(QQuickItem* parent) : ServicesItem(parent) {}

BeatsView::~BeatsView() = default;

void BeatsView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<BeatsScreenState>(services.mixer(), portsFor(ActionScope{&services, &engine, this}));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit beatsChanged();
}

}  // namespace pylo
