#include "core/util/retry_watch.h"

#include <QDebug>
#include <QRegularExpression>
#include <algorithm>

namespace pylo::retry_watch_detail {
namespace {

// Error texts of network layers often carry the address; its query may hold a token.
QString withoutUrlQueries(QString text) {
  static const QRegularExpression query(QStringLiteral("(\\b[a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)\\?[^\\s#]*"));
  return text.replace(query, QStringLiteral("\\1"));
}

}  // namespace

std::chrono::milliseconds waitAfter(int failures) {
  const int shift = std::clamp(failures, 0, 4);
  return std::chrono::seconds(5) * (1 << shift);
}

void logFailure(const QString& name, const QString& error) {
  qDebug().noquote() << QStringLiteral("Pylo: ") + name + QStringLiteral(" watch: ") +
                            withoutUrlQueries(error);
}

}  // namespace pylo::retry_watch_detail
