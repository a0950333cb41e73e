#pragma once

#include <QString>

namespace pylo {

// Replaces XML and HTML character references: the common named ones, decimal and hexadecimal
// ones (code points from 32 up, no surrogates). A reference that does not resolve, or an "&"
// without a ";" within 12 characters, stays as written.
QString decodeEntities(const QString& text);

}  // namespace pylo
