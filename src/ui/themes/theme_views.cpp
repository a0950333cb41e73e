#include "ui/themes/theme_views.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>

#include "core/storage/private_folder.h"
#include "core/stores/settings_store.h"
#include "l10n/lookup.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"
#include "ui/themes/theme_file_pickers.h"

namespace pylo {

namespace {

std::function<void(const QString&)> toastsOf(QQmlEngine& engine) {
  return [toasts = QPointer<ToastQueue>(EngineObjects::find<ToastQueue>(&engine))](const QString& message) {
    if (toasts) toasts->show(message);
  };
}

QPointer<KitDialogs> dialogsOf(QQmlEngine& engine) {
  return engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
}

QCoro::Task<bool> askFontShare(QPointer<KitDialogs> dialogs, QString family) {
  const L& words = L::of();
  const std::optional<QVariant> answer =
      co_await askChoice(dialogs, words.thmFontRightsYes(), words.thmFontRightsBody(family), words.thmFontRightsTitle(),
                         false);
  co_return answer && answer->toBool();
}

QCoro::Task<> shareTheme(ActionScope scope, QString path, QString text) {
  co_await shareOut(std::move(scope), ShareRequest{text, {ShareFile{path, QStringLiteral("application/json")}}});
}

}  // namespace

ThemesView::ThemesView(QQuickItem* parent) : ServicesItem(parent) {}
ThemesView::~ThemesView() = default;

void ThemesView::bind(AppServices& services, QQmlEngine& engine) {
  NavController* nav = &services.nav();
  ThemesScreenState::Ports ports{services.settings()};
  ports.openEditor = [nav](const QString& text) { nav->openThemeEditor(text); };
  ports.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  ports.toast = toastsOf(engine);
  ports.fonts = services.stores().themeFonts.get();
  ports.appearance = services.settingsStore();
  ports.clipboardText = [] { return QGuiApplication::clipboard()->text(); };
  ports.pickThemeFile = [] { return pickForThemes(ThemePickKind::theme, L::of().thmThemes()); };
  ports.askFontShare = [dialogs = dialogsOf(engine)](const QString& family) { return askFontShare(dialogs, family); };
  ports.shareFile = [scope = ActionScope{&services, &engine, this}](const QString& path, const QString& text) {
    return shareTheme(scope, path, text);
  };
  // This run's own 0700 folder: a shared temporary folder's fixed name could be another's.
  ports.exportFolder = privateTempFolder();
  state_ = std::make_unique<ThemesScreenState>(std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit themesChanged();
}

ThemeEditorView::ThemeEditorView(QQuickItem* parent) : ServicesItem(parent) {}
ThemeEditorView::~ThemeEditorView() {
  if (nav_ && backStep_ != 0) nav_->removeBackStep(backStep_);
}

void ThemeEditorView::setThemeText(const QString& text) {
  if (text == themeText_ || state_) return;
  themeText_ = text;
  emit editorChanged();
}

void ThemeEditorView::bind(AppServices& services, QQmlEngine& engine) {
  const QPointer<KitDialogs> dialogs = dialogsOf(engine);
  ThemeEditorState::Ports ports{services.settings()};
  ports.askFix = [dialogs](std::function<void(std::optional<bool>)> done) {
    if (!dialogs) return;
    const L& words = L::of();
    dialogs->choice(words.thmFixAndSave(), words.thmWarnBody(), words.thmWarnTitle(), words.thmSaveAnyway(), false,
                    [done](std::optional<QVariant> answer) {
                      done(answer ? std::optional<bool>(answer->toBool()) : std::nullopt);
                    });
  };
  ports.askName = [dialogs](const QString& initial, std::function<void(std::optional<QString>)> done) {
    if (!dialogs) return;
    const L& words = L::of();
    const QVariantMap options{{QStringLiteral("hint"), words.thmNameHint()}, {QStringLiteral("initial"), initial},
                              {QStringLiteral("maxLength"), 40}};
    dialogs->textPrompt(words.commonSave(), words.thmNameTitle(), options, [done](std::optional<QVariant> answer) {
      done(answer && !answer->toString().isEmpty() ? std::optional<QString>(answer->toString()) : std::nullopt);
    });
  };
  ports.pickColour = [this](ColourPickerState* picker) { emit colourPickerAsked(picker); };
  ports.fonts = services.stores().themeFonts.get();
  ports.pickFontFile = [] { return pickForThemes(ThemePickKind::font, L::of().thmFontsTitle()); };
  ports.pickFont = [this](FontPickerState* picker) { emit fontPickerAsked(picker); };
  ports.toast = toastsOf(engine);
  ports.askResetAll = [dialogs](std::function<void(bool)> done) {
    if (!dialogs) return;
    const L& words = L::of();
    dialogs->choice(words.thmResetAll(), words.thmResetAllBody(), words.thmResetAllTitle(), {}, true,
                    [done](std::optional<QVariant> answer) { done(answer && answer->toBool()); });
  };
  ports.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  ports.askDiscard = [dialogs](std::function<void(bool)> done) {
    if (dialogs) dialogs->discardChanges(std::move(done));
  };
  NavController& nav = services.nav();
  ports.close = [&nav] { nav.leave(AppScreen::themeEditor); };
  state_ = std::make_unique<ThemeEditorState>(std::move(ports), themeText_);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  ThemeEditorState* state = state_.get();
  nav_ = &nav;
  backStep_ = nav.addBackStep([state, &nav] { return nav.screen() == AppScreen::themeEditor && state->holdBack(); });
  emit editorChanged();
}

}  // namespace pylo
