/*
 * Checks a judging console against an independent model of what it must do, built only from what
 * it is told and what it watches. The constructor routes the console's watcher callbacks into the
 * On* handlers. Those handlers check each caption, message box, history row and save as it
 * happens, and advance the model. For every step the driver calls exactly one Before* method
 * first, which records the step (key, click, device change or timers ending) and, if the step must
 * change nothing, a Snapshot. AfterStep then compares the snapshot, the status line, the bindings,
 * the history and the vote state with the console.
 */
#include "fuzz/ConsoleChecker.h"

#include "core/ControlIds.h"

namespace jurex::fuzz {
namespace {

// rfind from position 0 can only match at the start, so this is true exactly when text begins with
// prefix; an empty prefix always matches.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Index of the operator's keyboard in the six-entry missing_ and missingPorts_ arrays, after the
// judge slots 0-4.
constexpr std::size_t kOperator = 5;
const std::string kNumLockOff = ": NumLock is off - press NumLock";

// A status text of a keypad incident, for a judge in use or the operator.
bool IsIncidentText(const std::string& text, int judges) {
  if (text == "Operator keyboard unplugged - plug it in again" || text == "Operator keyboard: press a key on your keyboard")
    return true;
  // The size check comes before text[6] is read; the digit must name a judge in use, so with 3
  // judges only '1' to '3' pass. One digit is enough because there are at most five judges.
  if (!StartsWith(text, "Judge ") || text.size() < 7 || text[6] < '1' || text[6] > '0' + judges) return false;
  const std::string rest = text.substr(7);
  return rest == " keypad unplugged - plug it in again" || rest == ": press a key on your keypad" || rest == kNumLockOff;
}

// Splits on ", " only: "3, 7.5, 8" gives {"3", "7.5", "8"}; an empty line gives one empty field,
// and a trailing ", " gives a trailing empty field.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(", ", start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 2;
  }
}

}  // namespace

ConsoleChecker::ConsoleChecker(const JudgingConsole& console, ConsoleWatchers& watchers, const JudgingSettings& options)
    : console_(console), settings_(options) {
  // Only the checker's copy changes, and the expected-vote calls receive this copy, so a lone
  // judge's vote is never expected to hit the zero-vote rule.
  if (settings_.numJudges == 1) settings_.zeroVoteOption = 0;
  judges_ = settings_.numJudges;
  // One bit per judge in use: 3 judges give 0b111 = 7, and castMask_ equal to this means every
  // judge has cast.
  judgeMask_ = static_cast<std::uint16_t>((1u << judges_) - 1u);
  watchers.caption = [this](int panel, const std::string& text) { OnCaption(panel, text); };
  watchers.messageBox = [this](const MessageBoxSeen& box) { OnMessageBox(box); };
  watchers.historyRow = [this](std::uint16_t picture, const std::string& result,
                               const std::array<std::string, 5>& judges,
                               bool special) { OnHistoryRow(picture, result, judges, special); };
  watchers.save = [this](const std::string& path, const std::string& content, bool saved) {
    OnSave(path, content, saved);
  };
  // Each new vote starts with no casts and no expected result, and the status line it should show
  // becomes the prompt for the current picture.
  watchers.voteOpened = [this] {
    FUZZ_CHECK(votingActive_, "a vote opened before voting started");
    voteOpen_ = true;
    castMask_ = 0;
    cast_ = {};
    expected_.reset();
    status_ = Prompt();
  };
}

ConsoleChecker::Snapshot ConsoleChecker::TakeSnapshot() const {
  const JudgingCore& core = console_.Core();
  return {core.Step(),
          core.KeypadSetupStep(),
          core.VotedMask(),
          core.PictureNumber(),
          core.JudgeEntries(),
          console_.Enabled(),
          console_.History().HistoryLines().size(),
          console_.Journal().size()};
}

