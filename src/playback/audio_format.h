#pragma once

#include <QString>
#include <optional>

namespace pylo {

// The lower-case audio format of a path or address, from its file name; none when the name
// does not end in a known audio format.
std::optional<QString> audioFormatOf(const QString& pathOrAddress);

}  // namespace pylo
