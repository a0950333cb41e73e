#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace pylo {

// The failure side of an Expected, spelled out so that a value and an error of related
// types never convert into each other by accident.
template <typename E>
struct Unexpected {
  // A constructor rather than an aggregate, so that Unexpected(e) compiles on clang 14 too.
  explicit Unexpected(E e) : error(std::move(e)) {}
  E error;
};
template <typename E>
Unexpected(E) -> Unexpected<E>;

// A value or the reason there is none: how failures travel instead of exceptions.
// The subset of std::expected (C++23) that we use, with the same spelling.
template <typename T, typename E>
class Expected {
 public:
  Expected()
    requires std::is_default_constructible_v<T>
      : v_(std::in_place_index<0>) {}
  Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Expected(Unexpected<E> failure) : v_(std::in_place_index<1>, std::move(failure.error)) {}

  bool has_value() const { return v_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const E& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, E> v_;
};

template <typename E>
class Expected<void, E> {
 public:
  Expected() = default;
  Expected(Unexpected<E> failure) : failed_(true), e_(std::move(failure.error)) {}

  bool has_value() const { return !failed_; }
  explicit operator bool() const { return has_value(); }
  const E& error() const { return e_; }

 private:
  bool failed_ = false;
  E e_{};
};

}  // namespace pylo
