#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include "core/expected.h"
#include "data/cloud/cloud_db.h"

namespace pylo::firestore {

// The REST forms of values, writes and queries (the API reference's `Value`, `Write`,
// `StructuredQuery`). `root` is "projects/P/databases/(default)/documents".

QJsonObject encodeValue(const QVariant& value);
QVariant decodeValue(const QJsonObject& value);
CloudFields decodeFields(const QJsonObject& fields);
// A document resource into a document of the relative path.
CloudDoc decodeDocument(const QJsonObject& document, const QString& root);

// A field path with each segment quoted where it is not a plain name: ["a", "b c"] -> a.`b c`.
QString quotedFieldPath(const QStringList& segments);
QString quotedFieldPath(const QString& dotted);

// A write; fails as invalid when a field op sits where the kind forbids it.
Expected<QJsonObject, CloudError> encodeWrite(const CloudWrite& write, const QString& root);
// The structured query and the parent resource it runs under.
struct EncodedQuery {
  QString parent;
  QJsonObject structuredQuery;
};
Expected<EncodedQuery, CloudError> encodeQuery(const CloudQuery& query, const QString& root);

}  // namespace pylo::firestore
