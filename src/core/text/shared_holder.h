#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace pylo {

// A process-wide set of words in the active language. The language wiring replaces the whole
// set at once; readers take the current set at each use, from any thread.
template <typename Words>
class SharedWords {
 public:
  explicit SharedWords(Words initial) : current_(std::make_shared<const Words>(std::move(initial))) {}

  std::shared_ptr<const Words> get() const { return current_.load(); }
  void set(Words words) { current_.store(std::make_shared<const Words>(std::move(words))); }

 private:
  std::atomic<std::shared_ptr<const Words>> current_;
};

}  // namespace pylo