// Every journal entry added since the snapshot must be an enable call, a timed-fill end or, when
// statusMay is true, a status-panel caption; anything else fails with that entry.
void ConsoleChecker::CheckNothingChanged(const Snapshot& before, const char* what, bool statusMay) const {
  Snapshot after = TakeSnapshot();
  const std::vector<std::string>& journal = console_.Journal();
  for (std::size_t i = before.journalSize; i < journal.size(); ++i)
    FUZZ_CHECK(StartsWith(journal[i], "host.EnableControl(") || journal[i].find(".TimedFillEnded(") != std::string::npos ||
                   (statusMay && StartsWith(journal[i], "p7.SetCaption(")),
               std::string(what) + ": " + journal[i]);
  // The journal may grow with allowed entries, so its size is copied over before the comparison,
  // which then covers only the judging state.
  after.journalSize = before.journalSize;
  FUZZ_CHECK(after == before, what);
}

bool ConsoleChecker::IsBound(DeviceHandle device) const {
  // A null handle never counts, so an event with no device does not match an empty slot.
  if (device == kNoDevice) return false;
  bool bound = device == main_;
  // Only judge slots in use are searched, together with the operator's keyboard.
  for (int k = 0; k < judges_; ++k) bound = bound || device == slots_[static_cast<std::size_t>(k)];
  return bound;
}

int ConsoleChecker::FirstMissing() const {
  for (std::size_t slot = 0; slot < missing_.size(); ++slot)
    if (missing_[slot]) return static_cast<int>(slot);
  return -1;
}

std::optional<std::string> ConsoleChecker::MissingMessage() const {
  // The lowest slot wins: if judge 2 and the operator are both missing, the Judge 2 text stands.
  const int slot = FirstMissing();
  if (slot < 0) return std::nullopt;
  // Any unbound keyboard plugged in during the incident turns "unplugged" into "press a key".
  const bool arrived = !newcomers_.empty();
  if (slot == static_cast<int>(kOperator))
    return arrived ? "Operator keyboard: press a key on your keyboard" : "Operator keyboard unplugged - plug it in again";
  const std::string judge = "Judge " + std::to_string(slot + 1);
  return judge + (arrived ? ": press a key on your keypad" : " keypad unplugged - plug it in again");
}

void ConsoleChecker::Bind(int slot, DeviceHandle device) {
  const auto s = static_cast<std::size_t>(slot);
  (s == kOperator ? main_ : slots_[s]) = device;
  missing_[s] = false;
  missingPorts_[s].clear();
  newcomers_.erase(device);
  // Once no slot is missing, leftover newcomers are forgotten, so a later incident starts again
  // with the "unplugged" text.
  if (FirstMissing() < 0) newcomers_.clear();
}

bool ConsoleChecker::TakeBindingKey(const KeyboardEvent& event) {
  if (event.type != kRimTypeKeyboard) return false;
  const bool released = (event.flags & kRiKeyBreak) != 0;
  // Its repeats and its release belong to the key that bound the keyboard.
  if (bindingDevice_ != kNoDevice && event.device == bindingDevice_ && event.vkey == bindingVkey_) {
    // Only a release of that key ends the tracking; after it, keys from that keyboard are ordinary
    // keys again.
    if (released) bindingDevice_ = kNoDevice;
    return true;
  }
  const int slot = FirstMissing();
  // Only a press from a keyboard not yet bound can bind, only while some slot is missing, and
  // never during keypad setup, which binds by its own rules.
  if (setupActive_ || released || slot < 0 || event.device == kNoDevice || IsBound(event.device)) return false;
  Bind(slot, event.device);
  bindingDevice_ = event.device;
  bindingVkey_ = event.vkey;
  return true;
}

