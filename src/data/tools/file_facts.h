#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "domain/tools/library_health.h"

namespace pylo {

// The length of a leading ID3v2 block with its header and footer, or 0 when the bytes do not
// start one.
qint64 id3v2BlockSize(const QByteArray& head);

// Size, bit rate and the leading-tag check of one file; unreadable facts when it cannot be
// opened. Plain functions of their inputs, for the scan's workers.
FileFacts readFileFactsAt(const QString& id, const QString& path);
// MD5 of the whole file in 1 MiB reads, lower-case hex; none when it cannot be read.
std::optional<QString> hashFileAt(const QString& path);

}  // namespace pylo
