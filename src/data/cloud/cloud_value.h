#pragma once

#include <QMetaType>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace pylo {

// A document's fields: text keys to values. A value is null (an invalid QVariant), a bool, an
// integer, a double, a QString, a QByteArray (bytes), a QDateTime (a timestamp), a QVariantList
// or a nested QVariantMap; in writes also a `FieldOp`.
using CloudFields = QVariantMap;

// A value the server works out when it applies the write.
struct FieldOp {
  enum class Kind { serverTimestamp, increment, arrayUnion, arrayRemove, remove };
  Kind kind = Kind::serverTimestamp;
  QVariant operand;  // the step of an increment, the elements of an array union or removal

  static QVariant serverTimestamp() { return QVariant::fromValue(FieldOp{Kind::serverTimestamp, {}}); }
  static QVariant increment(qint64 by) { return QVariant::fromValue(FieldOp{Kind::increment, by}); }
  static QVariant arrayUnion(QVariantList items) { return QVariant::fromValue(FieldOp{Kind::arrayUnion, items}); }
  static QVariant arrayRemove(QVariantList items) { return QVariant::fromValue(FieldOp{Kind::arrayRemove, items}); }
  // Removes the field; only in a merge or an update.
  static QVariant deleteField() { return QVariant::fromValue(FieldOp{Kind::remove, {}}); }

  bool operator==(const FieldOp&) const = default;
};

}  // namespace pylo

Q_DECLARE_METATYPE(pylo::FieldOp)
