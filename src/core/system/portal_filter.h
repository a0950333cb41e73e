#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace pylo {

// One entry of the portal chooser's file-type list: a name and its (kind, pattern) pairs,
// where kind 0 is a glob and kind 1 a MIME type.
struct PortalFilter {
  QString name;
  QList<QPair<uint, QString>> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& filter);
const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& filter);

// The chooser's options for opening one file of `filter`'s kinds, in a modal dialog.
QVariantMap openOneFileOptions(const PortalFilter& filter);

// Registers the filter types with D-Bus; any number of calls.
void registerPortalFilterTypes();

}  // namespace pylo

Q_DECLARE_METATYPE(pylo::PortalFilter)
