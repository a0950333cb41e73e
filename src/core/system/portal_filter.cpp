#include "core/system/portal_filter.h"

#include <QDBusMetaType>

namespace pylo {

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter) {
  out.beginStructure();
  out << filter.name;
  out.beginArray(qMetaTypeId<QPair<uint, QString>>());
  for (const auto& [kind, pattern] : filter.patterns) {
    out.beginStructure();
    out << kind << pattern;
    out.endStructure();
  }
  out.endArray();
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter) {
  in.beginStructure();
  in >> filter.name;
  in.beginArray();
  filter.patterns.clear();
  while (!in.atEnd()) {
    QPair<uint, QString> pattern;
    in.beginStructure();
    in >> pattern.first >> pattern.second;
    in.endStructure();
    filter.patterns.append(pattern);
  }
  in.endArray();
  in.endStructure();
  return in;
}

void registerPortalFilterTypes() {
  qDBusRegisterMetaType<QPair<uint, QString>>();
  qDBusRegisterMetaType<PortalFilter>();
  qDBusRegisterMetaType<QList<PortalFilter>>();
}

QVariantMap openOneFileOptions(const PortalFilter& filter) {
  return {{QStringLiteral("multiple"), false},
          {QStringLiteral("modal"), true},
          {QStringLiteral("filters"), QVariant::fromValue(QList<PortalFilter>{filter})},
          {QStringLiteral("current_filter"), QVariant::fromValue(filter)}};
}

}  // namespace pylo
