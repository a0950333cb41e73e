#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "data/library/audio_file_discovery.h"

namespace pylo {

// The discovery of hosts where music is not picked by folder: the application's documents
// folder, without its "Inbox" of files handed over by other programs.
class DocumentsFolderDiscovery : public AudioFileDiscovery {
 public:
  explicit DocumentsFolderDiscovery(std::function<QString()> documentsFolder)
      : documentsFolder_(std::move(documentsFolder)) {}

  QCoro::Task<DiscoveryResult> discover() override;
  QCoro::Task<bool> requestAccess() override;
  // True before the first walk; afterwards whether a new walk finds another set of files.
  QCoro::Task<bool> changedSinceLastScan();

  static Discovery walkDocuments(const QString& folder);

 private:
  QCoro::Task<DiscoveryResult> walk();

  std::function<QString()> documentsFolder_;
  std::optional<QString> lastPrint_;
};

}  // namespace pylo
