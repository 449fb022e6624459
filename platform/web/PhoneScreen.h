#pragma once
// What a phone shows, read from the judging core for the keyboard device the phone is: the judge it
// is bound to, the step of keypad setup or of the vote, and that judge's entry as his panel shows it
// ("#" marks, cast). The console sends it to the phone whenever it changes.
#include <cstddef>
#include <string>

#include "core/JudgingCore.h"

namespace jurex {

struct PhoneScreen {
  // "wait" (no keypads bound yet), "setup" (keypad setup runs), "ready" (bound, no vote open),
  // "vote" (a vote is being collected), "done" (the vote is decided).
  std::string phase = "wait";
  int judge = 0;                  // the judge (1..5) the phone is bound to; 0 for none
  bool operatorKeyboard = false;  // bound as the operator's keyboard
  int ask = 0;                    // setup: the judge whose keypad is asked for; 0: the operator's keyboard
  int seat = 0;                   // a judge whose keypad went missing: the next key of an unbound phone takes his seat
  bool special = false;           // an IN/OUT vote
  std::size_t marks = 0;          // "#" marks of the judge's entry (0..3)
  bool cast = false;
  bool numLockOff = false;        // the judge lost a key to NumLock being off
  int picture = 0;
  int low = 1;
  int high = 10;
  bool point = false;             // scores with one decimal place
  friend bool operator==(const PhoneScreen&, const PhoneScreen&) = default;
};

// The screen of the phone whose device is device (kNoDevice while it is away).
PhoneScreen ScreenOf(const JudgingCore& core, DeviceHandle device);
// The screen as the message sent to the phone, with the phone's number.
std::string ScreenAnswer(const PhoneScreen& screen, int phone);

}  // namespace jurex
