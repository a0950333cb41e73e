#include "data/cloud/firestore_json.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace pylo::firestore {

using namespace Qt::StringLiterals;

namespace {

CloudError invalid(QString why) { return CloudError{CloudFailure::invalidArgument, std::move(why)}; }

QJsonArray encodeValues(const QVariantList& values) {
  QJsonArray out;
  for (const QVariant& value : values) out.append(encodeValue(value));
  return out;
}

QJsonObject encodeMapFields(const QVariantMap& map) {
  QJsonObject fields;
  for (auto it = map.begin(); it != map.end(); ++it) fields.insert(it.key(), encodeValue(it.value()));
  return fields;
}

QString timestampText(const QDateTime& time) {
  return time.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz'Z'"_s);
}

bool isFieldOp(const QVariant& value) { return value.metaType() == QMetaType::fromType<FieldOp>(); }

QJsonObject transformOf(const QStringList& segments, const FieldOp& op) {
  QJsonObject transform{{u"fieldPath"_s, quotedFieldPath(segments)}};
  switch (op.kind) {
    case FieldOp::Kind::serverTimestamp: transform.insert(u"setToServerValue"_s, u"REQUEST_TIME"_s); break;
    case FieldOp::Kind::increment: transform.insert(u"increment"_s, encodeValue(op.operand)); break;
    case FieldOp::Kind::arrayUnion:
      transform.insert(u"appendMissingElements"_s, QJsonObject{{u"values"_s, encodeValues(op.operand.toList())}});
      break;
    case FieldOp::Kind::arrayRemove:
      transform.insert(u"removeAllFromArray"_s, QJsonObject{{u"values"_s, encodeValues(op.operand.toList())}});
      break;
    case FieldOp::Kind::remove: break;
  }
  return transform;
}

// Splits a write's fields into the plain values, the server's transforms and, where `leaves`
// is given, the paths of every leaf written or removed (a merge's mask).
struct Split {
  QJsonArray transforms;
  QStringList* leaves = nullptr;
  bool removalAllowed = false;
  std::optional<CloudError> error;

  QVariantMap plain(const QVariantMap& fields, const QStringList& at) {
    QVariantMap out;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const QStringList segments = at + QStringList{it.key()};
      if (isFieldOp(it.value())) {
        const FieldOp op = it.value().value<FieldOp>();
        if (op.kind != FieldOp::Kind::remove) {
          transforms.append(transformOf(segments, op));
        } else if (!removalAllowed || !leaves) {
          error = invalid(u"a field removal outside a merge or an update"_s);
        } else {
          leaves->append(quotedFieldPath(segments));
        }
        continue;
      }
      if (it.value().metaType() == QMetaType::fromType<QVariantMap>() && !it.value().toMap().isEmpty()) {
        const QVariantMap inner = plain(it.value().toMap(), segments);
        if (!inner.isEmpty()) out.insert(it.key(), inner);
        continue;
      }
      if (leaves) leaves->append(quotedFieldPath(segments));
      out.insert(it.key(), it.value());
    }
    return out;
  }
};

void putAt(QVariantMap& root, QStringList segments, QVariant value) {
  const QString key = segments.takeFirst();
  if (segments.isEmpty()) {
    root.insert(key, std::move(value));
    return;
  }
  QVariantMap inner = root.value(key).toMap();
  putAt(inner, std::move(segments), std::move(value));
  root.insert(key, inner);
}

const char* opName(FilterOp op) {
  switch (op) {
    case FilterOp::equal: return "EQUAL";
    case FilterOp::notEqual: return "NOT_EQUAL";
    case FilterOp::less: return "LESS_THAN";
    case FilterOp::lessOrEqual: return "LESS_THAN_OR_EQUAL";
    case FilterOp::greater: return "GREATER_THAN";
    case FilterOp::greaterOrEqual: return "GREATER_THAN_OR_EQUAL";
    case FilterOp::arrayContains: return "ARRAY_CONTAINS";
    case FilterOp::in: return "IN";
    case FilterOp::arrayContainsAny: return "ARRAY_CONTAINS_ANY";
    case FilterOp::notIn: return "NOT_IN";
  }
  return "EQUAL";
}

bool takesList(FilterOp op) { return op == FilterOp::in || op == FilterOp::arrayContainsAny || op == FilterOp::notIn; }

QJsonObject fieldRef(const QString& dotted) { return QJsonObject{{u"fieldPath"_s, quotedFieldPath(dotted)}}; }

// A document path as the reference the server compares document ids with.
QJsonObject referenceTo(const QVariant& path, const QString& root) {
  return {{u"referenceValue"_s, root + u'/' + path.toString()}};
}

