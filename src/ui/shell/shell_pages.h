#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "state/nav/nav_entry.h"

namespace pylo {

// Which QML page shows each screen: the pages that exist, and for the others a plain page
// that names where it is.
namespace ShellPages {

QUrl sourceFor(AppScreen screen);
// Whether the screen has a page of its own in this build.
bool built(AppScreen screen);
// The catalogue key of the plain page's name, or empty when the entry names itself.
QString titleKeyFor(AppScreen screen);
// The name a plain page shows: its catalogue text, else the entry's own album, artist or
// profile, else the name of the tab whose root the page was opened over.
QString plainTitle(const NavEntry& entry, NavTab tab, const std::function<QString(const QString& key)>& text);
QString tabTitleKey(NavTab tab);

}  // namespace ShellPages

}  // namespace pylo
