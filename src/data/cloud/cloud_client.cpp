#include "data/cloud/cloud_client.h"

#include <QNetworkAccessManager>

#include "data/cloud/firestore_rest.h"
#include "data/cloud/functions_rest.h"
#include "data/cloud/identity_rest.h"
#include "data/cloud/storage_rest.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString problemOf(const QString& member, const QString& shape) {
  return u"Pylo: services file cloud."_s + member + u" set aside ("_s + shape + u')';
}

// Reads the members of one object of the section; a member of the wrong shape keeps the
// default and is named in `spoiled`.
struct MemberReader {
  const boost::json::object& object;
  QString path;  // "", "google." or "apple."
  QStringList& spoiled;

  void text(const char* member, QString& into) const {
    const boost::json::value* value = object.if_contains(member);
    if (!value) return;
    if (!value->is_string()) {
      spoiled << problemOf(path + QLatin1String(member), u"not a text"_s);
      return;
    }
    into = QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
  }
  void address(const char* member, QUrl& into) const {
    QString given;
    text(member, given);
    if (given.isEmpty()) return;
    const QUrl url(given);
    if (usableServiceBase(url))
      into = url;
    else
      spoiled << problemOf(path + QLatin1String(member), u"not an http or https address"_s);
  }
};

// The "google" member: {authorize, token, revoke, clientId, clientSecret}.
void readGoogle(const boost::json::object& cloud, GoogleOptions& into, QStringList& spoiled) {
  const boost::json::value* section = cloud.if_contains("google");
  if (!section) return;
  if (!section->is_object()) {
    spoiled << problemOf(u"google"_s, u"not an object"_s);
    return;
  }
  const MemberReader google{section->get_object(), u"google."_s, spoiled};
  google.address("authorize", into.authorize);
  google.address("token", into.token);
  google.address("revoke", into.revoke);
  google.text("clientId", into.clientId);
  google.text("clientSecret", into.clientSecret);
}

// The "apple" member: {authorize, relay, servicesId}.
void readApple(const boost::json::object& cloud, AppleOptions& into, QStringList& spoiled) {
  const boost::json::value* section = cloud.if_contains("apple");
  if (!section) return;
  if (!section->is_object()) {
    spoiled << problemOf(u"apple"_s, u"not an object"_s);
    return;
  }
  const MemberReader apple{section->get_object(), u"apple."_s, spoiled};
  apple.address("authorize", into.authorize);
  apple.address("relay", into.relay);
  apple.text("servicesId", into.servicesId);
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
  const MemberReader cloud{section->get_object(), QString(), spoiled};
  cloud.text("apiKey", options.apiKey);
  cloud.text("appId", options.appId);
  cloud.text("projectId", options.projectId);
  cloud.text("authDomain", options.authDomain);
  cloud.text("storageBucket", options.storageBucket);
  cloud.text("storageDownloadHost", options.storageDownloadHost);
  cloud.text("functionsRegion", options.functionsRegion);
  cloud.address("identityToolkit", options.identityToolkit);
  cloud.address("secureToken", options.secureToken);
  cloud.address("firestore", options.firestore);
  cloud.address("storage", options.storage);
  cloud.address("functions", options.functions);
  readGoogle(section->get_object(), options.google, spoiled);
  readApple(section->get_object(), options.apple, spoiled);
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
