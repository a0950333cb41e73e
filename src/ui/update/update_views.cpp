#include "ui/update/update_views.h"

#include <QDesktopServices>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include "core/async/completion.h"
#include "core/startup/app_locale.h"
#include "core/text/dates.h"
#include "core/stores/settings_store.h"
#include "l10n/messages.h"
#include "state/update/update_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

QCoro::Task<bool> askRestart(QPointer<KitDialogs> dialogs) {
  if (!dialogs) co_return false;
  Completion<bool> answered;
  const L l = L::of();
  dialogs->choice(l.upInstall(), l.upRestarts(), l.upInstall(), {}, false,
                  [answered](std::optional<QVariant> answer) mutable {
                    answered.complete(answer.value_or(false).toBool());
                  });
  co_return co_await answered;
}

bool openDownloadPage(const QUrl& page) {
  if (QDesktopServices::openUrl(page)) return true;
  qWarning().noquote() << QStringLiteral("Pylo: could not open the download page: no opener");
  return false;
}

QString newestChangelogVersionNow() { return versionFromChangelog(bundledChangelog()); }

QCoro::Task<QString> newestChangelogVersion() { co_return newestChangelogVersionNow(); }

}  // namespace

UpdateCardView::UpdateCardView(QQuickItem* parent) : ServicesItem(parent) {}

UpdateCardView::~UpdateCardView() = default;

void UpdateCardView::bind(AppServices& services, QQmlEngine& engine) {
  UpdateController& update = services.update();
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  const QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  UpdateCardPorts ports;
  ports.confirmRestart = [dialogs] { return askRestart(dialogs); };
  ports.openSite = [page = update.downloadPage()] { return openDownloadPage(page); };
  ports.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  ports.words = [] { return L::of(); };
  state_ = std::make_unique<UpdateCardState>(update, std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

WhatsNewCardView::WhatsNewCardView(QQuickItem* parent) : ServicesItem(parent) {}

WhatsNewCardView::~WhatsNewCardView() = default;

void WhatsNewCardView::bind(AppServices& services, QQmlEngine& engine) {
  SettingsStore* store = services.settingsStore();
  if (!store) return;
  WhatsNewCardInputs inputs;
  inputs.newestVersion = newestChangelogVersion;
  inputs.seen = [store] { return store->changelogSeen(); };
  inputs.noteSeen = [store](const QString& version) { store->setChangelogSeen(version); };
  inputs.words = [] { return L::of(); };
  state_ = std::make_unique<WhatsNewCardState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
  QCoro::Task<> starting = state_->start();
}

WhatsNewSheetView::WhatsNewSheetView(QQuickItem* parent) : ServicesItem(parent) {}

WhatsNewSheetView::~WhatsNewSheetView() = default;

void WhatsNewSheetView::bind(AppServices& services, QQmlEngine& engine) {
  UpdateController* update = &services.update();
  state_ = std::make_unique<WhatsNewSheetState>([] { return L::of(); }, localeTag(uiLocaleOf(services.language().locale())));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
  WhatsNewSources sources;
  sources.releaseNotes = [update] { return update->releaseNotes(); };
  QCoro::Task<> loading = state_->load(resolveWhatsNew(std::move(sources)));
}

}  // namespace pylo
