// What the network can send the phones' server, through its Qt-free readers and rules: request heads
// of any bytes, phone messages of any bytes, and joins, resumes and wrong codes from a few addresses
// over time. Checked: a head is taken only whole and within its size, with its fields free of line
// breaks; a message is taken only in its exact form; the join code and tokens let in exactly whom
// they should, and the limit on wrong tries holds as a model of it says.
//
// Input: records, each a byte whose low three bits say what follows:
//   0 head (a 16-bit length, then that many bytes)   1 message (a length byte, then the bytes)
//   2 join with the right code     3 resume with a token handed out (by index) or a forged one
//   4 the operator removes a phone   5 time passes (a byte of seconds)   6, 7 join with a wrong code
// Joins and resumes read an address byte first (one of eight addresses, some sharing a network).
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/web/HttpRequestHead.h"
#include "platform/web/PhoneMessage.h"
#include "platform/web/PhonePairing.h"

namespace {

using namespace jurex;
using Clock = PhonePairing::Clock;
using Kind = PhonePairing::Result::Kind;

constexpr std::array<const char*, 8> kAddresses{"192.168.1.20",    "192.168.1.21",    "10.0.0.5",
                                                "2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:3::1",
                                                "::ffff:192.168.1.20", "fd00::7%wlan0"};

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

void CheckHead(const std::string& bytes) {
  HttpRequestHead head;
  std::size_t length = 0;
  const HeadStatus status = ParseRequestHead(bytes, head, length);
  const std::size_t end = bytes.find("\r\n\r\n");
  switch (status) {
    case HeadStatus::kIncomplete:
      FUZZ_CHECK(bytes.size() < kMaxRequestHead && end == std::string::npos, "incomplete, yet whole or too long");
      return;
    case HeadStatus::kTooLarge:
      FUZZ_CHECK(bytes.size() >= kMaxRequestHead && (end == std::string::npos || end + 4 > kMaxRequestHead),
                 "too large, yet short");
      return;
    case HeadStatus::kMalformed:
      return;
    case HeadStatus::kComplete:
      break;
  }
  FUZZ_CHECK(length == end + 4 && length <= kMaxRequestHead, "head length");
  FUZZ_CHECK(!head.path.empty() && head.path[0] == '/' && head.target.rfind(head.path, 0) == 0, "path");
  FUZZ_CHECK(!head.host.empty(), "a head without Host");
  for (const std::string* field : {&head.method, &head.target, &head.host, &head.origin})
    FUZZ_CHECK(!HasLineBreak(*field), "a line break in a field");
  for (char c : head.host + head.origin) FUZZ_CHECK(!(c >= 'A' && c <= 'Z'), "upper case in Host or Origin");
  const std::vector<std::string> hosts{head.host};
  HttpRequestHead other = head;
  other.origin = "http://" + head.host;
  FUZZ_CHECK(OriginAllowed(other, hosts), "the page's own origin refused");
  FUZZ_CHECK(!OriginAllowed(head, {}), "an origin allowed with no host");
}

// The message in its one written form.
std::string Written(const PhoneMessage& message) {
  if (const auto* join = std::get_if<JoinRequest>(&message)) return "join " + join->code;
  if (const auto* resume = std::get_if<ResumeRequest>(&message)) return "resume " + resume->token;
  return "key " + std::string(std::get<KeyTap>(message).key->name);
}

// The rule on wrong tries, kept here on its own as the oracle.
struct TriesModel {
  struct Tries {
    std::vector<Clock::time_point> wrong;
    Clock::time_point pausedUntil{};
  };
  std::map<std::string, Tries> byKey;

  // The expected kind of a try from key, right or not, counting it.
  Kind Try(const std::string& key, bool right, Clock::time_point now, int& wait) {
    Tries& t = byKey[key];
    if (now < t.pausedUntil) {
      wait = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(t.pausedUntil - now).count());
      return Kind::kWait;
    }
    if (right) return Kind::kAccepted;
    std::erase_if(t.wrong, [&](Clock::time_point w) { return now - w >= PhonePairing::kTryWindow; });
    t.wrong.push_back(now);
    if (static_cast<int>(t.wrong.size()) >= PhonePairing::kMaxWrongTries) {
      t.pausedUntil = now + PhonePairing::kPause;
      t.wrong.clear();
    }
    return Kind::kWrong;
  }
};

