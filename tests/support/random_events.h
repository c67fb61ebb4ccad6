#pragma once

#include <cstdlib>
#include <random>

namespace support {

// The source of a test's random input. RANDOM_EVENTS in the environment asks for a longer run, and
// RANDOM_SEED for another one.
class RandomEvents {
 public:
  explicit RandomEvents(int usual_count)
      : count(FromEnvironment("RANDOM_EVENTS", usual_count)),
        engine_(FromEnvironment("RANDOM_SEED", 1)) {}

  const int count;

  int Between(int low, int high) { return low + engine_() % (high - low + 1); }

  template <typename Choices>
  auto OneOf(const Choices& choices) {
    return choices[Between(0, std::size(choices) - 1)];
  }

 private:
  static int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
  }

  std::mt19937 engine_;
};

}  // namespace support
