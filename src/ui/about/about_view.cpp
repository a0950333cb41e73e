#include "ui/about/about_view.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include "core/async/completion.h"
#include "state/update/update_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

QCoro::Task<bool> askConfirm(QPointer<KitDialogs> dialogs, QString title, QString body, QString confirm) {
  if (!dialogs) co_return false;
  Completion<bool> answered;
  dialogs->choice(confirm, body, title, {}, false, [answered](std::optional<QVariant> answer) mutable {
    answered.complete(answer.value_or(false).toBool());
  });
  co_return co_await answered;
}

QCoro::Task<> loadVersion(QPointer<AboutScreenState> state) {
  const AppVersion version = co_await AppVersion::load();
  if (state) state->setVersion(version);
}

}  // namespace

AboutView::AboutView(QQuickItem* parent) : ServicesItem(parent) {}

AboutView::~AboutView() = default;

void AboutView::bind(AppServices& services, QQmlEngine& engine) {
  UpdateController& update = services.update();
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  const QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  AboutPorts ports;
  ports.copy = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  ports.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  ports.confirm = [dialogs](QString title, QString body, QString confirm) {
    return askConfirm(dialogs, std::move(title), std::move(body), std::move(confirm));
  };
  ports.openSite = [page = update.downloadPage()] {
    if (QDesktopServices::openUrl(page)) return true;
    qWarning().noquote() << QStringLiteral("Pylo: could not open the download page: no opener");
    return false;
  };
  state_ = std::make_unique<AboutScreenState>(&update, update.checksHere(), std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit aboutChanged();
  QCoro::Task<> loading = loadVersion(state_.get());
}

}  // namespace pylo
