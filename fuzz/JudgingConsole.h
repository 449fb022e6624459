#pragma once
// The judging core and its history wired as the main window wires them: recording labels, a fake
// host, the history listening to the core's run events, a recording history list, a scripted keyboard
// source, and prompts and history files that live in memory. The fuzzer's bytes answer every
// question and file dialog, decide whether a save succeeds, and bring keys while a question or
// dialog is open (which the window drops, as here). Watchers see every caption, message box, vote
// opened, history row and save as it happens.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/JudgingCore.h"
#include "core/KeyboardEvent.h"
#include "fuzz/FuzzInput.h"
#include "history/HistoryFileWriter.h"
#include "history/JudgingHistory.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingHistoryList.h"
#include "tests/support/RecordingLabel.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/support/ScriptedPrompts.h"

namespace jurex::fuzz {

// The labels that the judging logic writes to: judge panels 1 to 5 (as 1 to 5), then these.
enum class Panel { kDisplay = 6, kStatus, kHeader };

struct MessageBoxSeen {
  std::string text;
  std::string caption;
  unsigned type = 0;
  int answer = 0;
};

struct ConsoleWatchers {
  // panel: 1 to 5 for the judge panels, or a Panel value.
  std::function<void(int panel, const std::string& caption)> caption;
  std::function<void(const MessageBoxSeen&)> messageBox;
  // Before the history takes the row.
  std::function<void(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                     bool special)>
      historyRow;
  std::function<void(const std::string& path, const std::string& content, bool saved)> save;
  // A vote opened (its prompt is about to be shown, or the keypad incident that stands instead).
  std::function<void()> voteOpened;
  // While a question or file dialog is open: how many keys arrive now (0 to 3). The watcher reads
  // and delivers them (KeyEvent) and checks that they changed nothing.
  std::function<void(int keys)> whileBoxOpen;
};

class JudgingConsole {
 public:
  // Sets the console up as the main window does with the options chosen at start-up.
  JudgingConsole(FuzzInput& input, const JudgingSettings& options, ConsoleWatchers& watchers);
  JudgingConsole(const JudgingConsole&) = delete;
  JudgingConsole& operator=(const JudgingConsole&) = delete;

  // One raw keyboard event as a keyboard source delivers it: decoded with the judging state of the
  // moment, and its messages handled in order.
  // Keys are dropped while a question or file dialog is open, as the window drops them.
  void KeyEvent(const KeyboardEvent& event);
  // A keyboard arrived or went away, as the keyboard source reports it.
  void DeviceChange(const KeyboardDeviceChange& change);
  // The timers run out: each panel's red flash ends in the fill it ends in, and the reset button,
  // shown pressed, comes up again.
  void TimersEnd();
  bool ResetButtonDown() const { return resetDown_; }
  // A click on a button of the main window; a disabled button does nothing. After a confirmed
  // Exit the program has ended.
  void Click(int controlId);
  bool Ended() const { return ended_; }

  // Every label operation and host call so far, in order.
  const std::vector<std::string>& Journal() const { return journal_; }
  const JudgingCore& Core() const { return core_; }
  const JudgingHistory& History() const { return history_; }
  const test::RecordingHistoryList& List() const { return list_; }
  // Judge k's panel (1 to 5), and the status line.
  const test::RecordingLabel& JudgePanel(int judge) const;
  const test::RecordingLabel& StatusLine() const { return status_; }
  bool IsEnabled(int controlId) const { return host_.IsEnabled(controlId); }
  // Whether each control was last enabled or disabled.
  const std::map<int, bool>& Enabled() const { return host_.enabled; }

 private:
  class WatchedLabel : public test::RecordingLabel {
   public:
    WatchedLabel(int panel, JudgingConsole& console) : RecordingLabel("p" + std::to_string(panel), &console.journal_),
                                                       panel_(panel), console_(console) {}
    ILabel& SetCaption(const std::string& text) override;

   private:
    int panel_;
    JudgingConsole& console_;
  };

  class Host : public test::FakeConsoleHost {
   public:
    explicit Host(JudgingConsole& console) : FakeConsoleHost(&console.journal_), console_(console) {}
    int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void SetControlText(int id, const std::string& text) override;
    void ShowResetButtonPressed(int milliseconds) override;

   private:
    JudgingConsole& console_;
  };

  // Hears each vote shown before the history does.
  class RowWatcher : public IRunListener {
   public:
    explicit RowWatcher(JudgingConsole& console) : console_(console) {}
    void OnRunEvent(const RunEvent& event) override;

   private:
    JudgingConsole& console_;
  };

  class FilePrompts : public ScriptedPrompts {
   public:
    explicit FilePrompts(JudgingConsole& console) : console_(console) {}
    std::optional<SaveFileChoice> ShowSaveFileDialog(QWidget* owner, const SaveFileRequest& request) override;

   private:
    JudgingConsole& console_;
  };

  class MemoryWriter : public IHistoryFileWriter {
   public:
    explicit MemoryWriter(JudgingConsole& console) : console_(console) {}
    SaveOutcome Save(const std::string& path, const std::string& content) override;

   private:
    JudgingConsole& console_;
  };

  FuzzInput& input_;
  ConsoleWatchers& watch_;
  std::vector<std::string> journal_;
  Host host_{*this};
  WatchedLabel panel1_{1, *this}, panel2_{2, *this}, panel3_{3, *this}, panel4_{4, *this}, panel5_{5, *this};
  WatchedLabel display_{static_cast<int>(Panel::kDisplay), *this};
  WatchedLabel status_{static_cast<int>(Panel::kStatus), *this};
  WatchedLabel header_{static_cast<int>(Panel::kHeader), *this};
  JudgingCore core_{host_, {&panel1_, &panel2_, &panel3_, &panel4_, &panel5_}, display_, status_};
  test::RecordingHistoryList list_;
  ScriptedKeyboardSource keyboard_;
  FilePrompts prompts_{*this};
  ScopedPrompts scopedPrompts_{prompts_};
  MemoryWriter writer_{*this};
  JudgingHistory history_{core_, host_, header_, status_, list_, keyboard_, writer_};
  RowWatcher rowWatcher_{*this};
  bool ended_ = false;
  bool resetDown_ = false;
  // Keys that arrive while the next box or dialog is open; boxes opened so far.
  int keysWhileOpen_ = 0;
  unsigned long boxesOpened_ = 0;
};

}  // namespace jurex::fuzz
