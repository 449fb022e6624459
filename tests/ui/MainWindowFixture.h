#pragma once
// A main window started up on the offscreen platform without real dialogs: the splash and the
// startup options are hooks, the keyboard is a scripted source, prompts are scripted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/ControlIds.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/support/ScriptedPrompts.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/mainwindow/JurexDlg.h"
#include "ui/mainwindow/PostedMessages.h"

namespace jurex::test {

class MainWindowTest : public ::testing::Test {
 public:
  MainWindowTest() { settings.numJudges = 3; }

  // Builds the window with hooks that record into the journal.
  CJurexDlg& Make() {
    JurexDlgHooks hooks;
    hooks.runSplash = [this] {
      journal.push_back("splash");
      if (onSplash) onSplash();
    };
    hooks.runStartupOptions = [this](const JudgingSettings* preset, JudgingSettings& chosen) {
      journal.push_back("options");
      presets.push_back(preset ? std::optional<JudgingSettings>(*preset) : std::nullopt);
      if (onOptions) onOptions();
      chosen = settings;
      return true;
    };
    hooks.runAbout = [this] { journal.push_back("about"); };
    hooks.desktopRect = [this] { return desktop; };
    hooks.journalFolder = journalFolder.path();
    dlg = std::make_unique<CJurexDlg>(keyboard, hooks);
    return *dlg;
  }

  // OnInitDialog, show, and the posted UWM_POSTINIT: the state the modal loop reaches first.
  CJurexDlg& StartUp() {
    if (!dlg) Make();
    dlg->OnInitDialog();
    dlg->show();
    RunPosted();
    return *dlg;
  }

  void RunPosted() { QCoreApplication::sendPostedEvents(dlg.get(), PostedMessageEvent::EventType()); }

  QWidget* Item(int id) const { return GetDlgItem(*dlg, id); }
  bool Enabled(int id) const { return Item(id) && Item(id)->isEnabled(); }
  std::string Text(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(Item(id));
    return button ? button->text().toStdString() : std::string();
  }

  // A key released on a device (an ordinary key: flags kRiKeyBreak), then its messages handled.
  void Release(DeviceHandle device, std::uint16_t vkey) {
    keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, vkey});
    RunPosted();
  }

  QApplication& app = testing::QtTestApp();  // before any widget
  ScriptedPrompts prompts;
  ScopedPrompts scopedPrompts{prompts};
  ScriptedKeyboardSource keyboard;
  JudgingSettings settings;
  QRect desktop{0, 0, 1280, 1024};
  std::vector<std::string> journal;
  // The startup options' preset at each start (a run taken up from its vote journal).
  std::vector<std::optional<JudgingSettings>> presets;
  // The vote journal's folder, the test's own.
  QTemporaryDir journalFolder;
  std::function<void()> onSplash;
  std::function<void()> onOptions;
  std::unique_ptr<CJurexDlg> dlg;
};

}  // namespace jurex::test