struct Evening {
  std::uint32_t seed = 1;
  PhonePairing pairing{[this](std::uint8_t* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      out[i] = static_cast<std::uint8_t>(seed >> 16);
    }
  }};
  Clock::time_point now{};
  TriesModel model;
  std::vector<std::pair<int, std::string>> handedOut;  // phone, token
  std::set<int> forgotten;
  std::set<std::string> tokens;
  int lastPhone = 0;

  void Check(const PhonePairing::Result& result, Kind expected, int wait, const char* what) {
    FUZZ_CHECK(result.kind == expected, std::string(what) + ": another kind than the model's");
    if (expected == Kind::kWait) FUZZ_CHECK(result.waitSeconds == wait && wait >= 1 && wait <= 60, "wait seconds");
  }

  void Join(std::size_t address, bool right) {
    std::string code = pairing.JoinCode();
    if (!right) code[0] = static_cast<char>('0' + (code[0] - '0' + 1) % 10);
    int wait = 0;
    const Kind expected = model.Try(PhonePairing::AddressKey(kAddresses[address]), right, now, wait);
    const PhonePairing::Result result = pairing.Join(kAddresses[address], code, now);
    Check(result, expected, wait, "join");
    if (result.kind != Kind::kAccepted) return;
    FUZZ_CHECK(result.phone == lastPhone + 1, "phones are numbered in turn");
    lastPhone = result.phone;
    FUZZ_CHECK(result.token.size() == kTokenHexDigits &&
                   result.token.find_first_not_of("0123456789abcdef") == std::string::npos,
               "token form");
    FUZZ_CHECK(tokens.insert(result.token).second, "a token handed out twice");
    handedOut.emplace_back(result.phone, result.token);
  }

  void Resume(std::size_t address, const std::string& token, int phone) {
    const bool live = phone != 0 && forgotten.count(phone) == 0;
    int wait = 0;
    const Kind expected = model.Try(PhonePairing::AddressKey(kAddresses[address]), live, now, wait);
    const PhonePairing::Result result = pairing.Resume(kAddresses[address], token, now);
    Check(result, expected, wait, "resume");
    if (result.kind == Kind::kAccepted) FUZZ_CHECK(result.phone == phone, "a token brought back another phone");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  jurex::fuzz::FuzzInput in(data, size);
  Evening evening;
  // Addresses of one network count as one.
  FUZZ_CHECK(PhonePairing::AddressKey(kAddresses[3]) == PhonePairing::AddressKey(kAddresses[4]), "one /64");
  FUZZ_CHECK(PhonePairing::AddressKey(kAddresses[3]) != PhonePairing::AddressKey(kAddresses[5]), "two /64s");
  FUZZ_CHECK(PhonePairing::AddressKey(kAddresses[0]) == PhonePairing::AddressKey(kAddresses[6]), "mapped IPv4");
  while (!in.Empty()) {
    const std::uint8_t op = in.Byte();
    switch (op & 7) {
      case 0:
      case 1: {
        const std::size_t length = (op & 7) == 0 ? in.Word() % (kMaxRequestHead + 200) : in.Byte();
        std::string bytes;
        for (std::size_t i = 0; i < length && !in.Empty(); ++i) bytes += static_cast<char>(in.Byte());
        if ((op & 7) == 0) {
          CheckHead(bytes);
          break;
        }
        const auto message = ParsePhoneMessage(bytes);
        if (!message) break;
        FUZZ_CHECK(Written(*message) == bytes, "a message taken in a form other than its own");
        // A join or resume as it came goes to the pairing.
        if (const auto* join = std::get_if<JoinRequest>(&*message)) {
          if (join->code == evening.pairing.JoinCode()) evening.Join(op >> 5, true);
        } else if (const auto* resume = std::get_if<ResumeRequest>(&*message)) {
          int phone = 0;
          for (const auto& [p, token] : evening.handedOut)
            if (token == resume->token) phone = p;
          evening.Resume(op >> 5, resume->token, phone);
        }
        break;
      }
      case 2:
        evening.Join(in.Byte() % kAddresses.size(), true);
        break;
      case 3: {
        const std::size_t address = in.Byte() % kAddresses.size();
        const std::size_t index = in.Byte();
        if (index < evening.handedOut.size()) {
          evening.Resume(address, evening.handedOut[index].second, evening.handedOut[index].first);
        } else {
          std::string forged;
          for (int i = 0; i < 32; ++i) forged += "0123456789abcdef"[in.Byte() & 15];
          int phone = 0;
          for (const auto& [p, token] : evening.handedOut)
            if (token == forged) phone = p;
          evening.Resume(address, forged, phone);
        }
        break;
      }
      case 4: {
        const int phone = in.Byte() % 8;
        evening.pairing.Forget(phone);
        // A number not handed out yet stays free for the phone that gets it later.
        if (phone <= evening.lastPhone) evening.forgotten.insert(phone);
        break;
      }
      case 5:
        evening.now += std::chrono::seconds(in.Byte());
        break;
      default:
        evening.Join(in.Byte() % kAddresses.size(), false);
        break;
    }
  }
  return 0;
}
