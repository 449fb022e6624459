/*
 * Parses a phone's text by checking for one of three verbs followed by a single space, then
 * validating the argument strictly. Builds the console's JSON answers by plain string
 * concatenation.
 */
#include "platform/web/PhoneMessage.h"

#include <algorithm>

namespace jurex {
namespace {

bool AllOf(std::string_view text, bool (*accept)(char)) {
  return std::all_of(text.begin(), text.end(), accept);
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// The argument of "<verb> <argument>", or nothing when text does not start so.
std::optional<std::string_view> Argument(std::string_view text, std::string_view verb) {
  // The text must be longer than the verb plus its space, so "join " with nothing after it is
  // refused, while "key enter" yields "enter".
  if (text.size() <= verb.size() + 1 || text.substr(0, verb.size()) != verb || text[verb.size()] != ' ')
    return std::nullopt;
  return text.substr(verb.size() + 1);
}

}  // namespace

std::optional<PhoneMessage> ParsePhoneMessage(std::string_view text) {
  // The length cap is checked first, so over-long text is never scanned further.
  if (text.size() > kMaxPhoneMessage) return std::nullopt;
  if (auto code = Argument(text, "join")) {
    // Leading zeros are kept, so "join 004207" yields code "004207"; five or seven digits, or any
    // non-digit, give nothing.
    if (code->size() != kJoinCodeDigits || !AllOf(*code, IsDigit)) return std::nullopt;
    return JoinRequest{std::string(*code)};
  }
  if (auto token = Argument(text, "resume")) {
    // Upper-case hexadecimal is refused, matching the lower case NewToken writes.
    if (token->size() != kTokenHexDigits || !AllOf(*token, IsLowerHex)) return std::nullopt;
    return ResumeRequest{std::string(*token)};
  }
  if (auto name = Argument(text, "key")) {
    if (const PhoneKey* key = FindPhoneKey(*name)) return KeyTap{key};
  }
  return std::nullopt;
}

// The answers carry only fixed words, digits and hexadecimal tokens: nothing to escape.
std::string JoinedAnswer(std::string_view token) { return R"({"t":"joined","token":")" + std::string(token) + "\"}"; }

// RefusedAnswer("wait", 42) gives {"t":"refused","why":"wait","seconds":42}.
std::string RefusedAnswer(std::string_view why, int seconds) {
  return R"({"t":"refused","why":")" + std::string(why) + R"(","seconds":)" + std::to_string(seconds) + "}";
}

std::string RemovedAnswer() { return R"({"t":"removed"})"; }
std::string TakenAnswer() { return R"({"t":"taken"})"; }
std::string FlashAnswer() { return R"({"t":"flash"})"; }
std::string AliveAnswer() { return R"({"t":"alive"})"; }

}  // namespace jurex
