#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/workers.h"

namespace pylo {

// What became of a cloud write within the settling limit.
enum class WriteAck { confirmed, pending, refused };

QString toString(WriteAck ack);  // "WriteAck.confirmed", ...

template <typename E>
struct SettledWrite {
  WriteAck ack = WriteAck::pending;
  std::optional<E> error;  // set when refused
};

inline constexpr std::chrono::milliseconds kSettleLimit{10'000};

// Turns a started cloud write (yielding nothing on success, its error otherwise) into a prompt
// outcome: confirmed, still queued by the database (pending), or refused with its error. The
// write is never cancelled; a failure after the limit is absorbed, its caller was told pending.
template <typename E>
QCoro::Task<SettledWrite<E>> settleWrite(QCoro::Task<std::optional<E>> write,
                                         std::chrono::milliseconds limit = kSettleLimit) {
  const std::optional<std::optional<E>> answer = co_await orGiveUp(std::move(write), limit);
  if (!answer) co_return SettledWrite<E>{WriteAck::pending, std::nullopt};
  if (*answer) co_return SettledWrite<E>{WriteAck::refused, **answer};
  co_return SettledWrite<E>{WriteAck::confirmed, std::nullopt};
}

}  // namespace pylo
