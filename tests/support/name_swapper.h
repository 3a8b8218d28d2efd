// Two names of a folder swapped again and again on a thread of its own, as
// another process may swap them while the program opens one of them.
#pragma once

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace quorv::test {

class NameSwapper {
  public:
    NameSwapper(std::filesystem::path a, std::filesystem::path b)
        : a_(std::move(a)), b_(std::move(b)), thread_([this] {
              while (!stop_.load(std::memory_order_relaxed))
                  if (::renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE) == 0)
                      swaps_.fetch_add(1, std::memory_order_relaxed);
          }) {}
    ~NameSwapper() {
        stop_ = true;
        thread_.join();
    }
    NameSwapper(const NameSwapper&) = delete;
    NameSwapper& operator=(const NameSwapper&) = delete;
    long swaps() const { return swaps_.load(); }

  private:
    const std::filesystem::path a_, b_;
    std::atomic<bool> stop_{false};
    std::atomic<long> swaps_{0};
    std::thread thread_;
};

}  // namespace quorv::test
