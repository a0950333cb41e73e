#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

// The sound files a pad takes.
QStringList padSoundPatterns();

// Where no portal answers, the program's own file dialog; set by the start-up.
std::function<QCoro::Task<QString>()>& padSoundDialog();

// The portal's open dialog for one sound file (`typeLabel` names the group), else the dialog.
QCoro::Task<QString> pickPadSound(QString typeLabel);

}  // namespace pylo
