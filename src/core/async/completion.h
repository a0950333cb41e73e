#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace pylo {

namespace detail {
// Resumes a coroutine on a later turn of the UI thread's event loop, never inside the caller,
// so that whoever completes something is never re-entered by its waiters.
inline void resumeLater(std::coroutine_handle<> handle) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    handle.resume();
    return;
  }
  QMetaObject::invokeMethod(app, [handle] { handle.resume(); }, Qt::QueuedConnection);
}

inline void runLater(std::function<void()> then) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    then();
    return;
  }
  QMetaObject::invokeMethod(app, std::move(then), Qt::QueuedConnection);
}
}  // namespace detail

// A one-shot result that any number of coroutines can await: completed (or failed) once,
// later attempts change nothing. Copies share one state. UI thread only.
template <typename T>
class Completion {
 public:
  Completion() : s_(std::make_shared<State>()) {}

  bool isComplete() const { return s_->value.has_value() || s_->failure; }

  // Returns whether this call was the one that completed it.
  bool complete(T value) {
    if (isComplete()) return false;
    s_->value.emplace(std::move(value));
    wake();
    return true;
  }
  bool fail(std::exception_ptr failure) {
    if (isComplete()) return false;
    s_->failure = std::move(failure);
    wake();
    return true;
  }

  bool sameAs(const Completion& other) const { return s_ == other.s_; }

  // Runs `then` on a later turn of the event loop once this is completed or failed. Unlike a
  // suspended awaiter, a callback that never runs goes with the last copy of the completion.
  void whenComplete(std::function<void()> then) const {
    if (isComplete()) {
      detail::runLater(std::move(then));
      return;
    }
    s_->callbacks.push_back(std::move(then));
  }

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<State> s;
      bool await_ready() const { return s->value.has_value() || s->failure; }
      void await_suspend(std::coroutine_handle<> handle) { s->waiters.push_back(handle); }
      T await_resume() const {
        if (s->failure) std::rethrow_exception(s->failure);
        return *s->value;
      }
    };
    return Awaiter{s_};
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr failure;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void()>> callbacks;
  };

  void wake() {
    for (std::coroutine_handle<> handle : std::exchange(s_->waiters, {})) detail::resumeLater(handle);
    for (std::function<void()>& then : std::exchange(s_->callbacks, {})) detail::runLater(std::move(then));
  }

  std::shared_ptr<State> s_;
};

using Done = Completion<std::monostate>;

// Awaiting this continues on the next turn of the event loop.
inline auto nextEventLoopTurn() {
  struct Awaiter {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle) { detail::resumeLater(handle); }
    void await_resume() const {}
  };
  return Awaiter{};
}

}  // namespace pylo
