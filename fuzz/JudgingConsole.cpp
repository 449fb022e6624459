#include "fuzz/JudgingConsole.h"

#include "core/ControlIds.h"
#include "core/KeypadDecoder.h"
#include "core/VoteTexts.h"

namespace jurex::fuzz {

ILabel& JudgingConsole::WatchedLabel::SetCaption(const std::string& text) {
  RecordingLabel::SetCaption(text);
  if (console_.watch_.caption) console_.watch_.caption(panel_, text);
  return *this;
}

int JudgingConsole::Host::ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  // Yes or No to every question, from the fuzzer's bytes (bit 0; bits 1-2: the keys that arrive
  // while it is open); OK to everything else. The box opens through the prompts in force, as the
  // window's does, so that it counts as open.
  ++console_.boxesOpened_;
  if ((type & 0x0F) == kMbYesNo) {
    const std::uint8_t answer = console_.input_.Byte();
    console_.prompts_.answers.push_back((answer & 1) != 0 ? kIdYes : kIdNo);
    console_.keysWhileOpen_ = (answer >> 1) & 3;
  }
  messageBoxes.push_back({text, caption, type});
  const int answer = Prompts().ShowMessageBox(nullptr, text, caption, type);
  if (console_.watch_.messageBox) console_.watch_.messageBox({text, caption, type, answer});
  return answer;
}

void JudgingConsole::Host::SetControlText(int id, const std::string& text) {
  FakeConsoleHost::SetControlText(id, text);
  if (id == IDC_RESET_VOTE && text == ResetButtonCaption() && console_.watch_.voteOpened) console_.watch_.voteOpened();
}

void JudgingConsole::Host::ShowResetButtonPressed(int milliseconds) {
  FakeConsoleHost::ShowResetButtonPressed(milliseconds);
  console_.resetDown_ = true;
}

void JudgingConsole::RowWatcher::OnRunEvent(const RunEvent& event) {
  const auto* shown = std::get_if<VoteShown>(&event);
  if (shown && console_.watch_.historyRow)
    console_.watch_.historyRow(shown->vote.picture, shown->vote.result, shown->vote.judges, shown->vote.special);
}

std::optional<SaveFileChoice> JudgingConsole::FilePrompts::ShowSaveFileDialog(QWidget* owner,
                                                                              const SaveFileRequest& request) {
  // An even byte cancels; an odd one chooses one of a few files (bits 1-2). Bits 3-4: the keys that
  // arrive while the dialog is open.
  ++console_.boxesOpened_;
  const std::uint8_t choice = console_.input_.Byte();
  if ((choice & 1) != 0) {
    const std::string name = "night-" + std::to_string((choice >> 1) & 3) + ".csv";
    files.push_back(SaveFileChoice{"/judging/" + name, name});
  }
  console_.keysWhileOpen_ = (choice >> 3) & 3;
  return ScriptedPrompts::ShowSaveFileDialog(owner, request);
}

SaveOutcome JudgingConsole::MemoryWriter::Save(const std::string& path, const std::string& content) {
  // One save in four fails (disk full, file locked).
  const bool saved = (console_.input_.Byte() & 3) != 3;
  if (console_.watch_.save) console_.watch_.save(path, content, saved);
  if (saved) return {true, {}, {}};
  return {false, "/judging", "No space left on device"};
}

JudgingConsole::JudgingConsole(FuzzInput& input, const JudgingSettings& options, ConsoleWatchers& watchers)
    : input_(input), watch_(watchers) {
  core_.Events().Join(rowWatcher_);
  core_.Events().Join(history_);
  keyboard_.Register(kRidevNoLegacy);
  prompts_.whileOpen = [this] {
    const int keys = keysWhileOpen_;
    keysWhileOpen_ = 0;
    if (keys > 0 && watch_.whileBoxOpen) watch_.whileBoxOpen(keys);
  };

  // The main window's set-up: the panels' first looks, the buttons, the options chosen, the
  // history header and columns, the panels of judges not in use, the judge mask and range.
  for (WatchedLabel* panel : {&panel1_, &panel2_, &panel3_, &panel4_, &panel5_, &display_})
    panel->SetPointSize(12).SetFaceName("Verdana", kAnsiCharset).SetCaption("").SetFill(kPanelGrey, 0, false);
  status_.SetPointSize(11).SetTextColour(kBlack).SetFill(kWhite, 0, false).FlashText(true).SetCaption(
      "Plug keypads in - click 'Setup Keypads'");
  host_.EnableControl(IDC_SETUP_KEYPADS, true);
  host_.EnableControl(IDC_EXIT, true);
  for (int id : {IDC_START_VOTING, IDC_RESET_VOTE, IDC_REVOKE_LAST_VOTE, IDC_SAVE_HISTORY, IDC_IN_OUT, IDC_NUMERIC})
    host_.EnableControl(id, false);
  core_.ResetForStartup();
  core_.ApplySettings(options);
  history_.ResetHistoryHeader();
  history_.InitHistoryList();
  WatchedLabel* panels[] = {&panel1_, &panel2_, &panel3_, &panel4_, &panel5_};
  for (int k = options.numJudges; k < 5; ++k)
    panels[k]->SetPointSize(32).SetBold(false).SetTextColour(kBlack).SetCaption("N/A");
  // Font tables with a distinct height per text length.
  JudgeFontTable judgeFonts{};
  DisplayFontTable displayFonts{};
  for (int k = 0; k < 7; ++k) judgeFonts[static_cast<std::size_t>(k)].lfHeight = -(10 + k);
  for (int k = 0; k < 5; ++k) displayFonts[static_cast<std::size_t>(k)].lfHeight = -(100 + k);
  core_.SetPanelFonts(judgeFonts, displayFonts);
}

const test::RecordingLabel& JudgingConsole::JudgePanel(int judge) const {
  const WatchedLabel* panels[] = {&panel1_, &panel2_, &panel3_, &panel4_, &panel5_};
  return *panels[judge - 1];
}

void JudgingConsole::KeyEvent(const KeyboardEvent& event) {
  if (PromptOpen()) return;
  // The window posts the messages and handles them in turn; those still waiting when a box opens
  // are handed out by its modal loop and dropped there.
  const unsigned long boxes = boxesOpened_;
  for (const PostedMessage& message : core_.MessagesOf(event))
    if (boxesOpened_ == boxes) core_.Dispatch(message);
}

void JudgingConsole::DeviceChange(const KeyboardDeviceChange& change) { core_.OnKeyboardDeviceChange(change); }

void JudgingConsole::TimersEnd() {
  for (WatchedLabel* label : {&panel1_, &panel2_, &panel3_, &panel4_, &panel5_, &display_, &status_, &header_})
    label->EndTimedFill();
  resetDown_ = false;
}

void JudgingConsole::Click(int controlId) {
  if (ended_ || !host_.IsEnabled(controlId)) return;
  switch (controlId) {
    case IDC_SETUP_KEYPADS: core_.OnSetupKeypads(); break;
    case IDC_START_VOTING: history_.OnStartVoting(); break;
    case IDC_RESET_VOTE: core_.OnResetVote(); break;
    case IDC_NUMERIC: core_.OnNumeric(); break;
    case IDC_IN_OUT: core_.OnInOut(); break;
    case IDC_SAVE_HISTORY: history_.OnSaveHistory(); break;
    case IDC_REVOKE_LAST_VOTE: history_.OnRevokeLastVote(); break;
    case IDC_EXIT: ended_ = history_.OnExit(); break;
    default: break;
  }
}

}  // namespace jurex::fuzz
