#pragma once

#include <QStringList>
#include <memory>

#include "core/config/services_file.h"
#include "data/cloud/cloud_options.h"

class QNetworkAccessManager;

namespace pylo {

class CloudAuth;
class CloudDb;
class CloudFiles;
class CloudFunctions;

// The options of the services file's "cloud" section. A member of the wrong shape keeps its
// default and adds a line to `problems` (never a value: the section holds the project's key).
CloudOptions cloudOptionsOf(const ServicesFile& file, QStringList* problems = nullptr);

// The cloud back end of this run: the accounts, the documents, the files and the callables,
// on one network client, as the account signed in to `auth`.
class CloudClient {
 public:
  explicit CloudClient(CloudOptions options);
  ~CloudClient();

  CloudAuth& auth() { return *auth_; }
  CloudDb& db() { return *db_; }
  CloudFiles& files() { return *files_; }
  CloudFunctions& functions() { return *functions_; }
  const CloudOptions& options() const { return options_; }

  // Where it points, for the start-up log: the project and the documents' host, no key.
  QString describe() const;

 private:
  CloudOptions options_;
  std::unique_ptr<QNetworkAccessManager> network_;
  std::unique_ptr<CloudAuth> auth_;
  std::unique_ptr<CloudDb> db_;
  std::unique_ptr<CloudFiles> files_;
  std::unique_ptr<CloudFunctions> functions_;
};

}  // namespace pylo
