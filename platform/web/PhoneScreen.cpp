/*
 * Derives a phone's screen from the judging core in a fixed order. It works out the binding first,
 * then the fields every phase shows, then returns early during keypad setup. After that come the
 * offered seat, the phase and, last, the judge's own entry during a vote. ScreenAnswer turns the
 * result into one JSON object.
 */
#include "platform/web/PhoneScreen.h"

#include <algorithm>

namespace jurex {

PhoneScreen ScreenOf(const JudgingCore& core, DeviceHandle device) {
  PhoneScreen screen;
  const std::uint16_t mask = core.JudgeMask();
  // Only slots whose JudgeMask bit is set count, and kNoDevice matches none; if a device sat in
  // two slots, the later slot would win.
  for (std::size_t k = 0; k < 5 && device != kNoDevice; ++k)
    if ((mask & (1u << k)) != 0 && core.JudgeDevices()[k] == device) screen.judge = static_cast<int>(k + 1);
  // A phone bound as a judge is never also reported as the operator's keyboard.
  screen.operatorKeyboard = device != kNoDevice && screen.judge == 0 && core.MainKeyboardDevice() == device;
  screen.special = !core.NumericMode();
  screen.picture = core.PictureNumber();
  screen.low = static_cast<int>(core.RangeLow());
  screen.high = static_cast<int>(core.RangeHigh());
  screen.point = core.Settings().allowDecPt == 1;

  if (core.KeypadSetupActive()) {
    screen.phase = "setup";
    const SetupStep step = core.KeypadSetupStep();
    // Setup steps outside the judge range leave ask at 0.
    if (step >= SetupStep::kJudge1 && step <= SetupStep::kJudge5) screen.ask = static_cast<int>(step);
    return screen;
  }
  const int missing = core.Incidents().FirstMissing();
  // A FirstMissing of 1 offers seat 2, values outside 0..4 offer none, and bound phones are never
  // offered a seat.
  if (missing >= 0 && missing < 5 && screen.judge == 0 && !screen.operatorKeyboard) screen.seat = missing + 1;

  if (!core.VotingActive()) {
    screen.phase = core.KeypadSetupStep() == SetupStep::kComplete ? "ready" : "wait";
    return screen;
  }
  switch (core.Step()) {
    case VOTE_COLLECTING: screen.phase = "vote"; break;
    case VOTE_DONE: screen.phase = "done"; break;
    default: screen.phase = "ready"; break;
  }
  // Example: judge 2 reads bit 1 (value 2) of VotedMask and of numLockOff. Marks, capped at 3, are
  // filled in only while the judge has not cast.
  if (screen.judge != 0 && screen.phase == "vote") {
    const std::size_t k = static_cast<std::size_t>(screen.judge - 1);
    screen.cast = (core.VotedMask() & (1u << k)) != 0;
    if (!screen.cast) screen.marks = std::min<std::size_t>(core.JudgeEntries()[k].size(), 3);
    screen.numLockOff = (core.Incidents().numLockOff & (1u << k)) != 0;
  }
  return screen;
}

std::string ScreenAnswer(const PhoneScreen& s, int phone) {
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  // phase is one of a few fixed words: nothing here needs escaping.
  return std::string(R"({"t":"screen","phone":)") + std::to_string(phone) + R"(,"phase":")" + s.phase +
         R"(","judge":)" + std::to_string(s.judge) + R"(,"operator":)" + flag(s.operatorKeyboard) +
         R"(,"ask":)" + std::to_string(s.ask) + R"(,"seat":)" + std::to_string(s.seat) + R"(,"special":)" +
         flag(s.special) + R"(,"marks":)" + std::to_string(s.marks) + R"(,"cast":)" + flag(s.cast) +
         R"(,"numlock":)" + flag(s.numLockOff) + R"(,"picture":)" + std::to_string(s.picture) + R"(,"low":)" +
         std::to_string(s.low) + R"(,"high":)" + std::to_string(s.high) + R"(,"point":)" + flag(s.point) + "}";
}

}  // namespace jurex