QJsonObject encodeFilterValue(const CloudFilter& filter, const QString& root) {
  if (filter.field != CloudFilter::documentId()) return encodeValue(filter.value);
  if (!takesList(filter.op)) return referenceTo(filter.value, root);
  QJsonArray references;
  for (const QVariant& path : filter.value.toList()) references.append(referenceTo(path, root));
  return {{u"arrayValue"_s, QJsonObject{{u"values"_s, references}}}};
}

Expected<QJsonObject, CloudError> encodeFilter(const CloudFilter& filter, const QString& root) {
  if (takesList(filter.op)) {
    const qsizetype n = filter.value.toList().size();
    if (n == 0 || n > CloudQuery::kMaxInValues)
      return Unexpected{invalid(u"a list filter takes 1 to 10 values"_s)};
  }
  if (!filter.value.isValid() && (filter.op == FilterOp::equal || filter.op == FilterOp::notEqual)) {
    return QJsonObject{{u"unaryFilter"_s, QJsonObject{{u"op"_s, filter.op == FilterOp::equal ? u"IS_NULL"_s : u"IS_NOT_NULL"_s},
                                                      {u"field"_s, fieldRef(filter.field)}}}};
  }
  return QJsonObject{{u"fieldFilter"_s, QJsonObject{{u"field"_s, fieldRef(filter.field)},
                                                    {u"op"_s, QString::fromLatin1(opName(filter.op))},
                                                    {u"value"_s, encodeFilterValue(filter, root)}}}};
}

}  // namespace

QString quotedFieldPath(const QStringList& segments) {
  static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
  QStringList quoted;
  for (const QString& segment : segments) {
    if (plain.match(segment).hasMatch()) {
      quoted.append(segment);
      continue;
    }
    QString escaped = segment;
    escaped.replace(u'\\', u"\\\\"_s).replace(u'`', u"\\`"_s);
    quoted.append(u'`' + escaped + u'`');
  }
  return quoted.join(u'.');
}

QString quotedFieldPath(const QString& dotted) { return quotedFieldPath(dotted.split(u'.')); }

