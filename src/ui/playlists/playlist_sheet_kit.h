#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "ui/kit/sheet_stack.h"

class QQmlComponent;

namespace pylo {

struct ActionScope;

// Closes every open panel.
void closeAllSheets(SheetStack& sheets);

// A titled list of rows ({icon, label, value, detail}) with a cancel row: the picked value,
// none when dismissed. `sub` stacks it on the sheet on top.
QCoro::Task<std::optional<QVariant>> askRows(QPointer<QQmlEngine> engine, QString title, QVariantList rows,
                                             bool sub);
// A sheet with its state in `properties`; the completion's value, none when dismissed.
QCoro::Task<std::optional<QVariant>> showStateSheet(QPointer<QQmlEngine> engine, QString file, QObject* state,
                                                    QString propertyName, bool sub, std::optional<qreal> heightFactor,
                                                    int* idOut = nullptr);

// A song's cover for an `ArtTile`: coverPath, coverUrl, gradientStart, gradientEnd.
QVariantMap trackArt(const Track& track);

}  // namespace pylo
