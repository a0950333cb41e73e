#include "data/cloud/cloud_client.h"

#include <QNetworkAccessManager>

#include "data/cloud/firestore_rest.h"
#include "data/cloud/functions_rest.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/storage_rest.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString problemOf(const char* member, const QString& shape) {
  return u"Pylo: services file cloud."_s + QLatin1String(member) + u" set aside ("_s + shape + u')';
}

}  // namespace

CloudOptions cloudOptionsOf(const ServicesFile& file, QStringList* problems) {
  CloudOptions options;
  const boost::json::value* section = file.document.if_contains("cloud");
  if (!section) return options;
  QStringList spoiled;
  if (!section->is_object()) {
    if (problems) *problems << u"Pylo: services file cloud set aside (not an object)"_s;
    return options;
  }
  const boost::json::object& cloud = section->get_object();
  const auto text = [&](const char* member, QString& into) {
    const boost::json::value* value = cloud.if_contains(member);
    if (!value) return;
    if (!value->is_string()) {
      spoiled << problemOf(member, u"not a text"_s);
      return;
    }
    into = QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
  };
  const auto address = [&](const char* member, QUrl& into) {
    QString given;
    text(member, given);
    if (given.isEmpty()) return;
    const QUrl url(given);
    if (usableServiceBase(url))
      into = url;
    else
      spoiled << problemOf(member, u"not an http or https address"_s);
  };
  text("apiKey", options.apiKey);
  text("appId", options.appId);
  text("projectId", options.projectId);
  text("authDomain", options.authDomain);
  text("storageBucket", options.storageBucket);
  text("storageDownloadHost", options.storageDownloadHost);
  text("functionsRegion", options.functionsRegion);
  address("identityToolkit", options.identityToolkit);
  address("secureToken", options.secureToken);
  address("firestore", options.firestore);
  address("storage", options.storage);
  address("functions", options.functions);
  if (problems) *problems << spoiled;
  return options;
}

CloudClient::CloudClient(CloudOptions options)
    : options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {
  auth_ = std::make_unique<IdentityRest>(options_, network_.get());
  db_ = std::make_unique<FirestoreRest>(options_, auth_.get(), network_.get());
  files_ = std::make_unique<StorageRest>(options_, auth_.get(), network_.get());
  functions_ = std::make_unique<FunctionsRest>(options_, auth_.get(), network_.get());
}

CloudClient::~CloudClient() = default;

QString CloudClient::describe() const {
  const QUrl& documents = options_.firestore;
  QString where = documents.host();
  if (documents.port() > 0) where += u':' + QString::number(documents.port());
  return u"project "_s + options_.projectId + u", documents at "_s + where;
}

}  // namespace pylo
