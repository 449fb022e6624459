// Key streams into the judging core: the bytes choose the options of a run, then a stream of events
// as the console meets them: key events from up to seven keyboards (any virtual key, pressed or
// released, with or without the extended flag: keypads with NumLock off among them) and from none
// (the null handle), clicks on the buttons of the main window, keyboards unplugged and plugged in
// again (at the same port, another port, or none told; another keyboard taking a freed id), and
// the timers running out (a panel's red flash, the pressed reset button). The bytes also answer
// every question and file dialog, and bring keys while one is open. The real core and history
// handle it all through their seams; a checker watches and checks after every step.
//
// Input: two bytes of options (ReadOptions), then events. An event byte below 0xE0 is a key event
// (then one byte of virtual key): bits 0-2 the device (kDevices), bits 3-5 the flags (released,
// extended, E1); 0xC0-0xDF are records of another device type. 0xE0-0xE7 click a button (kButtons).
// 0xE8-0xEF: a keyboard went away (bit 0 clear) or arrived (bit 0 set) at a port (bits 1-2: none
// told, or one of three; kPorts), then one byte: the device (bits 0-2, kDevices). 0xF0: the timers
// run out. 0xF1-0xFF are kept for new kinds of event; until then they click buttons.
// Answers: a question reads one byte (bit 0: Yes; bits 1-2: keys that arrive while it is open), a
// file dialog one byte (bit 0: a file, bits 1-2 which; bits 3-4: keys while open); each such key is
// two bytes as above.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/ControlIds.h"
#include "fuzz/ConsoleChecker.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/JudgingConsole.h"
#include "tests/support/TestDevices.h"

