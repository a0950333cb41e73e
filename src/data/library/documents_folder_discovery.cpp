#include "data/library/documents_folder_discovery.h"

#include <QDir>

namespace pylo {

Discovery DocumentsFolderDiscovery::walkDocuments(const QString& folder) {
  return walkFolders({folder}, {QDir(folder).filePath(QStringLiteral("Inbox"))});
}

QCoro::Task<DiscoveryResult> DocumentsFolderDiscovery::walk() {
  const QString folder = documentsFolder_ ? documentsFolder_() : QString();
  if (folder.isEmpty()) co_return DiscoveryResult(Discovery{});
  auto walking = [folder] { return walkDocuments(folder); };
  DiscoveryResult found = co_await runOffUi(std::move(walking), QStringLiteral("documents folder"));
  co_return found;
}

QCoro::Task<DiscoveryResult> DocumentsFolderDiscovery::discover() {
  QCoro::Task<DiscoveryResult> walking = walk();
  DiscoveryResult found = co_await std::move(walking);
  if (found) lastPrint_ = discoveryPrint(found->files);
  co_return found;
}

QCoro::Task<bool> DocumentsFolderDiscovery::requestAccess() { co_return true; }

QCoro::Task<bool> DocumentsFolderDiscovery::changedSinceLastScan() {
  if (!lastPrint_) co_return true;
  QCoro::Task<DiscoveryResult> walking = walk();
  const DiscoveryResult found = co_await std::move(walking);
  // A walk that failed tells nothing new; a rescan would fail the same way.
  if (!found) co_return false;
  co_return discoveryPrint(found->files) != *lastPrint_;
}

}  // namespace pylo
