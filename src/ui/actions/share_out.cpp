#include "ui/actions/share_out.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include "core/async/completion.h"
#include "core/async/in_background.h"
#include "core/storage/file_ops.h"
#include "core/system/folder_chooser.h"
#include "core/system/portal_folder_chooser.h"
#include "core/text/word_joiners.h"
#include "l10n/messages.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString fileNameOf(const QString& path) {
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(slash + 1);
}

DesktopShareActions& shareActionsOf(const ActionScope& scope) {
  if (DesktopShareActions* given = EngineObjects::find<DesktopShareActions>(scope.engine.data())) return *given;
  static SystemShareActions own;
  return own;
}

// A copy of the file at `target`, written beside it first and renamed over it.
QCoro::Task<Expected<void, Failure>> copyFile(QString source, QString target) {
  auto copying = [source, target]() -> Expected<void, Failure> {
    const StorageResult<std::optional<QByteArray>> bytes = fileops::readFile(source);
    if (!bytes || !bytes->has_value()) return Unexpected(Failure{u"StorageError"_s, u"read"_s, fileNameOf(source)});
    const StorageResult<> written = fileops::writeFileAtomically(target, **bytes);
    if (!written) return Unexpected(Failure{u"StorageError"_s, u"write"_s, written.error().message});
    return {};
  };
  co_return co_await inBackground(std::move(copying));
}

// Saves the files where the user says: one through the save dialog, several into a folder,
// none of them over a file already there. The name of what was saved; empty when cancelled.
QCoro::Task<Expected<QString, Failure>> saveFiles(ActionScope scope, QList<ShareFile> files) {
  if (files.size() == 1) {
    const QString target = co_await shareActionsOf(scope).saveLocation(fileNameOf(files.first().path));
    if (target.isEmpty()) co_return QString();
    const Expected<void, Failure> copied = co_await copyFile(files.first().path, target);
    if (!copied) co_return Unexpected(copied.error());
    co_return fileNameOf(target);
  }
  FolderChooser* chooser = EngineObjects::find<FolderChooser>(scope.engine.data());
  const QString folder = chooser ? co_await chooser->chooseFolder() : QString();
  if (folder.isEmpty()) co_return QString();
  for (const ShareFile& file : files) {
    const QString target = QDir(folder).filePath(fileNameOf(file.path));
    if (QFileInfo::exists(target)) co_return Unexpected(Failure{u"StorageError"_s, u"exists"_s, fileNameOf(target)});
    const Expected<void, Failure> copied = co_await copyFile(file.path, target);
    if (!copied) co_return Unexpected(copied.error());
  }
  co_return QDir(folder).dirName();
}

QQmlComponent* shareSheetIn(QQmlEngine& engine) {
  const QString name = u"desktopShareSheet"_s;
  if (auto* made = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly)) return made;
  auto* made = new QQmlComponent(&engine, QUrl(u"qrc:/qt/qml/Pylo/sheets/DesktopShareSheet.qml"_s), &engine);
  made->setObjectName(name);
  if (made->isError()) qWarning().noquote() << u"Pylo: share sheet not loaded ("_s + made->errorString().trimmed() + u')';
  return made;
}

// The desktop share sheet's rows: save, open the folder, and the text when there is one.
QVariantList shareRows(int fileCount, const QString& text) {
  const L& l = L::of();
  QVariantList rows{
      QVariantMap{{u"way"_s, u"save"_s}, {u"icon"_s, u"\u2913"_s},
                  {u"label"_s, fileCount == 1 ? l.shSaveAs() : l.shSaveToFolder()}},
      QVariantMap{{u"way"_s, u"folder"_s}, {u"icon"_s, u"\u25A4"_s}, {u"label"_s, l.shOpenFolder()},
                  {u"detail"_s, l.shOpenFolderSub()}}};
  if (!text.isEmpty())
    rows.append(QVariantMap{{u"way"_s, u"copy"_s}, {u"icon"_s, u"\u2398"_s}, {u"label"_s, l.shCopyText()},
                            {u"detail"_s, text}});
  return rows;
}

QCoro::Task<std::optional<QVariant>> askWay(ActionScope scope, int fileCount, QString text) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  if (!sheets || !scope.engine) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  SheetStack::Options options;
  options.properties = {{u"title"_s, L::of().commonShare()}, {u"rows"_s, shareRows(fileCount, text)}};
  sheets->showSheet(shareSheetIn(*scope.engine),
                    [answered](std::optional<QVariant> way) mutable { answered.complete(std::move(way)); },
                    std::move(options));
  co_return co_await answered;
}

QCoro::Task<ShareResult> copyOut(ActionScope scope, QString text) {
  co_await shareActionsOf(scope).copyText(text);
  if (scope.shown()) toastIn(scope, L::of().shCopied());
  co_return ShareResult{ShareStatus::success, u"copy"_s};
}

}  // namespace

std::function<QCoro::Task<QString>(QString suggestedName)>& saveDialog() {
  static std::function<QCoro::Task<QString>(QString)> dialog;
  return dialog;
}

QCoro::Task<QString> pickSaveLocation(QString suggestedName, std::function<QCoro::Task<QString>(QString)> fallback) {
  static int requests = 0;
  const std::optional<QString> chosen =
      co_await askPortalFileChooser(QDBusConnection::sessionBus(), u"SaveFile"_s, L::of().shSaveAs(),
                                    u"pylo_save_%1"_s.arg(++requests),
                                    {{u"current_name"_s, suggestedName}, {u"modal"_s, true}}, u"save"_s);
  if (chosen) co_return *chosen;
  if (!fallback) co_return QString();
  co_return co_await fallback(std::move(suggestedName));
}

QCoro::Task<QString> SystemShareActions::saveLocation(QString suggestedName) {
  return pickSaveLocation(std::move(suggestedName), saveDialog());
}

QCoro::Task<> SystemShareActions::openFolder(QString folder) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
    qDebug().noquote() << u"Pylo: could not open the folder (no opener)"_s;
  co_return;
}

QCoro::Task<> SystemShareActions::copyText(QString text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
  co_return;
}

QCoro::Task<Expected<ShareResult, Failure>> shareOut(ActionScope scope, ShareRequest request) {
  const QString text = withoutWordJoiners(request.text).trimmed();
  const QList<ShareFile> files = request.files;
  if (files.isEmpty()) {
    if (text.isEmpty()) co_return ShareResult{};
    co_return co_await copyOut(scope, text);
  }
  if (!scope.shown()) co_return ShareResult{ShareStatus::unavailable, QString()};
  const std::optional<QVariant> way = co_await askWay(scope, int(files.size()), text);
  if (!way || !scope.shown()) co_return ShareResult{};
  const QString picked = way->toString();
  if (picked == u"save"_s) {
    const Expected<QString, Failure> saved = co_await saveFiles(scope, files);
    if (!saved) co_return Unexpected(saved.error());
    if (saved->isEmpty()) co_return ShareResult{};
    if (scope.shown()) toastIn(scope, L::of().icuSavedName(*saved));
    co_return ShareResult{ShareStatus::success, u"save"_s};
  }
  if (picked == u"folder"_s) {
    co_await shareActionsOf(scope).openFolder(QFileInfo(files.first().path).absolutePath());
    co_return ShareResult{ShareStatus::success, u"folder"_s};
  }
  co_return co_await copyOut(scope, text);
}

}  // namespace pylo
