#pragma once
// Which phones may press keys tonight. The console makes a join code of six digits when it starts;
// a phone that gives it is handed a random token of 128 bits, which brings the same phone back
// after a reload or a lost connection. Codes and tokens live only as long as the console runs, so
// a token from an earlier evening is worth nothing.
//
// Wrong tries are limited per address (an IPv6 address counts by its /64 network, which one device
// can fill with addresses): kMaxWrongTries within kTryWindow, then the address must wait kPause,
// in which even the right code is refused.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace jurex {

class PhonePairing {
 public:
  using Clock = std::chrono::steady_clock;
  // Fills the buffer with bytes from a cryptographically secure generator.
  using RandomBytes = std::function<void(std::uint8_t* bytes, std::size_t count)>;

  static constexpr int kMaxWrongTries = 5;
  static constexpr std::chrono::seconds kTryWindow{60};
  static constexpr std::chrono::seconds kPause{60};
  // Addresses remembered for their wrong tries, at most.
  static constexpr std::size_t kMaxTrackedAddresses = 4096;

  explicit PhonePairing(RandomBytes random);

  const std::string& JoinCode() const { return code_; }

  struct Result {
    enum class Kind { kAccepted, kWrong, kWait };
    Kind kind = Kind::kWrong;
    int phone = 0;      // kAccepted: the phone's number (1, 2, ...)
    std::string token;  // kAccepted by Join: the phone's new token
    int waitSeconds = 0;  // kWait: seconds until the address may try again
  };
  // A phone at address (its textual form) gives a code: a new phone with a new token when it is
  // tonight's code.
  Result Join(std::string_view address, std::string_view code, Clock::time_point now);
  // A phone gives its token: the phone it was handed to, unless it was forgotten since.
  Result Resume(std::string_view address, std::string_view token, Clock::time_point now);
  // The operator removed the phone: its token brings nobody back any more.
  void Forget(int phone);

  // The key that wrong tries are counted under for an address: the address itself, or for IPv6 its
  // first four groups (the /64 network).
  static std::string AddressKey(std::string_view address);

 private:
  struct Tries {
    std::vector<Clock::time_point> wrong;  // within the window, oldest first
    Clock::time_point pausedUntil{};
  };
  // Seconds left to wait, or 0 when the address may try.
  int WaitSeconds(const std::string& key, Clock::time_point now);
  void CountWrong(const std::string& key, Clock::time_point now);
  void ForgetStaleAddresses(Clock::time_point now);
  std::string NewToken();

  RandomBytes random_;
  std::string code_;
  std::map<int, std::string> tokens_;
  int nextPhone_ = 1;
  std::map<std::string, Tries> tries_;
};

}  // namespace jurex
