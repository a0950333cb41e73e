#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

namespace pylo {

class TimerSource;

// One answer of the update site, whatever its status.
struct SiteAnswer {
  int status = 0;
  QByteArray contentType;
  QByteArray body;
};

enum class SiteFailure { timedOut, offline };

struct SiteError {
  SiteFailure kind = SiteFailure::offline;
  QString message;  // the error's shape, never the address
};

// The largest manifest read; a bigger answer is not a manifest.
inline constexpr qint64 kLongestManifest = 1024 * 1024;

// GET of `address` within `limit` on a client of its own, so that the request owns all it
// uses: the answer, or why none came (the limit, or no connection).
QCoro::Task<Expected<SiteAnswer, SiteError>> getFromSite(QUrl address, std::chrono::milliseconds limit,
                                                         TimerSource& timers);

}  // namespace pylo
