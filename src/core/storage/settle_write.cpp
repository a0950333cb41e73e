#include "core/storage/settle_write.h"

namespace pylo {

QString toString(WriteAck ack) {
  switch (ack) {
    case WriteAck::confirmed: return QStringLiteral("WriteAck.confirmed");
    case WriteAck::pending: return QStringLiteral("WriteAck.pending");
    case WriteAck::refused: return QStringLiteral("WriteAck.refused");
  }
  return {};
}

}  // namespace pylo
