#pragma once
// Turns one raw keyboard event into the private messages that drive keypad assignment and voting.
// Pure: the caller passes the three flags it reads from the judging state and posts the result in
// order. The platform side (fetching the event, registering, posting) lives with the window.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/KeyboardEvent.h"
#include "core/Types.h"

namespace jurex {

// Windows virtual-key codes that the decoder tells apart.
constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkClear = 0x0C;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkSpace = 0x20;
constexpr std::uint16_t kVkPrior = 0x21;
constexpr std::uint16_t kVkNext = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkInsert = 0x2D;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVkA = 0x41;  // the review keys of the audience screen: A, C, G, O, R
constexpr std::uint16_t kVkB = 0x42;  // the blackout key of the audience screen
constexpr std::uint16_t kVkC = 0x43;
constexpr std::uint16_t kVkG = 0x47;
constexpr std::uint16_t kVkO = 0x4F;
constexpr std::uint16_t kVkR = 0x52;
constexpr std::uint16_t kVkNumpad0 = 0x60;
constexpr std::uint16_t kVkNumpad9 = 0x69;
constexpr std::uint16_t kVkSubtract = 0x6D;
constexpr std::uint16_t kVkDecimal = 0x6E;
constexpr std::uint16_t kVkOemMinus = 0xBD;
constexpr std::uint16_t kVkOemPeriod = 0xBE;

// Keypad code of a virtual key in numeric mode; KC_NONE for a key without meaning.
KeypadCode NumericModeCode(std::uint16_t vkey);
// Keypad code of a virtual key in IN/OUT mode; 0 for a key that is neither IN nor OUT.
KeypadCode InOutModeCode(std::uint16_t vkey);
// True for the virtual keys that a keypad's 0 to 9 and point send with NumLock off (Insert, End,
// Down, Page Down, Left, Clear, Right, Home, Up, Page Up, Delete). Only without the extended flag
// do they come from the keypad; with it they are the separate navigation keys.
bool IsNumLockOffKeypadKey(std::uint16_t vkey);

// True for the operator's review keys of the audience screen: the arrows left and right, Page Up and
// Page Down, and the letters A, C, G, O and R.
bool IsReviewKey(std::uint16_t vkey);

// The messages of one event, in the order in which they are to be posted: at most one of each
// kind (setup, key, space, blackout or review). Setup and voting are never active together in a
// run, and space, blackout and the review keys are different keys, so in practice an event yields
// at most two.
class DecodedMessages {
 public:
  void Add(const PostedMessage& message) { items_[count_++] = message; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const PostedMessage& operator[](std::size_t i) const { return items_[i]; }
  const PostedMessage* begin() const { return items_.data(); }
  const PostedMessage* end() const { return items_.data() + count_; }

 private:
  std::array<PostedMessage, 4> items_{};
  std::size_t count_ = 0;
};

// blackoutKey: B released posts UWM_KEYPAD_BLACKOUT (from any device; the receiver takes it only
// from the operator's keyboard), in any state of the run. reviewKeys: a review key released posts
// UWM_KEYPAD_REVIEW with the key in lParam, the same way.
DecodedMessages DecodeKeyboardEvent(const KeyboardEvent& event, bool setupActive, bool votingActive,
                                    bool numericMode, bool blackoutKey = false, bool reviewKeys = false);

}  // namespace jurex