void ConsoleChecker::BeforeKey(const KeyboardEvent& event) {
  // Resets the per-step record that the caption handlers and AfterStep read.
  key_ = event;
  boundThisStep_ = 0;
  setupCompletedThisStep_ = false;
  timersEnded_ = false;
  unchanged_.reset();
  statusMay_ = false;

  // A key that binds a keyboard in place of a missing one does only that.
  if (TakeBindingKey(event)) {
    unchanged_ = TakeSnapshot();
    statusMay_ = true;
    return;
  }
  const bool keyboard = event.type == kRimTypeKeyboard;
  // Outside setup, a key can act only if it is a keyboard key from a bound device while voting;
  // every other key must leave the state as it was.
  if (!setupActive_ && (!keyboard || !votingActive_ || !IsBound(event.device))) unchanged_ = TakeSnapshot();

  // Keypad assignment takes ordinary keys at their release, from devices not yet bound.
  if (!setupActive_ || !keyboard || event.flags != kRiKeyBreak) return;
  if (awaiting_ >= 1 && awaiting_ <= judges_) {
    // A device already given to an earlier judge is refused, and the same judge is still asked
    // for.
    for (int k = 1; k < awaiting_; ++k)
      if (slots_[static_cast<std::size_t>(k - 1)] == event.device) return;
    slots_[static_cast<std::size_t>(awaiting_ - 1)] = event.device;
    boundThisStep_ = awaiting_;
    // After the last judge in use comes the operator: with 3 judges, awaiting_ goes 1, 2, 3 and
    // then kMainKeyboard.
    awaiting_ = awaiting_ < judges_ ? awaiting_ + 1 : kMainKeyboard;
  } else if (awaiting_ == kMainKeyboard) {
    // Every slot counts, so a null handle of an unused slot is refused as well.
    for (DeviceHandle slot : slots_)
      if (slot == event.device) return;
    main_ = event.device;
    setupActive_ = false;
    setupCompletedThisStep_ = true;
    status_ = "Setup Is Complete - Click 'Start Voting'";
  }
}

void ConsoleChecker::BeforeDeviceChange(const KeyboardDeviceChange& change) {
  key_.reset();
  boundThisStep_ = 0;
  setupCompletedThisStep_ = false;
  timersEnded_ = false;
  // A keyboard coming or going changes the bindings and the status line, nothing of the vote.
  unchanged_ = TakeSnapshot();
  statusMay_ = true;
  const DeviceHandle device = change.device;
  // A change with no device does nothing besides the snapshot.
  if (device == kNoDevice) return;

  if (change.kind == DeviceChangeKind::kArrived) {
    // The port is stored even for bound keyboards so that their slot can remember it if they go
    // away.
    ports_[device] = change.port;
    if (IsBound(device) || FirstMissing() < 0) return;
    for (std::size_t slot = 0; slot < missing_.size() && !change.port.empty(); ++slot)
      if (missing_[slot] && missingPorts_[slot] == change.port) return Bind(static_cast<int>(slot), device);
    newcomers_.insert(device);
    return;
  }

  // The port is read before the entry is erased so that drop can record it; an unknown device
  // leaves it empty.
  std::string port;
  if (auto it = ports_.find(device); it != ports_.end()) {
    port = it->second;
    ports_.erase(it);
  }
  if (bindingDevice_ == device) bindingDevice_ = kNoDevice;
  newcomers_.erase(device);
  if (setupActive_) {
    // Keypad setup asks again for that judge's keypad, and for those after him.
    for (int judge = 1; judge <= 5; ++judge) {
      if (slots_[static_cast<std::size_t>(judge - 1)] != device) continue;
      for (int k = judge; k <= 5; ++k) slots_[static_cast<std::size_t>(k - 1)] = kNoDevice;
      awaiting_ = judge;
      // Setup goes back to this judge, which changes the setup step, so this step may change
      // state.
      unchanged_.reset();
      break;
    }
    return;
  }
  // Marks the slot missing and stores the port it was on, so the keyboard can be matched when it
  // returns.
  const auto drop = [&](std::size_t slot, DeviceHandle& bound) {
    if (bound != device) return;
    bound = kNoDevice;
    missing_[slot] = true;
    missingPorts_[slot] = port;
  };
  for (std::size_t k = 0; k < static_cast<std::size_t>(judges_); ++k) drop(k, slots_[k]);
  // The operator's keyboard is dropped the same way, into slot 5.
  drop(kOperator, main_);
}

void ConsoleChecker::BeforeTimersEnd() {
  key_.reset();
  boundThisStep_ = 0;
  setupCompletedThisStep_ = false;
  unchanged_ = TakeSnapshot();
  // Timers ending must not touch the status line; timersEnded_ makes AfterStep check the flash
  // colours as well.
  statusMay_ = false;
  timersEnded_ = true;
}

