#pragma once

#include <QByteArray>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ui/actions/tag_edit_rules.h"

namespace pylo {

// The edit sheet in the engine's sheet stack: the texts in field order, untrimmed, on save;
// none when the user leaves it (after the discard question, once something changed).
QCoro::Task<std::optional<QStringList>> showEditSheet(QPointer<QQmlEngine> engine, EditForm form);

// The square crop sheet over a picture: the framed part's bytes, or none when cancelled.
QCoro::Task<std::optional<QByteArray>> showImageCropSheet(QPointer<QQmlEngine> engine, QByteArray picture);

}  // namespace pylo
