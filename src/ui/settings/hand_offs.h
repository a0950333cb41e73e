#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace pylo {

// What a settings sheet hands to the desktop: an address for the browser (false when none
// opened) and the clipboard's text.
struct HandOffs {
  std::function<bool(const QUrl& address)> openUrl;
  std::function<QString()> clipboardText;
};

}  // namespace pylo