void ConsoleChecker::KeyWhileBoxOpen(const std::function<void()>& deliver) {
  // Unlike a step, the comparison happens straight after delivery, and no status caption is
  // allowed.
  const Snapshot before = TakeSnapshot();
  deliver();
  CheckNothingChanged(before, "a key acted while a box was open");
}

void ConsoleChecker::BeforeClick(int controlId) {
  key_.reset();
  boundThisStep_ = 0;
  setupCompletedThisStep_ = false;
  unchanged_.reset();
  // A disabled control is checked before any model change, so a click on it changes neither the
  // console nor the model.
  if (!console_.IsEnabled(controlId)) {
    unchanged_ = TakeSnapshot();  // a disabled button does nothing
    return;
  }
  switch (controlId) {
    case IDC_SETUP_KEYPADS:
      setupActive_ = true;
      awaiting_ = 1;
      // All five judge slots are cleared, including those not in use, because CheckBindings
      // compares the whole array.
      slots_.fill(kNoDevice);
      main_ = kNoDevice;
      // Every binding starts afresh: nothing is missing any more.
      missing_.fill(false);
      for (std::string& port : missingPorts_) port.clear();
      newcomers_.clear();
      bindingDevice_ = kNoDevice;
      status_.clear();
      break;
    case IDC_START_VOTING:
      // A restart goes on only when its question is answered Yes (OnMessageBox).
      if (!votingActive_) {
        votingActive_ = true;
        setupActive_ = false;
        picture_ = 1;
      }
      break;
    case IDC_NUMERIC:
    case IDC_IN_OUT:
      // Either mode button sets the mode from which button was clicked and restarts the numbering
      // at 1.
      numeric_ = controlId == IDC_NUMERIC;
      picture_ = 1;
      break;
    default:
      break;
  }
}

// For picture 3 with allowDecPt 1 and scoreRangeHigh 0 this gives "Picture 3 : Waiting for vote
// (1.0-10.0)".
std::string ConsoleChecker::Prompt() const {
  const std::string number = std::to_string(picture_);
  if (!numeric_) return "Special Vote " + number + " : Waiting for IN(Ins)/OUT(Del)";
  const bool high = settings_.scoreRangeHigh == 1;
  const std::string range = settings_.allowDecPt == 1 ? (high ? "1.0-100.0" : "1.0-10.0") : (high ? "1-100" : "1-10");
  return "Picture " + number + " : Waiting for vote (" + range + ")";
}

void ConsoleChecker::OnCaption(int panel, const std::string& text) {
  // Panels 1 to 5 are the judges' panels.
  if (panel >= 1 && panel <= 5) return OnJudgeCaption(panel, text);
  switch (static_cast<Panel>(panel)) {
    case Panel::kDisplay:
      if (text.empty()) return;
      if (text == "Press Main Computer Keyboard") {
        FUZZ_CHECK(setupActive_ && awaiting_ == kMainKeyboard, "main keyboard prompt out of turn");
        return;
      }
      // A result on the display is allowed only for a finished vote that counts, and it must equal
      // the expected result.
      FUZZ_CHECK(expected_ && !expected_->voided && text == expected_->result, "display: " + text);
      return;
    case Panel::kStatus:
      return OnStatusCaption(text);
    case Panel::kHeader:
      return OnHeaderCaption(text);
  }
  // Reached when the panel matches none of the cases above.
  Fail("caption on an unknown panel", std::to_string(panel));
}

