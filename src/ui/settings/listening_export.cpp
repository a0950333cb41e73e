#include "ui/settings/listening_export.h"

#include <QDebug>

#include "data/listening/listen_log.h"
#include "l10n/lookup.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

QString failureShape(ListeningExportFailure failure) {
  switch (failure) {
    case ListeningExportFailure::noFolder: return QStringLiteral("no private folder");
    case ListeningExportFailure::playsNotWritten: return QStringLiteral("plays table not written");
    case ListeningExportFailure::logNotWritten: return QStringLiteral("log not written");
  }
  return {};
}

void failed(const ActionScope& scope, const QString& shape) {
  qWarning().noquote() << QStringLiteral("Pylo: the listening export failed (") + shape + QStringLiteral(")");
  if (!scope.shown()) return;
  ToastQueue* toasts = toastsOf(scope);
  if (!toasts) return;
  const L& words = L::of();
  toasts->show(words.errExportData(), [scope] { QCoro::Task<> again = exportListening(scope); },
               words.commonTryAgain());
}

}  // namespace

QList<PlaysTableRow> playsTableRows(const ListenLogData& log,
                                    const std::function<TrackPtr(const QString& id)>& trackFor) {
  QList<PlaysTableRow> rows;
  rows.reserve(log.plays.size());
  for (auto play = log.plays.crbegin(); play != log.plays.crend(); ++play) {
    PlaysTableRow row;
    if (const TrackPtr track = trackFor ? trackFor(play->trackId) : nullptr) {
      row.album = track->album;
      row.artist = track->displayArtist();
      row.title = track->title;
    }
    row.endedAt = QDateTime::fromMSecsSinceEpoch(play->endMs);
    row.ms = play->ms;
    row.trackId = play->trackId;
    rows.append(std::move(row));
  }
  return rows;
}

QCoro::Task<> exportListening(ActionScope scope) {
  if (!scope.shown()) co_return;
  const ListenLogData& log = scope.services->listenLog().data();
  if (log.plays.isEmpty() && log.days.isEmpty()) {
    toastIn(scope, L::of().hsNothingLogged());
    co_return;
  }
  AppServices* services = scope.services;
  const QList<PlaysTableRow> rows =
      playsTableRows(log, [services](const QString& id) { return services->trackFor(id); });
  const QString subject = L::of().setExportSubject();
  const auto written = writeListeningExport(log, rows, QDateTime::currentDateTime());
  if (!written) {
    failed(scope, failureShape(written.error()));
    co_return;
  }
  const ListeningExportFiles& files = *written;
  ShareRequest request{subject,
                       {{files.playsPath, QStringLiteral("text/csv")}, {files.logPath, QStringLiteral("application/json")}}};
  const auto shared = co_await shareOut(scope, std::move(request));
  if (!shared) failed(scope, shared.error().typeName);
}

}  // namespace pylo
