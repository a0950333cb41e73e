#pragma once

#include <QList>
#include <QVariantList>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ui/folders/non_music_question.h"

class QQmlEngine;

namespace pylo {

class SheetStack;

// The rows as the dialog shows them: {glyph, name, count}.
QVariantList nonMusicDialogRows(const QList<NonMusicRow>& rows);

// The question's dialog in the sheet stack's dialog frame: true hides, false keeps showing,
// none when it was dismissed.
std::function<QCoro::Task<std::optional<bool>>(QList<NonMusicRow>)> nonMusicDialog(QQmlEngine& engine,
                                                                                    SheetStack& sheets);

}  // namespace pylo