void ConsoleChecker::OnJudgeCaption(int judge, const std::string& text) {
  const auto k = static_cast<std::size_t>(judge - 1);
  const auto bit = static_cast<std::uint16_t>(1u << k);
  // A judge not in use must never have its panel set.
  FUZZ_CHECK(judge <= judges_, "the panel of a judge not in use changed: " + text);
  // A cast or an entry mark is only accepted from a key event sent by the device bound to this
  // judge.
  const bool fromOwnKeypad = key_ && key_->device == slots_[k];

  if (text.empty()) return;
  if (text == "Press Judge " + std::to_string(judge) + " Keypad") {
    FUZZ_CHECK(setupActive_ && awaiting_ == judge, "judge prompt out of turn: " + text);
    return;
  }
  if (text == "Keypad Assigned") {
    FUZZ_CHECK(boundThisStep_ == judge, "keypad assigned to the wrong judge");
    return;
  }
  if (text == "#" || text == "##" || text == "###") {
    FUZZ_CHECK(voteOpen_ && (castMask_ & bit) == 0 && fromOwnKeypad, "entry marks without a key of that judge");
    const std::string& entry = console_.Core().JudgeEntries()[k];
    // The number of marks is the entry's length capped at 3: "10" shows "##", and "7.5" shows
    // "###".
    FUZZ_CHECK(text.size() == (entry.size() < 3 ? entry.size() : 3), "marks do not count the entry: " + entry);
    FUZZ_CHECK(!numeric_ || IsPartialEntry(entry, settings_), "entry out of range: " + entry);
    return;
  }
  if (text == "CAST") {
    FUZZ_CHECK(voteOpen_ && (castMask_ & bit) == 0 && fromOwnKeypad, "a cast without a key of that judge");
    const std::string& entry = console_.Core().JudgeEntries()[k];
    if (numeric_) {
      FUZZ_CHECK(IsCastableEntry(entry, settings_), "cast an entry out of range: " + entry);
    } else {
      FUZZ_CHECK(entry == "1" || entry == "0", "cast an IN/OUT entry that is neither: " + entry);
    }
    cast_[k] = entry;
    castMask_ = static_cast<std::uint16_t>(castMask_ | bit);
    // The cast that completes the mask fixes the expected result from all the casts.
    if (castMask_ == judgeMask_)
      expected_ = numeric_ ? ExpectedNumericVote(cast_, settings_) : ExpectedSpecialVote(cast_, judges_);
    return;
  }
  // What a finished vote shows for the judge.
  FUZZ_CHECK(expected_ && !expected_->voided && voteOpen_, "judge panel: " + text);
  std::string shown = expected_->judgeTexts[k];
  if (numeric_) {
    // Numeric mode only: a replaced score gets the "0:" prefix, and hidden scores show "*"
    // instead, even when replaced.
    if (expected_->replaced[k]) shown = "0:" + shown;
    if (settings_.hideJudgesScores == 1) shown = "*";
  }
  FUZZ_CHECK(text == shown, "judge " + std::to_string(judge) + " shows " + text + ", not " + shown);
}

void ConsoleChecker::OnStatusCaption(const std::string& text) {
  // Empty, what the line showed before a keypad incident, or an incident (checked after the step).
  if (text.empty() || text == status_ || IsIncidentText(text, judges_)) return;
  if (text == "Setup Is Complete - Click 'Start Voting'") {
    FUZZ_CHECK(setupCompletedThisStep_, "setup complete out of turn");
    return;
  }
  // A prompt must belong to the current picture and mode, and can only appear while voting.
  if (text.find(" : Waiting for ") != std::string::npos) {
    FUZZ_CHECK(votingActive_ && text == Prompt(), text + " instead of " + Prompt());
    return;
  }
  FUZZ_CHECK(expected_ && !expected_->voided && voteOpen_, "status: " + text);
  // For example "Picture 4 : Score 8.5", or "Special Vote 2 : Score " and the result in IN/OUT
  // mode.
  const std::string score = (numeric_ ? "Picture " : "Special Vote ") + std::to_string(picture_) + " : Score " +
                            expected_->result;
  FUZZ_CHECK(text == score, text + " instead of " + score);
}

void ConsoleChecker::OnHeaderCaption(const std::string& text) {
  if (text == " History: Not Saved") return;
  const std::string& name = console_.Core().Settings().historyFileName;
  for (const char* prefix : {" AutoSave History to: ", " History saved to: ", " History has changed: "})
    if (StartsWith(text, prefix)) {
      // The text after the prefix must be the core's history file name, and that name must not be
      // empty.
      FUZZ_CHECK(text.substr(std::string(prefix).size()) == name && !name.empty(), "header: " + text);
      return;
    }
  Fail("header:", text);
}

