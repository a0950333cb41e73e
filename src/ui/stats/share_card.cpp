#include "ui/stats/share_card.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQuickItemGrabResult>

#include "core/storage/private_folder.h"
#include "l10n/messages.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_out.h"
#include "ui/actions/share_picture.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"

namespace pylo {

using namespace Qt::StringLiterals;

QString sharePicturePath(const QString& folder, const QString& stem, qint64 nowMs) {
  return QDir(folder).filePath(stem + u'_' + QString::number(nowMs) + u".png"_s);
}

Expected<QString, QString> writeSharePicture(const QImage& picture, const QString& folder, const QString& stem,
                                             qint64 nowMs) {
  if (picture.isNull()) return Unexpected(u"empty picture"_s);
  return writePicture(picture, folder, QFileInfo(sharePicturePath(folder, stem, nowMs)).fileName());
}

namespace {

QCoro::Task<> shareCard(ActionScope scope, QImage picture, QString stem, QString text, QPointer<ShareCardView> view,
                        std::function<void()> done) {
  const Expected<QString, QString> path =
      writeSharePicture(picture, privateTempFolder(), stem, QDateTime::currentMSecsSinceEpoch());
  std::optional<Failure> failure;
  if (path) {
    const Expected<ShareResult, Failure> sent = co_await shareOut(scope, {text, {ShareFile{*path, u"image/png"_s}}});
    if (!sent) failure = sent.error();
  } else {
    qDebug().noquote() << u"Pylo: could not write a share picture (%1)"_s.arg(path.error());
    failure = Failure{u"FileSystemException"_s, {}, path.error()};
  }
  done();
  if (!failure || !scope.shown()) co_return;
  if (KitDialogs* dialogs = kitDialogsOf(scope))
    dialogs->failure(L::of().errExportCard(), failure, std::nullopt, QVariant(), QString(), [view, picture] {
      if (view) view->shareImage(picture);
    });
}

}  // namespace

ShareCardView::ShareCardView(QQuickItem* parent) : ServicesItem(parent) {}

void ShareCardView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
}

void ShareCardView::share(QObject* grab) {
  const auto* result = qobject_cast<QQuickItemGrabResult*>(grab);
  shareImage(result ? result->image() : QImage());
}

void ShareCardView::shareImage(const QImage& picture) {
  if (exporting_ || !services_) return;
  setExporting(true);
  QPointer<ShareCardView> self(this);
  shareCard(ActionScope{services_, engine_, this}, picture, stem_, shareText_, self, [self] {
    if (self) self->setExporting(false);
  });
}

void ShareCardView::setExporting(bool value) {
  if (value == exporting_) return;
  exporting_ = value;
  emit exportingChanged();
}

}  // namespace pylo