namespace jurex::fuzz {
namespace {

constexpr std::array<std::uint16_t, 4> kJudgeCounts = {1, 2, 3, 5};
// Five keypads, the operator's keyboard, a stray keyboard, and no device.
constexpr std::array<DeviceHandle, 8> kDevices = {test::kKeypad1, test::kKeypad2,      test::kKeypad3, test::kKeypad4,
                                                  test::kKeypad5, test::kMainKeyboard, 0x300,          kNoDevice};
constexpr std::uint8_t kOtherTypeRecords = 0xC0;
constexpr std::uint8_t kFirstButton = 0xE0;
constexpr std::uint8_t kDeviceChange = 0xE8;
constexpr std::uint8_t kTimersEnd = 0xF0;
// Ports of the keypads' sockets as udev names them; none where the platform does not tell.
constexpr std::array<const char*, 4> kPorts = {"", "pci-0000:00:14.0-usb-0:1:1.0", "pci-0000:00:14.0-usb-0:2:1.0",
                                               "pci-0000:00:14.0-usb-0:3:1.0"};
constexpr std::array<int, 8> kButtons = {IDC_SETUP_KEYPADS, IDC_START_VOTING, IDC_RESET_VOTE,   IDC_NUMERIC,
                                         IDC_IN_OUT,        IDC_REVOKE_LAST_VOTE, IDC_SAVE_HISTORY, IDC_EXIT};

unsigned long long g_events = 0;
unsigned long long g_inputs = 0;
// JUREX_FUZZ_TRACE set: every event, and the history at the end, on stderr (to read a finding).
bool g_trace = false;

JudgingSettings ReadOptions(FuzzInput& input) {
  const std::uint8_t a = input.Byte();
  const std::uint8_t b = input.Byte();
  JudgingSettings s;
  s.numJudges = kJudgeCounts[a & 3];
  s.hideJudgesScores = (a >> 2) & 1;
  s.roundTotalScore = (a >> 3) & 1;
  s.addTotalScore = (a >> 4) & 1;
  s.autoSaveHistoryList = (a >> 5) & 1;
  s.scoreRangeHigh = (a >> 6) & 1;
  s.allowDecPt = (a >> 7) & 1;
  s.zeroVoteOption = b & 1;
  // Autosave needs the file chosen in the startup options; without it the file is optional.
  if (s.autoSaveHistoryList == 1 || ((b >> 1) & 1) != 0) {
    s.historyFilePath = "/judging/night.csv";
    s.historyFileName = "night.csv";
  }
  return s;
}

KeyboardDeviceChange ReadDeviceChange(std::uint8_t op, FuzzInput& input) {
  const DeviceHandle device = kDevices[input.Byte() & 7];
  if ((op & 1) == 0) return DeviceRemoved(device);
  return DeviceArrived(device, kPorts[(op >> 1) & 3]);
}

KeyboardEvent ReadKeyEvent(std::uint8_t op, FuzzInput& input) {
  KeyboardEvent event;
  event.type = op >= kOtherTypeRecords ? kRimTypeMouse : kRimTypeKeyboard;
  event.device = kDevices[op & 7];
  event.flags = static_cast<std::uint16_t>((op >> 3) & 7);
  event.vkey = input.Byte();
  return event;
}

void PrintCounts() {
  std::fprintf(stderr, "key_stream: %llu events through the core in %llu inputs\n", g_events, g_inputs);
}

}  // namespace
}  // namespace jurex::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  jurex::fuzz::g_trace = std::getenv("JUREX_FUZZ_TRACE") != nullptr;
  std::atexit(jurex::fuzz::PrintCounts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jurex::fuzz;
  FuzzInput input(data, size);
  const jurex::JudgingSettings options = ReadOptions(input);
  ConsoleWatchers watchers;
  JudgingConsole console(input, options, watchers);
  ConsoleChecker checker(console, watchers, options);
  watchers.whileBoxOpen = [&](int keys) {
    for (int n = 0; n < keys; ++n) {
      const std::uint8_t op = input.Byte();
      const jurex::KeyboardEvent event = ReadKeyEvent(op < kFirstButton ? op : op & 0x3F, input);
      if (g_trace) std::fprintf(stderr, "  key while a box is open: device 0x%x vkey 0x%02x\n",
                                static_cast<unsigned>(event.device), event.vkey);
      checker.KeyWhileBoxOpen([&] { console.KeyEvent(event); });
      ++g_events;
    }
  };
  ++g_inputs;
  while (!input.Empty() && !console.Ended()) {
    const std::uint8_t op = input.Byte();
    if (op < kFirstButton) {
      const jurex::KeyboardEvent event = ReadKeyEvent(op, input);
      if (g_trace)
        std::fprintf(stderr, "key type %u device 0x%x flags %u vkey 0x%02x\n", event.type,
                     static_cast<unsigned>(event.device), event.flags, event.vkey);
      checker.BeforeKey(event);
      console.KeyEvent(event);
    } else if (op >= kDeviceChange && op < kTimersEnd) {
      const jurex::KeyboardDeviceChange change = ReadDeviceChange(op, input);
      if (g_trace)
        std::fprintf(stderr, "keyboard 0x%x %s %s\n", static_cast<unsigned>(change.device),
                     change.kind == jurex::DeviceChangeKind::kRemoved ? "removed" : "arrived", change.port.c_str());
      checker.BeforeDeviceChange(change);
      console.DeviceChange(change);
    } else if (op == kTimersEnd) {
      if (g_trace) std::fprintf(stderr, "timers end\n");
      checker.BeforeTimersEnd();
      console.TimersEnd();
    } else {
      const int button = kButtons[(op - kFirstButton) % kButtons.size()];
      if (g_trace) std::fprintf(stderr, "click %d%s\n", button, console.IsEnabled(button) ? "" : " (disabled)");
      checker.BeforeClick(button);
      console.Click(button);
    }
    checker.AfterStep();
    ++g_events;
  }
  if (g_trace)
    for (const std::string& line : console.History().HistoryLines()) std::fprintf(stderr, "history: %s\n", line.c_str());
  return 0;
}