void ConsoleChecker::OnMessageBox(const MessageBoxSeen& box) {
  if (box.caption == "Zero-Vote Error?") {
    FUZZ_CHECK(expected_ && expected_->voided, "zero-vote error for a vote that counts");
    FUZZ_CHECK(StartsWith(box.text, "\n  " + std::to_string(expected_->zeros) + " judges have voted a zero."),
               box.text);
    // The picture number does not advance, and voteOpened fires again when the vote reopens.
    voteOpen_ = false;  // opened again with the same picture number
  } else if (box.caption == "Revoke Last Vote" && box.answer == kIdYes) {
    // Revoking with no lines leaves the picture number as it is.
    if (!lines_.empty()) {
      lines_.pop_back();
      --picture_;
    }
  } else if (box.caption == "Restart Voting" && box.answer == kIdYes) {
    lines_.clear();
    picture_ = 1;
  }
}

void ConsoleChecker::OnHistoryRow(std::uint16_t picture, const std::string& result,
                                  const std::array<std::string, 5>& judges, bool special) {
  FUZZ_CHECK(voteOpen_ && castMask_ == judgeMask_ && expected_ && !expected_->voided,
             "a vote was recorded before every judge in use had cast");
  FUZZ_CHECK(picture == picture_ && special == !numeric_, "recorded as " + std::to_string(picture));
  FUZZ_CHECK(result == expected_->result, "result " + result + " instead of " + expected_->result);
  std::string line = (special ? "S" : "") + std::to_string(picture) + ", " + result;
  for (int k = 0; k < judges_; ++k) {
    const std::string& text = expected_->judgeTexts[static_cast<std::size_t>(k)];
    FUZZ_CHECK(judges[static_cast<std::size_t>(k)] == text, "judge text " + judges[static_cast<std::size_t>(k)]);
    line += ", " + (numeric_ ? text : std::string(text == "IN" ? "I" : "O"));
  }
  lines_.push_back(line);
  voteOpen_ = false;
  // The score becomes the status line that returns once a later keypad incident ends.
  status_ = (special ? "Special Vote " : "Picture ") + std::to_string(picture) + " : Score " + result;
  ++picture_;
}

void ConsoleChecker::OnSave(const std::string& path, const std::string& content, bool /*saved*/) {
  FUZZ_CHECK(!path.empty() && path == console_.Core().Settings().historyFilePath, "saved to " + path);
  std::string expected;
  // Each line ends in CRLF; an empty history must save empty content. The saved flag is not
  // checked.
  for (const std::string& line : lines_) expected += line + "\r\n";
  FUZZ_CHECK(content == expected, "saved content differs from the history");
}

void ConsoleChecker::CheckHistory() const {
  const std::vector<std::string>& lines = console_.History().HistoryLines();
  FUZZ_CHECK(lines == lines_, "history lines differ from the votes recorded");
  const auto& rows = console_.List().rows;
  FUZZ_CHECK(rows.size() == lines.size() && console_.History().HistoryCount() == lines.size(),
             "list rows, lines and count differ");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string> fields = SplitFields(lines[r]);
    const std::vector<std::string>& cells = rows[r];
    // Each line has the picture, the result and one field per judge in use; the row has one more
    // cell than fields. For 3 judges that is 5 fields and 6 cells.
    FUZZ_CHECK(fields.size() == static_cast<std::size_t>(2 + judges_) && cells.size() == fields.size() + 1,
               "row " + std::to_string(r) + ": " + lines[r]);
    // The first cell is empty, and every later cell holds the field one place before it.
    FUZZ_CHECK(cells[0].empty() && cells[1] == fields[0] && cells[2] == fields[1], "row " + std::to_string(r));
    for (std::size_t f = 2; f < fields.size(); ++f)
      FUZZ_CHECK(cells[f + 1] == (settings_.hideJudgesScores == 1 ? "*" : fields[f]),
                 "row " + std::to_string(r) + " judge cell " + cells[f + 1] + " for " + fields[f]);
  }
}

