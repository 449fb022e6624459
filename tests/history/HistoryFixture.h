#pragma once
// A judging history wired to a real judging core, recording labels, a recording list, a fake host
// that forwards finished votes to the history, scripted file dialogs and keyboard, the real file
// writer working in a temporary folder, and a vote journal kept in memory.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/JudgingCore.h"
#include "history/HistoryLines.h"
#include "history/HistoryListView.h"
#include "history/JudgingHistory.h"
#include "history/RunJournal.h"
#include "history/QtHistoryFileWriter.h"
#include "history/VoteJournal.h"
#include "tests/history/MemoryJournalStorage.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingHistoryList.h"
#include "tests/support/RecordingLabel.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDevices.h"

namespace jurex::test {

inline std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class HistoryFixture : public ::testing::Test {
 public:
  HistoryFixture() {
    // The journal first, as in the main window: what the list shows is on the disk.
    core.Events().Join(runJournal);
    core.Events().Join(history);
    keyboard.Register(kRidevNoLegacy);
  }

  std::vector<std::string> journal;
  FakeConsoleHost host{&journal};
  RecordingLabel panel1{"judge1"}, panel2{"judge2"}, panel3{"judge3"}, panel4{"judge4"}, panel5{"judge5"};
  RecordingLabel display{"display"};
  RecordingLabel status{"status", &journal};
  RecordingLabel header{"header", &journal};
  JudgingCore core{host, {&panel1, &panel2, &panel3, &panel4, &panel5}, display, status};
  RecordingHistoryList list;
  ScriptedKeyboardSource keyboard;
  QtHistoryFileWriter writer;
  ScriptedPrompts prompts;
  ScopedPrompts scopedPrompts{prompts};
  MemoryJournalStorage journalStorage;
  std::int64_t clock = 1000;  // seconds, one more at each record
  VoteJournal voteJournal{journalStorage, [this] { return clock++; }};
  RunJournal runJournal{core, host, voteJournal};
  JudgingHistory history{core, host, header, status, list, keyboard, writer};
  QTemporaryDir dir;
  // Where the history files go: the temporary folder unless a test picks another.
  std::string folder = dir.path().toStdString();

  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  SaveFileChoice Choice(const std::string& name) const { return {PathOf(name), name}; }

  // The options of the run, with the file chosen in the startup options (none when name is empty).
  static JudgingSettings Options(std::uint16_t judges, bool autoSave, bool hide = false) {
    JudgingSettings s;
    s.numJudges = judges;
    s.autoSaveHistoryList = autoSave ? 1 : 0;
    s.hideJudgesScores = hide ? 1 : 0;
    return s;
  }

  // What the main window does up to the first start: options, header and list, keypads bound.
  void Prepare(JudgingSettings settings, const std::string& fileName = "") {
    if (!fileName.empty()) {
      settings.historyFilePath = PathOf(fileName);
      settings.historyFileName = fileName;
    }
    core.ApplySettings(settings);
    JudgeFontTable judgeFonts{};
    for (LogFont& font : judgeFonts) font.lfHeight = -10;
    core.SetPanelFonts(judgeFonts, {});
    core.OnSetupKeypads();
    for (std::size_t k = 0; k < settings.numJudges; ++k) core.OnKeypadSetup(kKeypads[k]);
    core.OnKeypadSetup(kMainKeyboard);
    history.ResetHistoryHeader();
    history.InitHistoryList();
  }

  // A run taken up from its journal, as the main window takes it up: the rows and mode back in the
  // history and the core, and the journal written afresh.
  void Restore(const JournalState& saved) {
    history.Restore(saved);
    runJournal.Resume(saved);
  }

  // Everything up to the first vote being open.
  void Begin(const JudgingSettings& settings, const std::string& fileName = "") {
    Prepare(settings, fileName);
    history.OnStartVoting();
  }

  // The same with autosave on and the history file show.csv in a folder "plain" that is a plain
  // file: every save fails, even for root.
  void BeginWhereNothingCanBeWritten() {
    WriteFile(PathOf("plain"), "not a folder");
    JudgingSettings settings = Options(3, true);
    settings.historyFilePath = PathOf("plain") + "/show.csv";
    settings.historyFileName = "show.csv";
    Begin(settings);
  }

  // One numeric vote, one score per judge in use, single keys (scores 2 to 9 in the range 1 to 10);
  // then the operator opens the next vote.
  void Vote(const std::vector<std::string>& scores) {
    std::size_t k = 0;
    for (const std::string& score : scores) {
      for (const char* c = score.c_str(); *c; ++c)
        core.OnKeypadKey(kKeypads[k], *c == '.' ? KC_DEL : static_cast<KeypadCode>(*c - '0'));
      ++k;
    }
    core.OnResetVote();
  }

  // One IN/OUT vote: 'I' or 'O' per judge in use.
  void InOutVote(const std::string& decisions) {
    for (std::size_t k = 0; k < decisions.size(); ++k) core.OnKeypadKey(kKeypads[k], decisions[k] == 'O' ? KC_DEL : KC_INS);
    core.OnResetVote();
  }

  // A number of votes in which every judge gives 5, each adding one row.
  void Votes(int count) {
    for (int i = 0; i < count; ++i) {
      for (std::size_t k = 0; k < core.Settings().numJudges; ++k) core.OnKeypadKey(kKeypads[k], 5);
      core.OnResetVote();
    }
  }

  // The lines that the file holds, counted.
  static int LineCount(const std::optional<std::string>& content) {
    if (!content) return -1;
    int lines = 0;
    for (char c : *content) lines += c == '\n';
    return lines;
  }

  // What the journal holds now, as a restart would read it.
  JournalContents JournalOnDisk() const { return ReadJournal(journalStorage.bytes); }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& m : host.messageBoxes) captions.push_back(m.caption);
    return captions;
  }
};

// A fixture of its own for each case of a table.
class HistoryRun : public HistoryFixture {
 public:
  void TestBody() override {}
};

}  // namespace jurex::test
