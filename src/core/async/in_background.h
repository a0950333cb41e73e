#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace pylo {

// Runs `fn` (with the inputs it carries) on the shared thread pool and resumes the caller on
// its own thread with the result.
// GCC 12 destroys temporaries inside a co_await expression twice when they are a QFuture or a
// lambda with captures: the future is kept in a named local here, and callers name their
// lambda before awaiting inBackground(std::move(work)).
template <typename Fn, typename R = std::invoke_result_t<Fn&>>
QCoro::Task<R> inBackground(Fn fn) {
  QFuture<R> future = QtConcurrent::run(std::move(fn));
  R result = co_await future;
  co_return result;
}

}  // namespace pylo
