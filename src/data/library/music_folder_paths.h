#pragma once

#include <QString>
#include <optional>

namespace pylo {

// The system's own music folder: the XDG music folder. None when the desktop names none (unset,
// or set to the home folder, which is how the XDG convention switches a folder off).
std::optional<QString> systemMusicFolder();

// A folder named by the user or by the settings, as a clean absolute path: a local path or a
// "file:" URL, with "." and ".." resolved in the text and repeated or trailing "/" dropped, so
// that the text cannot point outside what it names. None for an empty, relative or remote one.
std::optional<QString> cleanFolderPath(const QString& text);

// Whether two clean folder paths name the same folder: the same text, or, when both exist, the
// same folder once links are resolved.
bool sameFolder(const QString& a, const QString& b);

}  // namespace pylo
