#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ui/actions/tag_edit_rules.h"

class QQmlComponent;

namespace pylo {

class SheetStack;

// The component of a sheet file under the module's sheets/, one per engine, made on first use.
QQmlComponent* sheetComponent(QQmlEngine& engine, const QString& file);
// The state behind a sheet goes once the sheet's view has played its closing motion (at the
// latest with the stack).
void releaseWithSheet(SheetStack& sheets, int id, QObject* state);

// The edit sheet in the engine's sheet stack: the texts in field order, untrimmed, on save;
// none when the user leaves it (after the discard question, once something changed).
QCoro::Task<std::optional<QStringList>> showEditSheet(QPointer<QQmlEngine> engine, EditForm form);

// The square crop sheet over a picture: the framed part's bytes, or none when cancelled. The
// hint and the action's label default to the song cover's.
QCoro::Task<std::optional<QByteArray>> showImageCropSheet(QPointer<QQmlEngine> engine, QByteArray picture,
                                                          QString hint = {}, QString action = {});

}  // namespace pylo