QJsonObject encodeValue(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return {{u"nullValue"_s, QJsonValue::Null}};
    case QMetaType::Bool: return {{u"booleanValue"_s, value.toBool()}};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return {{u"integerValue"_s, QString::number(value.toLongLong())}};
    case QMetaType::Float:
    case QMetaType::Double: return {{u"doubleValue"_s, value.toDouble()}};
    case QMetaType::QByteArray: return {{u"bytesValue"_s, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QDateTime: return {{u"timestampValue"_s, timestampText(value.toDateTime())}};
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
      return {{u"arrayValue"_s, QJsonObject{{u"values"_s, encodeValues(value.toList())}}}};
    case QMetaType::QVariantMap: return {{u"mapValue"_s, QJsonObject{{u"fields"_s, encodeMapFields(value.toMap())}}}};
    default: return {{u"stringValue"_s, value.toString()}};
  }
}

QVariant decodeValue(const QJsonObject& value) {
  if (value.contains(u"stringValue"_s)) return value.value(u"stringValue"_s).toString();
  if (value.contains(u"integerValue"_s)) return value.value(u"integerValue"_s).toString().toLongLong();
  if (value.contains(u"doubleValue"_s)) return value.value(u"doubleValue"_s).toDouble();
  if (value.contains(u"booleanValue"_s)) return value.value(u"booleanValue"_s).toBool();
  if (value.contains(u"timestampValue"_s))
    return QDateTime::fromString(value.value(u"timestampValue"_s).toString(), Qt::ISODateWithMs).toUTC();
  if (value.contains(u"bytesValue"_s))
    return QByteArray::fromBase64(value.value(u"bytesValue"_s).toString().toLatin1());
  if (value.contains(u"referenceValue"_s)) return value.value(u"referenceValue"_s).toString().section(u"/documents/"_s, 1);
  if (value.contains(u"arrayValue"_s)) {
    QVariantList items;
    for (const QJsonValue& item : value.value(u"arrayValue"_s).toObject().value(u"values"_s).toArray())
      items.append(decodeValue(item.toObject()));
    return items;
  }
  if (value.contains(u"mapValue"_s)) return decodeFields(value.value(u"mapValue"_s).toObject().value(u"fields"_s).toObject());
  if (value.contains(u"geoPointValue"_s)) return value.value(u"geoPointValue"_s).toObject().toVariantMap();
  return {};
}

CloudFields decodeFields(const QJsonObject& fields) {
  CloudFields out;
  for (auto it = fields.begin(); it != fields.end(); ++it) out.insert(it.key(), decodeValue(it.value().toObject()));
  return out;
}

CloudDoc decodeDocument(const QJsonObject& document, const QString& root) {
  CloudDoc doc;
  doc.path = document.value(u"name"_s).toString().mid(root.size() + 1);
  doc.exists = true;
  doc.data = decodeFields(document.value(u"fields"_s).toObject());
  doc.updateTime = QDateTime::fromString(document.value(u"updateTime"_s).toString(), Qt::ISODateWithMs).toUTC();
  return doc;
}

Expected<QJsonObject, CloudError> encodeWrite(const CloudWrite& write, const QString& root) {
  if (write.path.isEmpty() || write.path.split(u'/').size() % 2 != 0)
    return Unexpected{invalid(u"not a document path"_s)};
  const QString name = root + u'/' + write.path;
  if (write.kind == CloudWrite::Kind::remove) return QJsonObject{{u"delete"_s, name}};

  QStringList mask;
  Split split;
  QVariantMap plain;
  switch (write.kind) {
    case CloudWrite::Kind::merge:
      split.leaves = &mask;
      split.removalAllowed = true;
      plain = split.plain(write.fields, {});
      break;
    case CloudWrite::Kind::update:
      // Dotted keys name nested fields; each key is replaced whole.
      for (auto it = write.fields.begin(); it != write.fields.end(); ++it) {
        const QStringList segments = it.key().split(u'.');
        if (isFieldOp(it.value())) {
          const FieldOp op = it.value().value<FieldOp>();
          if (op.kind == FieldOp::Kind::remove) mask.append(quotedFieldPath(segments));
          else split.transforms.append(transformOf(segments, op));
          continue;
        }
        mask.append(quotedFieldPath(segments));
        const bool nested = it.value().metaType() == QMetaType::fromType<QVariantMap>();
        putAt(plain, segments, nested ? QVariant(split.plain(it.value().toMap(), segments)) : it.value());
      }
      break;
    default: plain = split.plain(write.fields, {}); break;
  }
  if (split.error) return Unexpected{*split.error};

  QJsonObject out{{u"update"_s, QJsonObject{{u"name"_s, name}, {u"fields"_s, encodeMapFields(plain)}}}};
  if (write.kind == CloudWrite::Kind::merge || write.kind == CloudWrite::Kind::update)
    out.insert(u"updateMask"_s, QJsonObject{{u"fieldPaths"_s, QJsonArray::fromStringList(mask)}});
  if (!split.transforms.isEmpty()) out.insert(u"updateTransforms"_s, split.transforms);
  if (write.kind == CloudWrite::Kind::update) out.insert(u"currentDocument"_s, QJsonObject{{u"exists"_s, true}});
  if (write.kind == CloudWrite::Kind::create) out.insert(u"currentDocument"_s, QJsonObject{{u"exists"_s, false}});
  return out;
}

Expected<EncodedQuery, CloudError> encodeQuery(const CloudQuery& query, const QString& root) {
  const QStringList segments = query.collection.split(u'/');
  if (query.collection.isEmpty() || (query.group ? segments.size() != 1 : segments.size() % 2 != 1))
    return Unexpected{invalid(u"not a collection"_s)};
  EncodedQuery out;
  out.parent = query.group || segments.size() == 1 ? root : root + u'/' + segments.mid(0, segments.size() - 1).join(u'/');
  QJsonObject from{{u"collectionId"_s, segments.last()}};
  if (query.group) from.insert(u"allDescendants"_s, true);
  out.structuredQuery.insert(u"from"_s, QJsonArray{from});

  QJsonArray filters;
  for (const CloudFilter& filter : query.filters) {
    auto encoded = encodeFilter(filter, root);
    if (!encoded) return Unexpected{encoded.error()};
    filters.append(*encoded);
  }
  if (filters.size() == 1) out.structuredQuery.insert(u"where"_s, filters.first());
  if (filters.size() > 1)
    out.structuredQuery.insert(u"where"_s, QJsonObject{{u"compositeFilter"_s, QJsonObject{{u"op"_s, u"AND"_s}, {u"filters"_s, filters}}}});

  QJsonArray order;
  for (const CloudOrder& by : query.order)
    order.append(QJsonObject{{u"field"_s, fieldRef(by.field)}, {u"direction"_s, by.descending ? u"DESCENDING"_s : u"ASCENDING"_s}});
  if (!order.isEmpty()) out.structuredQuery.insert(u"orderBy"_s, order);
  if (!query.startAfter.isEmpty()) {
    if (query.startAfter.size() > query.order.size()) return Unexpected{invalid(u"a cursor longer than the order"_s)};
    out.structuredQuery.insert(u"startAt"_s, QJsonObject{{u"values"_s, encodeValues(query.startAfter)}, {u"before"_s, false}});
  }
  if (query.limit < 0) return Unexpected{invalid(u"a negative limit"_s)};
  if (query.limit > 0) out.structuredQuery.insert(u"limit"_s, query.limit);
  return out;
}

}  // namespace pylo::firestore
