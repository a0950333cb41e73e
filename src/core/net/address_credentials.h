#pragma once

#include <QString>

namespace pylo {

// An address fit to be kept: a web address loses its user part and every query item that
// carries a credential (media servers put user names, tokens, salts and keys there). Other
// texts (a source's own art reference, a file path) come back unchanged.
QString withoutCredentials(const QString& address);

}  // namespace pylo
