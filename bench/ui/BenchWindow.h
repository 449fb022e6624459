#pragma once
// The main window for benchmarks, after start-up on the offscreen platform: no splash, the startup
// options given, a scripted keyboard, and the vote journal in a temporary folder of its own.
#include <cstdint>
#include <memory>

#include <QCoreApplication>
#include <QRect>
#include <QTemporaryDir>

#include "tests/support/ScriptedKeyboardSource.h"
#include "ui/mainwindow/JurexDlg.h"
#include "ui/mainwindow/PostedMessages.h"

namespace jurex {

struct BenchWindow {
  explicit BenchWindow(std::uint16_t judges) {
    JurexDlgHooks hooks;
    hooks.runSplash = [] {};
    hooks.runStartupOptions = [judges](const JudgingSettings*, JudgingSettings& chosen) {
      chosen.numJudges = judges;
      return true;
    };
    hooks.runAbout = [] {};
    hooks.desktopRect = [] { return QRect(0, 0, 1920, 1080); };
    hooks.journalFolder = journalFolder.path();
    dlg = std::make_unique<CJurexDlg>(keyboard, hooks);
    dlg->OnInitDialog();
    dlg->show();
    RunPosted();
  }
  // The window's posted messages, then the paints they asked for.
  void RunPosted() {
    QCoreApplication::sendPostedEvents(dlg.get(), PostedMessageEvent::EventType());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }

  QTemporaryDir journalFolder;
  ScriptedKeyboardSource keyboard;
  std::unique_ptr<CJurexDlg> dlg;
};

}  // namespace jurex
