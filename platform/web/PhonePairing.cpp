/*
 * Keeps tonight's join code and each admitted phone's token, and counts wrong tries per address
 * key. Join and Resume first ask WaitSeconds whether the address is paused, then compare the
 * secret. A miss goes to CountWrong, which may start a pause. A Join hit numbers a new phone and
 * stores its new token, which Forget later drops.
 */
#include "platform/web/PhonePairing.h"

#include <algorithm>
#include <array>

#include "platform/web/PhoneMessage.h"

namespace jurex {
namespace {

// Compares in a time that does not depend on where the texts differ.
bool SameSecret(std::string_view a, std::string_view b) {
  // Only a length difference returns early; otherwise every byte pair's XOR is ORed into
  // difference, which stays 0 only when all bytes match.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    difference = static_cast<unsigned char>(difference | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i])));
  return difference == 0;
}

}  // namespace

PhonePairing::PhonePairing(RandomBytes random) : random_(std::move(random)) {
  // Six digits, each value equally likely: 32-bit draws above the largest multiple of a million
  // are drawn again.
  constexpr std::uint32_t kCodes = 1000000;
  // 0xFFFFFFFF % 1000000 is 967295, so kLimit is 4294000000, and values below it hold each
  // remainder exactly 4294 times.
  constexpr std::uint32_t kLimit = 0xFFFFFFFFu - 0xFFFFFFFFu % kCodes;
  std::uint32_t value = 0;
  do {
    std::array<std::uint8_t, 4> bytes{};
    random_(bytes.data(), bytes.size());
    value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  } while (value >= kLimit);
  code_ = std::to_string(value % kCodes);
  // This pads to six digits, so a remainder of 4207 becomes "004207".
  code_.insert(0, kJoinCodeDigits - code_.size(), '0');
}

std::string PhonePairing::NewToken() {
  // Sixteen bytes, each written high nibble first (0xA7 becomes "a7"), make 32 lower-case digits.
  std::array<std::uint8_t, kTokenHexDigits / 2> bytes{};
  random_(bytes.data(), bytes.size());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (std::uint8_t byte : bytes) {
    token += kHex[byte >> 4];
    token += kHex[byte & 0x0F];
  }
  return token;
}

std::string PhonePairing::AddressKey(std::string_view address) {
  address = address.substr(0, address.find('%'));  // an IPv6 zone ("%eth0") names no other network
  if (address.find(':') == std::string_view::npos) return std::string(address);
  // An IPv4 address written as IPv6 counts as itself.
  constexpr std::string_view kMapped = "::ffff:";
  if (address.substr(0, kMapped.size()) == kMapped && address.find('.') != std::string_view::npos)
    return std::string(address.substr(kMapped.size()));
  // The eight groups, "::" expanded; the first four are the /64 network.
  const auto split = [](std::string_view text) {
    std::vector<std::string_view> groups;
    while (!text.empty()) {
      const std::size_t colon = text.find(':');
      groups.push_back(text.substr(0, colon));
      if (colon == std::string_view::npos) break;
      text.remove_prefix(colon + 1);
    }
    return groups;
  };
  // Example: "fd00::5" splits into "fd00" before the gap and "5" after it. Zeros fill the middle
  // up to eight groups, and the first four, with leading zeros stripped and lower-cased, give
  // "fd00:0:0:0::/64".
  const std::size_t gap = address.find("::");
  std::vector<std::string_view> groups = split(address.substr(0, gap));
  if (gap != std::string_view::npos) {
    const std::vector<std::string_view> tail = split(address.substr(gap + 2));
    while (groups.size() + tail.size() < 8) groups.push_back("0");
    groups.insert(groups.end(), tail.begin(), tail.end());
  }
  std::string key;
  for (std::size_t i = 0; i < 4; ++i) {
    std::string_view group = i < groups.size() ? groups[i] : "0";
    while (group.size() > 1 && group.front() == '0') group.remove_prefix(1);
    for (char c : group) key += (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    key += ':';
  }
  return key + ":/64";
}

int PhonePairing::WaitSeconds(const std::string& key, Clock::time_point now) {
  auto it = tries_.find(key);
  // The ceiling turns 2.3 s left into 3, and max keeps the answer at 1 or more while the pause
  // lasts.
  if (it == tries_.end() || now >= it->second.pausedUntil) return 0;
  const auto left = std::chrono::ceil<std::chrono::seconds>(it->second.pausedUntil - now);
  return std::max(1, static_cast<int>(left.count()));
}

void PhonePairing::CountWrong(const std::string& key, Clock::time_point now) {
  // The table is pruned only when a new address meets a full table; a known address is always
  // counted.
  if (tries_.size() >= kMaxTrackedAddresses && tries_.count(key) == 0) ForgetStaleAddresses(now);
  Tries& tries = tries_[key];
  // Tries older than kTryWindow are dropped before this one is added.
  std::erase_if(tries.wrong, [&](Clock::time_point t) { return now - t >= kTryWindow; });
  tries.wrong.push_back(now);
  // Example: wrong tries at 0, 10, 20, 30 and 40 s make five within the window, so the fifth
  // pauses the address until 100 s and empties the list.
  if (static_cast<int>(tries.wrong.size()) >= kMaxWrongTries) {
    tries.pausedUntil = now + kPause;
    tries.wrong.clear();
  }
}

void PhonePairing::ForgetStaleAddresses(Clock::time_point now) {
  // An entry is dropped when it is not paused and its latest wrong try, if any, lies outside the
  // window.
  std::erase_if(tries_, [&](const auto& entry) {
    const Tries& t = entry.second;
    return now >= t.pausedUntil && (t.wrong.empty() || now - t.wrong.back() >= kTryWindow);
  });
  // Still full (many addresses trying at once): the oldest entries go; an attacker loses nothing
  // by it that he could not get with fresh addresses anyway.
  while (tries_.size() >= kMaxTrackedAddresses) tries_.erase(tries_.begin());
}

PhonePairing::Result PhonePairing::Join(std::string_view address, std::string_view code, Clock::time_point now) {
  const std::string key = AddressKey(address);
  Result result;
  // A try refused for waiting is not counted as wrong.
  if ((result.waitSeconds = WaitSeconds(key, now)) > 0) {
    result.kind = Result::Kind::kWait;
    return result;
  }
  if (!SameSecret(code, code_)) {
    CountWrong(key, now);
    result.kind = Result::Kind::kWrong;
    return result;
  }
  result.kind = Result::Kind::kAccepted;
  // Phone numbers start at 1 and only grow, so Forget never frees one for reuse.
  result.phone = nextPhone_++;
  result.token = NewToken();
  tokens_[result.phone] = result.token;
  return result;
}

PhonePairing::Result PhonePairing::Resume(std::string_view address, std::string_view token, Clock::time_point now) {
  const std::string key = AddressKey(address);
  Result result;
  if ((result.waitSeconds = WaitSeconds(key, now)) > 0) {
    result.kind = Result::Kind::kWait;
    return result;
  }
  // Every token is compared whole, whichever matches.
  int found = 0;
  // There is no break, so every token is compared. Of several matches the highest phone number
  // would win, and found stays 0 when none matches.
  for (const auto& [phone, known] : tokens_)
    if (SameSecret(token, known)) found = phone;
  if (found == 0) {
    CountWrong(key, now);
    result.kind = Result::Kind::kWrong;
    return result;
  }
  result.kind = Result::Kind::kAccepted;
  result.phone = found;
  return result;
}

void PhonePairing::Forget(int phone) { tokens_.erase(phone); }

}  // namespace jurex
