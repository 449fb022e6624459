// Cost of the judging core on the GUI thread: decoding one raw key event, one judge key, and a
// whole five-judge vote from its opening to the recorded result. Labels and host do nothing here,
// so the figures are the core's own share of a key press.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/JudgingCore.h"
#include "core/KeypadDecoder.h"
#include "core/NumberFormat.h"
#include "core/VoteResult.h"
#include "tests/support/NullConsole.h"

namespace jurex {
namespace {

// A judging core on do-nothing labels with keypads 0x101.. bound, the operator's keyboard 0x200,
// voting started and the first vote open (range 1 to 100).
struct VotingConsole {
  explicit VotingConsole(std::uint16_t judges, std::uint32_t decimals) {
    JudgingSettings settings;
    settings.numJudges = judges;
    settings.scoreRangeHigh = 1;
    settings.allowDecPt = decimals;
    core.ApplySettings(settings);
    core.Events().Join(counter);
    core.OnSetupKeypads();
    for (std::size_t k = 0; k < judges; ++k) core.OnKeypadSetup(0x101 + k);
    core.OnKeypadSetup(0x200);
    core.StartRun();
    core.OpenVote();
  }
  NullHost host;
  std::array<NullLabel, 7> labels;
  JudgingCore core{host, {&labels[0], &labels[1], &labels[2], &labels[3], &labels[4]}, labels[5], labels[6]};
  VoteCounter counter;
};

void BM_DecodeKeyboardEvent(benchmark::State& state) {
  KeyboardEvent event;
  event.device = 0x101;
  event.flags = kRiKeyBreak;
  std::uint16_t vkey = kVkNumpad0;
  for (auto _ : state) {
    event.vkey = vkey;
    const DecodedMessages messages = DecodeKeyboardEvent(event, false, true, true);
    benchmark::DoNotOptimize(messages.size());
    vkey = vkey == kVkNumpad9 ? kVkNumpad0 : static_cast<std::uint16_t>(vkey + 1);
  }
}
BENCHMARK(BM_DecodeKeyboardEvent);

// One five-judge vote, 1 to 100 with decimals: each judge types "87.5" (four keys), then the reset
// opens the next picture. Reports the time per whole vote.
void BM_FiveJudgeVote(benchmark::State& state) {
  VotingConsole console(5, 1);
  JudgingCore& core = console.core;
  const KeypadCode keys[] = {8, 7, KC_DEL, 5};
  for (auto _ : state) {
    for (std::size_t k = 0; k < 5; ++k)
      for (KeypadCode key : keys) core.OnKeypadKey(core.JudgeDevices()[k], key);
    core.OnKeypadSpace(0x200);
    // The numbering starts again at 1 before it could run out.
    if (core.PictureNumber() > 60000) core.OnNumeric();
  }
  if (console.counter.votes != static_cast<long>(state.iterations())) state.SkipWithError("a vote did not complete");
  state.counters["keys"] = benchmark::Counter(20.0 * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FiveJudgeVote);

// One key event of a judge through the whole path the window takes: decoding the raw event, then
// the posted message dispatched to vote collection and score entry. The judge types 8 and takes it
// back with Backspace in turn (range 1 to 100, so 8 alone does not cast), keeping the vote open.
void BM_OneKeyEventThroughDecodingEntryAndCollection(benchmark::State& state) {
  VotingConsole console(3, 0);
  JudgingCore& core = console.core;
  KeyboardEvent event;
  event.device = 0x102;
  event.flags = kRiKeyBreak;
  bool digit = true;
  for (auto _ : state) {
    event.vkey = digit ? static_cast<std::uint16_t>(kVkNumpad0 + 8) : kVkBack;
    for (const PostedMessage& message :
         DecodeKeyboardEvent(event, core.KeypadSetupActive(), core.VotingActive(), core.NumericMode()))
      benchmark::DoNotOptimize(core.Dispatch(message));
    digit = !digit;
  }
  if (core.Step() != VOTE_COLLECTING || core.VotedMask() != 0) state.SkipWithError("the vote did not stay open");
}
BENCHMARK(BM_OneKeyEventThroughDecodingEntryAndCollection);

void BM_ComputeNumericResult(benchmark::State& state) {
  JudgingSettings settings;
  settings.numJudges = 5;
  settings.allowDecPt = 1;
  settings.zeroVoteOption = 1;
  const std::array<std::string, 5> entries = {"7.5", "0", "8.25", "9.0", "6.5"};
  for (auto _ : state) {
    const NumericResult result = ComputeNumericResult(entries, settings);
    benchmark::DoNotOptimize(result.totalText.data());
  }
}
BENCHMARK(BM_ComputeNumericResult);

void BM_FormatFixed(benchmark::State& state) {
  double value = 7.25;
  for (auto _ : state) {
    std::string text = FormatFixed(value, 1);
    benchmark::DoNotOptimize(text.data());
    value += 0.01;
  }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
}  // namespace jurex

BENCHMARK_MAIN();
