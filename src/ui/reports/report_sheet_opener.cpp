#include "ui/reports/report_sheet_opener.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "core/async/completion.h"
#include "core/text/formatting.h"
#include "data/product/product_site.h"
#include "l10n/messages.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"
#include "ui/reports/report_screenshot.h"
#include "ui/reports/tell_sheet_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

ReportSheetOpener::ReportSheetOpener(Deps deps) : deps_(std::move(deps)) {}

QCoro::Task<std::optional<bool>> ReportSheetOpener::askMetered(qint64 bytes) {
  const L& l = L::of();
  Completion<std::optional<bool>> answered;
  deps_.dialogs->choice(l.tdMobileUpload(), l.tdMobileBody(), l.tdMobileTitle(fmtBytes(bytes)), l.tdMobileWithout(),
                        false, [answered](std::optional<QVariant> picked) mutable {
                          answered.complete(picked && picked->isValid() ? std::optional<bool>(picked->toBool())
                                                                        : std::nullopt);
                        });
  co_return co_await answered;
}

QCoro::Task<DevSendResult> ReportSheetOpener::send(DevReport report, FilePlan plan, std::optional<QByteArray> shot) {
  if (!deps_.backend) co_return DevSendResult::notSignedIn;
  DevReporter reporter({deps_.uid, deps_.env, deps_.preferences, deps_.backend, {}});
  co_return co_await reporter.send(std::move(report), plan, std::move(shot));
}

void ReportSheetOpener::open(const std::optional<FailureReport>& report, const QVariant& song) {
  if (!deps_.dialogs) return;
  TellSheetInputs inputs;
  inputs.report = report;
  if (song.isValid() && deps_.trackById) inputs.track = deps_.trackById(song.toString());
  inputs.shot = captureReportScreenshot(deps_.window ? deps_.window() : nullptr);
  inputs.signedIn = deps_.backend && deps_.uid && !deps_.uid().isEmpty();
  inputs.env = deps_.env;
  inputs.unmetered = deps_.unmetered;
  inputs.askMetered = [this](qint64 bytes) { return askMetered(bytes); };
  inputs.send = [this](DevReport r, FilePlan plan, std::optional<QByteArray> shot) {
    return send(std::move(r), plan, std::move(shot));
  };
  inputs.copyToForm = [](const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    QDesktopServices::openUrl(productPage(u"/feedback"_s));
  };
  auto* state = new TellSheetState(std::move(inputs));
  state->load();
  const bool hadSong = bool(report) && song.isValid();
  QPointer<ToastQueue> toasts(deps_.toasts);
  deps_.dialogs->sheet("TellSheet.qml", {{u"tell"_s, QVariant::fromValue(state)}},
                       [state, toasts, hadSong](std::optional<QVariant> result) {
                         state->deleteLater();
                         if (!result || !result->isValid() || !toasts) return;
                         toasts->show(tellResultMessage(DevSendResult(result->toInt()), hadSong));
                       });
}

}  // namespace pylo
