#pragma once
// What a phone says to the console, one WebSocket text message each, and what the console answers.
//   join NNNNNN         the six digits of the evening's join code
//   resume <token>      the token a join handed out: 32 lower-case hexadecimal digits
//   key <name>          one tap on a key of the page (see PhoneKeys)
// Anything else is no message. The answers are small JSON objects (see PhoneScreen for the screen).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/web/PhoneKeys.h"

namespace jurex {

// The longest message a phone may send; longer ones end its connection.
constexpr std::size_t kMaxPhoneMessage = 64;
constexpr std::size_t kJoinCodeDigits = 6;
constexpr std::size_t kTokenHexDigits = 32;  // 128 bits

struct JoinRequest {
  std::string code;
  friend bool operator==(const JoinRequest&, const JoinRequest&) = default;
};
struct ResumeRequest {
  std::string token;
  friend bool operator==(const ResumeRequest&, const ResumeRequest&) = default;
};
struct KeyTap {
  const PhoneKey* key = nullptr;
  friend bool operator==(const KeyTap&, const KeyTap&) = default;
};
using PhoneMessage = std::variant<JoinRequest, ResumeRequest, KeyTap>;

// The message in text, or nothing when text is not exactly one of the forms above.
std::optional<PhoneMessage> ParsePhoneMessage(std::string_view text);

// The console's answers.
std::string JoinedAnswer(std::string_view token);
// why: "code" (wrong join code), "token" (a token this console did not hand out tonight), "wait"
// (too many wrong tries from this address: seconds until it may try again).
std::string RefusedAnswer(std::string_view why, int seconds = 0);
// The operator removed the phone; another tab of the same phone took its seat; a key was refused.
std::string RemovedAnswer();
std::string TakenAnswer();
std::string FlashAnswer();
// Sent to every phone that joined, every heartbeat: a page that hears nothing for a while knows its
// connection is dead (a Wi-Fi gap it did not notice) and opens a new one.
std::string AliveAnswer();

}  // namespace jurex