void ConsoleChecker::CheckBindings() const {
  const JudgingCore& core = console_.Core();
  // All five judge slots and the operator's keyboard must match the model.
  FUZZ_CHECK(core.JudgeDevices() == slots_ && core.MainKeyboardDevice() == main_, "keypads bound otherwise");
  FUZZ_CHECK(core.KeypadSetupActive() == setupActive_, "keypad setup state");
}

void ConsoleChecker::CheckStatusLine() const {
  const std::string& shown = console_.StatusLine().caption;
  // A standing incident takes precedence over everything else on the status line.
  if (const std::optional<std::string> missing = MissingMessage()) {
    FUZZ_CHECK(shown == *missing, "status " + shown + " instead of " + *missing);
    return;
  }
  // A NumLock warning for a judge in use, or what the line showed before.
  FUZZ_CHECK(shown == status_ || (IsIncidentText(shown, judges_) && shown.find(kNumLockOff) != std::string::npos),
             "status " + shown + " instead of " + status_);
}

void ConsoleChecker::CheckFlashEnded() const {
  const JudgingCore& core = console_.Core();
  for (int judge = 1; judge <= judges_; ++judge) {
    const test::RecordingLabel& panel = console_.JudgePanel(judge);
    FUZZ_CHECK(!panel.timedFillAfter, "a red flash outlived its timer");
    const auto k = static_cast<std::size_t>(judge - 1);
    if (!voteOpen_ || !numeric_) continue;
    // With an open numeric vote, a judge who has cast or typed anything must be green, and any
    // other judge grey.
    const bool green = (castMask_ & (1u << k)) != 0 || !core.JudgeEntries()[k].empty();
    FUZZ_CHECK(panel.fill == (green ? kPanelGreen : kPanelGrey),
               "judge " + std::to_string(judge) + " panel after a red flash: " + test::HexColour(panel.fill));
  }
  FUZZ_CHECK(!console_.ResetButtonDown(), "the reset button stayed down");
}

void ConsoleChecker::AfterStep() {
  if (unchanged_) {
    // The label is picked by the first flag that is set: key_, then timersEnded_, then statusMay_.
    const char* what = key_ ? "a key of an unbound device acted"
                       : timersEnded_ ? "timers ending acted"
                       : statusMay_   ? "a keyboard arriving or going away acted"
                                      : "a disabled button acted";
    CheckNothingChanged(*unchanged_, what, statusMay_);
  }
  if (timersEnded_) CheckFlashEnded();
  CheckStatusLine();
  CheckBindings();
  CheckHistory();
  const JudgingCore& core = console_.Core();
  FUZZ_CHECK(core.VotingActive() == votingActive_ && core.NumericMode() == numeric_, "mode");
  // Picture and vote checks apply only while voting.
  if (!votingActive_) return;
  FUZZ_CHECK(core.PictureNumber() == picture_, "picture " + std::to_string(core.PictureNumber()));
  // A vote completes in the very step in which its last judge casts.
  FUZZ_CHECK(!(voteOpen_ && castMask_ == judgeMask_), "every judge cast but the vote did not complete");
  if (voteOpen_) {
    // While a vote is open, the core must be collecting, and its voted mask must equal the casts
    // the checker saw.
    FUZZ_CHECK(core.Step() == VOTE_COLLECTING && core.VotedMask() == castMask_, "casts seen and made differ");
    for (std::size_t k = 0; k < 5; ++k) {
      const bool cast = (castMask_ & (1u << k)) != 0;
      // Entries not yet cast must remain partial in numeric mode, and a cast entry must never
      // change.
      if (numeric_ && !cast) FUZZ_CHECK(IsPartialEntry(core.JudgeEntries()[k], settings_), core.JudgeEntries()[k]);
      if (cast) FUZZ_CHECK(core.JudgeEntries()[k] == cast_[k], "a cast entry changed");
    }
  }
}

}  // namespace jurex::fuzz
