#include "ui/settings/data_download.h"

#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>

#include "core/net/timed_get.h"
#include "core/storage/file_ops.h"
#include "core/storage/private_folder.h"
#include "data/cloud/cloud_client.h"
#include "l10n/lookup.h"
#include "state/account/data_export.h"
#include "state/account/auth_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void failed(const ActionScope& scope, const QString& shape) {
  qWarning().noquote() << u"Pylo: the data download failed ("_s + shape + u')';
  if (!scope.shown()) return;
  ToastQueue* toasts = toastsOf(scope);
  if (!toasts) return;
  toasts->show(L::of().errDownloadData(), [scope] { QCoro::Task<> again = downloadMyData(scope); },
               L::of().commonTryAgain());
}

}  // namespace

QCoro::Task<> downloadMyData(ActionScope scope) {
  if (!scope.shown()) co_return;
  CloudClient* cloud = scope.services->auth().cloud();
  if (!cloud) {
    toastIn(scope, L::of().dlDataSignInAgain());
    co_return;
  }
  QNetworkAccessManager network;
  DataExportClient client(cloud->functions(), [&network](QUrl url) -> QCoro::Task<DataExportClient::Download> {
    const TimedReply reply = co_await getWithin(network, QNetworkRequest(url), DataExportClient::kLimit);
    co_return DataExportClient::Download{reply.status, reply.body};
  });
  const auto file = co_await client.fetch();
  if (!scope.shown()) co_return;
  if (!file) {
    switch (file.error().problem) {
      case DataExportProblem::signedOut:
        toastIn(scope, L::of().dlDataSignInAgain());
        break;
      case DataExportProblem::tooSoon:
        toastIn(scope, L::of().dlDataTooSoon());
        break;
      default:
        failed(scope, file.error().detail);
    }
    co_return;
  }
  const QString folder = privateTempFolder();
  if (folder.isEmpty()) {
    failed(scope, u"no private folder"_s);
    co_return;
  }
  const QString path = QDir(folder).filePath(file->name);
  if (const StorageResult<> written = fileops::writeFileAtomically(path, file->bytes); !written) {
    failed(scope, written.error().message);
    co_return;
  }
  const auto shared = co_await shareOut(scope, ShareRequest{QString(), {{path, u"application/json"_s}}});
  if (!shared) failed(scope, shared.error().typeName);
}

}  // namespace pylo
