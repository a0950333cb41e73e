#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include <qcoro/qcorotask.h>

namespace pylo {

// What the theme screens open: font files for the font picker, theme files for the themes page.
enum class ThemePickKind { font, theme };

QStringList themePickPatterns(ThemePickKind kind);

// Where no portal answers, the program's own file dialog; set by the start-up.
std::function<QCoro::Task<QString>(ThemePickKind)>& themePickDialog();

// The portal's open dialog for one file of that kind (`typeLabel` names the group), else the
// dialog; empty when nothing was chosen.
QCoro::Task<QString> pickForThemes(ThemePickKind kind, QString typeLabel);

}  // namespace pylo
