#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pylo {

// The lower-cased charset parameter of a Content-Type value; none when absent or empty.
std::optional<QString> charsetOf(const QString& contentType);

// A feed's bytes as text: the XML declaration's encoding first, then a UTF-8 byte order mark,
// then the header's charset (distrusted when the bytes are valid UTF-8). Never fails.
QString decodeBody(const QByteArray& bytes, const std::optional<QString>& contentType);

}  // namespace pylo
