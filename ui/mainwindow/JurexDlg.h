#pragma once
// CJurexDlg: the one main window of the console (template 102). It owns the judge panels, the
// large display, the status line, the history list and the buttons, holds the judging core and
// the history, and hosts the whole judging run: start-up (splash, startup options, keyboard
// registration, layout capture), posted keypad messages, commands, resizing and closing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QRect>

#include "core/ConsoleHost.h"
#include "core/JudgingCore.h"
#include "core/JudgingSettings.h"
#include "history/JournalFile.h"
#include "history/JudgingHistory.h"
#include "history/RunJournal.h"
#include "history/QtHistoryFileWriter.h"
#include "history/VoteJournal.h"
#include "platform/PlatformKeyboardSource.h"
#include "ui/label/CLabel.h"
#include "ui/mainwindow/LoggedHistoryFileWriter.h"
#include "ui/mainwindow/PanelFonts.h"
#include "ui/mainwindow/PostedMessages.h"
#include "ui/mainwindow/WindowLayout.h"

class QCloseEvent;
class QContextMenuEvent;
class QMenu;
class QResizeEvent;
class QTimer;

namespace jurex {

class CompetitionSession;
class QtHistoryListView;

constexpr unsigned IDM_ABOUTBOX = 0x0010;
constexpr unsigned kScClose = 0xF060;

// The modal steps of start-up and the About box, and the desktop's size. The application hands in
// its splash and About dialogs; tests run the start-up without real dialogs.
struct JurexDlgHooks {
  // Shows the splash screen at start-up; empty: no splash.
  std::function<void()> runSplash;
  // Runs the startup options and hands out the chosen options; false when none were handed out.
  // preset: the options (with the history file) of a run being taken up from its journal, shown
  // instead of the stored ones; null otherwise. Empty: the startup options dialog.
  std::function<bool(const JudgingSettings* preset, JudgingSettings& chosen)> runStartupOptions;
  // Shows the About box (logo click and the About menu item); empty: nothing is shown.
  std::function<void()> runAbout;
  // The desktop window's rectangle (its right and bottom edges are the screen size); empty: the
  // primary screen's.
  std::function<QRect()> desktopRect;
  // The folder of the vote journal; empty: the per-user data folder.
  QString journalFolder;
  // Shows the window of the judges' phones (their switch, address, join code); empty: the context
  // menu has no item for it.
  std::function<void()> showWebKeypads;
  // A competition's entry list opened once the window is up (--entries); empty: none.
  QString entriesPath;
  // The screen of the audience window (--audience-screen); none: the console chooses.
  std::optional<int> audienceScreen;
};

class CJurexDlg : public QDialog, public IConsoleHost {
  Q_OBJECT

 public:
  explicit CJurexDlg(PlatformKeyboardSource& keyboard, JurexDlgHooks hooks = {});
  ~CJurexDlg() override;

  // Initialises the dialog (splash, startup options, panels) and runs it modally; the result is
  // kIdOk when the dialog ended through Exit or the close command.
  int DoModal();
  // The start-up work done before the modal loop; DoModal calls it. Returns TRUE.
  bool OnInitDialog();
  // Handler of UWM_POSTINIT: keyboard registration, layout capture, fonts, small-desktop fit.
  int OnPostInit(std::uintptr_t wParam, std::intptr_t lParam);

  // Window commands.
  void OnSysCommand(unsigned nID);
  void OnLogoClicked();
  void OnHelpButton();
  // Routes a control's command (a click) to its handler by control id.
  void OnCommand(int id);

  // Layout.
  void OnSize(int cx, int cy);
  void BuildPanelFonts();

  // IConsoleHost
  void EnableControl(int id, bool enable) override;
  void SetControlText(int id, const std::string& text) override;
  int ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void ActivateResetButton() override;
  void ShowResetButtonPressed(int milliseconds) override;

  // A raw keyboard event from the keyboard source: decoded and posted in order, unless it is the
  // key that binds a replugged keypad. While a message box or file dialog of the console is open,
  // keyboard events are dropped, and so are keypad messages that its modal loop would hand to the
  // judging core: a judge sees nothing happen and types again once the box is closed.
  void OnKeyboardInput(const KeyboardEvent& event);
  // A keyboard arrived or went away: handed to the judging core at once, also while a message box
  // or file dialog is open.
  void OnKeyboardDeviceChange(const KeyboardDeviceChange& change);

  JudgingCore& Core() { return m_core; }
  JudgingHistory& History() { return *m_history; }
  // The competition evening: entries, audience screen (nothing of it shows without entries).
  CompetitionSession& Competition() { return *m_competition; }
  CLabel& JudgePanel(int judge);
  CLabel& Display() { return m_display; }
  CLabel& StatusLine() { return m_statusLine; }
  CLabel& HistoryHeader() { return m_historyHeader; }
  const LayoutRects& Layout() const { return m_layout; }
  // The context menu: the judges' phones item when the application has them, and the About item (the
  // system menu's on Windows); null when it would be empty.
  QMenu* SystemMenu() const { return m_systemMenu; }
  const QIcon& Icon() const { return m_hIcon; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Escape: the confirmed close, as the close command.
  void reject() override;

 private:
  void DoDataExchange();
  void MarkJudgeUnused(ILabel& panel);
  // Runs the startup options, preset from a saved run when there is one; the options go into m_settings.
  void RunStartupOptions(const std::optional<JournalState>& saved);
  // After the options: the saved run goes on when the number of judges is the same; otherwise its
  // votes are saved to a file as when the restore was declined.
  void TakeUpSavedRun(const JournalState& saved);
  void CaptureLayout();
  void FitToDesktop();
  void RunAbout();
  void SetResetButtonDown(bool down);
  // Takes the keyboard source's keypads in at the bottom of the window (Wayland).
  void DockKeypads(QWidget& pads);
  // The close command, Escape and the Exit button: autosave, then the exit question.
  void OnConfirmedExit();

  QIcon m_hIcon;
  CLabel m_judgePanel1;
  CLabel m_judgePanel2;
  CLabel m_judgePanel3;
  CLabel m_judgePanel4;
  CLabel m_judgePanel5;
  CLabel m_display;
  CLabel m_statusLine;
  CLabel m_historyHeader;
  std::unique_ptr<QtHistoryListView> m_historyList;
  QtHistoryFileWriter m_fileWriter;
  LoggedHistoryFileWriter m_historyWriter{m_fileWriter};
  JournalFile m_journalFile;
  VoteJournal m_voteJournal;
  JudgingCore m_core;
  RunJournal m_runJournal;
  std::unique_ptr<JudgingHistory> m_history;
  std::unique_ptr<CompetitionSession> m_competition;
  LayoutRects m_layout;

  PlatformKeyboardSource& m_keyboard;
  JurexDlgHooks m_hooks;
  MessageMap m_messageMap;
  QMenu* m_systemMenu = nullptr;
  QTimer* m_resetRelease = nullptr;
  bool m_built = false;
  QPointer<QWidget> m_dock;  // the docked keypads, if any
  int m_dockHeight = 0;
};

}  // namespace jurex
