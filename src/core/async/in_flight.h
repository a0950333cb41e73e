#pragma once

#include <memory>

namespace pylo {

// Counts the owner's asynchronous steps that are still running. Each step holds a `Hold` for
// as long as it runs; the count outlives the owner, so a step that ends late is harmless.
class InFlight {
 public:
  class Hold {
   public:
    explicit Hold(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~Hold() { --*count_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::shared_ptr<int> count_;
  };

  Hold hold() const { return Hold(count_); }
  int count() const { return *count_; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace pylo
