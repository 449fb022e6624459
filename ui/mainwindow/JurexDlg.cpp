#include "ui/mainwindow/JurexDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "core/ControlIds.h"
#include "history/HistoryFileSave.h"
#include "history/JournalRecovery.h"
#include "history/LeftoverSaves.h"
#include "history/QtHistoryListView.h"
#include "platform/HelpPage.h"
#include "platform/Log.h"
#include "platform/LogCategories.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "res/DialogTemplate.h"
#include "res/Resources.h"
#include "res/StringTable.h"
#include "settings/StartupOptionsDlg.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/competition/CompetitionSession.h"
#include "ui/mainwindow/CaptionTrace.h"

namespace jurex {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

QTreeWidget& HistoryTree(QDialog& dialog) {
  if (auto* tree = qobject_cast<QTreeWidget*>(GetDlgItem(dialog, IDC_HISTORY_LIST))) return *tree;
  // Without a template list there is still a list to keep the rows in; it is never shown.
  auto* tree = new QTreeWidget(&dialog);
  tree->hide();
  return *tree;
}

Rect ToRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

CJurexDlg::CJurexDlg(PlatformKeyboardSource& keyboard, JurexDlgHooks hooks)
    : QDialog(nullptr),
      m_journalFile(hooks.journalFolder),
      m_voteJournal(m_journalFile, SystemClockSeconds),
      m_core(*this, {&m_judgePanel1, &m_judgePanel2, &m_judgePanel3, &m_judgePanel4, &m_judgePanel5}, m_display,
             m_statusLine),
      m_runJournal(m_core, *this, m_voteJournal, LogFilePath().toStdString()),
      m_keyboard(keyboard),
      m_hooks(std::move(hooks)) {
  if (const DialogTemplate* t = FindDialogTemplate(IDD_JUREX_DIALOG)) {
    BuildDialog(*this, *t);
    m_built = true;
  }
  // Modal to its own window only: it has no parent, so other top-level windows of the
  // application (the on-screen keypads) keep receiving input while it runs.
  setWindowModality(Qt::WindowModal);
  m_historyList = std::make_unique<QtHistoryListView>(HistoryTree(*this));
  m_history = std::make_unique<JudgingHistory>(m_core, *this, m_historyHeader, m_statusLine, *m_historyList,
                                               m_keyboard, m_historyWriter);
  // The journal hears each event first: what is on the screen or in the list is on the disk.
  m_core.Events().Join(m_runJournal);
  m_core.Events().Join(*m_history);
  // The competition joins after them: a vote is on the disk and in the list before it goes to its entry.
  m_competition = std::make_unique<CompetitionSession>(m_core, *this, m_runJournal, *m_history, m_historyWriter,
                                                       m_keyboard, *this, m_hooks.audienceScreen);
  ConnectCommands(*this, [this](int id) { OnCommand(id); });

  m_messageMap.Add(UWM_POSTINIT, [this](std::uintptr_t w, std::intptr_t l) { return OnPostInit(w, l); });
  for (std::uint32_t message : {UWM_KEYPAD_SETUP, UWM_KEYPAD_KEY, UWM_KEYPAD_SPACE})
    m_messageMap.Add(message, [this, message](std::uintptr_t w, std::intptr_t l) {
      // Posted before a box opened and handed out by its modal loop: dropped, as are the keys
      // that arrive while it is open.
      if (PromptOpen()) return 1;
      return m_core.Dispatch(PostedMessage{message, w, l});
    });
  m_messageMap.Add(UWM_KEYPAD_BLACKOUT, [this](std::uintptr_t w, std::intptr_t) {
    if (!PromptOpen()) m_competition->OnBlackoutKey(w);
    return 1;
  });
  m_messageMap.Add(UWM_KEYPAD_REVIEW, [this](std::uintptr_t w, std::intptr_t l) {
    if (!PromptOpen()) m_competition->OnReviewKey(w, static_cast<std::uint16_t>(l));
    return 1;
  });

  m_resetRelease = new QTimer(this);
  m_resetRelease->setSingleShot(true);
  connect(m_resetRelease, &QTimer::timeout, this, [this] { SetResetButtonDown(false); });

  m_keyboard.SetSink([this](const KeyboardEvent& e) { OnKeyboardInput(e); });
  m_keyboard.SetDeviceSink([this](const KeyboardDeviceChange& c) { OnKeyboardDeviceChange(c); });
  // A source that shows the run (the judges' phones) hears it after the journal and the history.
  m_keyboard.FollowRun(&m_core);
  m_hIcon = LoadAppIcon();
}

CJurexDlg::~CJurexDlg() {
  m_keyboard.FollowRun(nullptr);
  // The docked keypads belong to the keyboard source, which outlives the window.
  if (m_dock) {
    m_dock->hide();
    m_dock->setParent(nullptr);
  }
  m_keyboard.SetSink(nullptr);
  m_keyboard.SetDeviceSink(nullptr);
}

int CJurexDlg::DoModal() {
  if (!m_built) return -1;
  OnInitDialog();
  return exec();
}

void CJurexDlg::DoDataExchange() {
  m_judgePanel1.Attach(GetDlgItem(*this, IDC_JUDGE1_PANEL));
  m_judgePanel2.Attach(GetDlgItem(*this, IDC_JUDGE2_PANEL));
  m_judgePanel3.Attach(GetDlgItem(*this, IDC_JUDGE3_PANEL));
  m_judgePanel4.Attach(GetDlgItem(*this, IDC_JUDGE4_PANEL));
  m_judgePanel5.Attach(GetDlgItem(*this, IDC_JUDGE5_PANEL));
  m_display.Attach(GetDlgItem(*this, IDC_DISPLAY));
  m_statusLine.Attach(GetDlgItem(*this, IDC_STATUS_LINE));
  m_historyHeader.Attach(GetDlgItem(*this, IDC_HISTORY_HEADER));
  // What a screen reader calls the painted panels; their text is their value.
  int judge = 1;
  for (CLabel* panel : {&m_judgePanel1, &m_judgePanel2, &m_judgePanel3, &m_judgePanel4, &m_judgePanel5})
    panel->setAccessibleName(QCoreApplication::translate("CJurexDlg", "Judge %1 panel").arg(judge++));
  m_display.setAccessibleName(QCoreApplication::translate("CJurexDlg", "Score display"));
  m_statusLine.setAccessibleName(QCoreApplication::translate("CJurexDlg", "Status line"));
  m_historyHeader.setAccessibleName(QCoreApplication::translate("CJurexDlg", "History file"));
}

bool CJurexDlg::OnInitDialog() {
  DoDataExchange();
  if (CaptionTrace::Enabled()) {
    CaptionTrace::Watch(m_statusLine, "status");
    CaptionTrace::Watch(m_historyHeader, "header");
  }

  // The About item: on Linux the window manager owns the system menu, so the window's context
  // menu carries the separator and the item.
  if (m_hooks.showWebKeypads) {
    m_systemMenu = new QMenu(this);
    QAction* phones = m_systemMenu->addAction(tr("Judges' Phones..."));
    connect(phones, &QAction::triggered, this, [this] { m_hooks.showWebKeypads(); });
  }
  const std::string about = LoadResourceString(IDS_ABOUTBOX);
  if (!about.empty()) {
    if (m_systemMenu == nullptr) m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
    QAction* item = m_systemMenu->addAction(QCoreApplication::translate("StringTable", about.c_str()));
    connect(item, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    // Above them, the competition's commands: opening entries moves none of the window's controls.
    m_competition->AddMenuItems(*m_systemMenu);
  }

  setWindowIcon(m_hIcon);

  for (CLabel* panel : {&m_judgePanel1, &m_judgePanel2, &m_judgePanel3, &m_judgePanel4, &m_judgePanel5})
    panel->SetPointSize(12).SetFaceName("Verdana", kAnsiCharset).SetCaption("").SetFill(kPanelGrey, 0, false);
  m_display.SetPointSize(12).SetFaceName("Verdana", kAnsiCharset).SetFill(kPanelGrey, 0, false).SetCaption("");
  m_statusLine.SetPointSize(11)
      .SetFaceName("Verdana", kAnsiCharset)
      .SetTextColour(kBlack)
      .SetFill(kWhite, 0, false)
      .FlashText(true)
      .SetBold(false)
      .SetCaption(Utf8(QCoreApplication::translate("CJurexDlg", "Plug keypads in - click 'Setup Keypads'")));

  m_core.ResetForStartup();

  if (auto* numeric = qobject_cast<QAbstractButton*>(GetDlgItem(*this, IDC_NUMERIC))) numeric->setChecked(true);

  for (int id : {IDC_START_VOTING, IDC_RESET_VOTE, IDC_REVOKE_LAST_VOTE, IDC_SAVE_HISTORY, IDC_IN_OUT, IDC_NUMERIC})
    EnableControl(id, false);

  if (m_hooks.runSplash) m_hooks.runSplash();

  // A run that ended without Exit left its journal behind: offered before the startup options.
  const std::optional<JournalState> saved = OfferJournalRestore(m_journalFile, *this);
  RunStartupOptions(saved);
  // A save cut short may have left a file of ours beside the history file now chosen (the
  // journal's folder was looked at with the journal).
  const std::string& historyFile = m_core.Settings().historyFilePath;
  if (!historyFile.empty() && FolderOf(historyFile) != m_journalFile.Folder())
    MentionLeftoverSaves({FolderOf(historyFile)}, *this);

  m_history->ResetHistoryHeader();
  m_history->InitHistoryList();

  const std::uint16_t judges = m_core.Settings().numJudges;
  if (judges <= 4) MarkJudgeUnused(m_judgePanel5);
  if (judges <= 3) MarkJudgeUnused(m_judgePanel4);
  if (judges <= 2) MarkJudgeUnused(m_judgePanel3);
  if (judges <= 1) MarkJudgeUnused(m_judgePanel2);

  if (saved) TakeUpSavedRun(*saved);

  PostWindowMessage(this, PostedMessage{UWM_POSTINIT, 0, 0});
  return true;
}

void CJurexDlg::RunStartupOptions(const std::optional<JournalState>& saved) {
  JudgingSettings chosen = m_core.Settings();
  bool accepted = false;
  if (m_hooks.runStartupOptions) {
    accepted = m_hooks.runStartupOptions(saved ? &saved->settings : nullptr, chosen);
  } else {
    CStartupOptionsDlg options;
    if (saved) options.Preset(saved->settings);
    options.DoModal();
    accepted = options.GetChosenOptions(chosen) == 1;
  }
  // The judge mask and the score range follow from the options now in force.
  m_core.ApplySettings(accepted ? chosen : m_core.Settings());
}

void CJurexDlg::TakeUpSavedRun(const JournalState& saved) {
  // The rows have one cell per judge of their run; with another number of judges they cannot go on.
  if (saved.settings.numJudges != m_core.Settings().numJudges) {
    qCInfo(lcFiles).noquote() << QStringLiteral("Run of the vote journal not taken up: it had %1 judges, now %2")
                                     .arg(saved.settings.numJudges)
                                     .arg(m_core.Settings().numJudges);
    SaveUnrestoredVotes(saved, m_journalFile, *this);
    return;
  }
  qCInfo(lcFiles).noquote() << QStringLiteral("Run restored from the vote journal: %1 votes, next number %2")
                                   .arg(saved.rows.size())
                                   .arg(saved.pictureNumber);
  m_history->Restore(saved);
  // The competition first, so the journal written afresh holds it as it is taken up.
  m_competition->Restore(saved);
  m_runJournal.Resume(saved);
  if (auto* numeric = qobject_cast<QAbstractButton*>(GetDlgItem(*this, IDC_NUMERIC)))
    numeric->setChecked(m_core.NumericMode());
  if (auto* inOut = qobject_cast<QAbstractButton*>(GetDlgItem(*this, IDC_IN_OUT)))
    inOut->setChecked(!m_core.NumericMode());
}

void CJurexDlg::MarkJudgeUnused(ILabel& panel) {
  panel.SetPointSize(32)
      .SetBold(false)
      .SetTextColour(kBlack)
      .SetHighlight(true, false)
      .SetHighlightColour(kHighlightGrey)
      .SetCaption(Utf8(QCoreApplication::translate("CJurexDlg", "N/A")));
}

int CJurexDlg::OnPostInit(std::uintptr_t, std::intptr_t) {
  // On-screen keypads (when that is the source) show one keypad per judge in use.
  m_keyboard.ShowKeypadsForJudges(m_core.Settings().numJudges);
  // This window receives the keyboard input (the Raw Input registration names it as the target).
  m_keyboard.SetTargetWindow(static_cast<NativeWindow>(winId()));
  if (!m_keyboard.Register(kRidevNoLegacy)) {
    // Without the registration no key reaches the console: the operator must know at once.
    ShowMessageBox(Utf8(QCoreApplication::translate("CJurexDlg", "\n  The keyboard input (%1) could not be started:  \n"
                                "  no keypad or keyboard key will reach the console.  \n"
                                "  Close the console and start it again, or start it with --input=onscreen.  \n\n")
                                 .arg(QString::fromStdString(m_keyboard.Name()))),
                   Utf8(QCoreApplication::translate("CJurexDlg", "Keyboard Input")), kMbOk | kMbIconError);
    return 0;
  }
  CaptureLayout();
  BuildPanelFonts();
  FitToDesktop();
  if (QWidget* pads = m_keyboard.DockedKeypads()) {
    DockKeypads(*pads);
  } else {
    m_keyboard.PlaceBesideConsole(*this);
  }
  if (!m_hooks.entriesPath.isEmpty()) m_competition->OpenAtStart(m_hooks.entriesPath);
  return 0;
}

void CJurexDlg::CaptureLayout() {
  m_layout[LayoutRects::kClient] = Rect{0, 0, width(), height()};
  m_layout[LayoutRects::kWindow] = ToRect(frameGeometry());
  for (std::size_t i = 0; i < kLayoutControlIds.size(); ++i)
    m_layout[i + 2] = ToRect(GetItemRect(*this, kLayoutControlIds[i]));
  // From now on the window keeps a minimum size of 800 × 600 including its frame.
  const QSize frame = frameGeometry().size() - size();
  setMinimumSize(kMinWindowWidth - frame.width(), kMinWindowHeight - frame.height());
}

void CJurexDlg::FitToDesktop() {
  QRect desktop;
  if (m_hooks.desktopRect) {
    desktop = m_hooks.desktopRect();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    desktop = screen->geometry();
  }
  const auto placement =
      SmallDesktopFit(desktop.x() + desktop.width(), desktop.y() + desktop.height(), m_layout.Window());
  if (!placement) return;
  const QSize frame = frameGeometry().size() - size();
  resize(placement->width - frame.width(), placement->height - frame.height());
  move(placement->left, placement->top);
  repaint();
}

void CJurexDlg::OnSize(int cx, int cy) {
  if (!m_layout.IsCaptured()) return;
  const LayoutMoves moves = ComputeLayout(m_layout, cx, cy);
  setUpdatesEnabled(false);
  for (const ControlMove& m : moves) {
    QWidget* control = GetDlgItem(*this, m.id);
    if (!control) continue;
    if (m.move && m.size) {
      control->setGeometry(m.x, m.y, m.width, m.height);
    } else if (m.size) {
      control->resize(m.width, m.height);
    } else {
      control->move(m.x, m.y);
    }
  }
  setUpdatesEnabled(true);
  update();
  BuildPanelFonts();
}

void CJurexDlg::BuildPanelFonts() {
  const QRect judgeClient = m_judgePanel1.ClientRect();
  const QRect displayClient = m_display.ClientRect();
  PanelFontTargets targets;
  targets.judgePanels = {&m_judgePanel1, &m_judgePanel2, &m_judgePanel3, &m_judgePanel4, &m_judgePanel5};
  targets.display = &m_display;
  targets.numJudges = m_core.Settings().numJudges;
  targets.judgeClientWidth = judgeClient.width();
  targets.judgeClientHeight = judgeClient.height();
  targets.displayClientWidth = displayClient.width();
  targets.displayClientHeight = displayClient.height();
  JudgeFontTable judgeFonts{};
  DisplayFontTable displayFonts{};
  jurex::BuildPanelFonts(targets, judgeFonts, displayFonts);
  m_core.SetPanelFonts(judgeFonts, displayFonts);
}

void CJurexDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The console's controls lay out above the docked keypads, which take the width at the bottom.
  const int dock = m_dock ? m_dockHeight : 0;
  OnSize(event->size().width(), event->size().height() - dock);
  if (m_dock) m_dock->setGeometry(0, event->size().height() - dock, event->size().width(), dock);
}

void CJurexDlg::DockKeypads(QWidget& pads) {
  m_dock = &pads;
  pads.setParent(this, Qt::Widget);
  m_dockHeight = pads.sizeHint().height();
  pads.show();
  // The console's part keeps its height (a larger minimum would grow the window by itself).
  const int grown = height() + m_dockHeight;
  setMinimumHeight(minimumHeight() + m_dockHeight);
  resize(width(), grown);
  pads.setGeometry(0, height() - m_dockHeight, width(), m_dockHeight);
}

bool CJurexDlg::event(QEvent* event) {
  if (event->type() == PostedMessageEvent::EventType()) {
    m_messageMap.Dispatch(static_cast<PostedMessageEvent*>(event)->Message());
    return true;
  }
  return QDialog::event(event);
}

void CJurexDlg::OnKeyboardInput(const KeyboardEvent& event) {
  if (PromptOpen()) return;
  // Decided before anything of the key is posted: the key that binds a keyboard in place of a
  // missing one posts nothing.
  for (const PostedMessage& message : m_core.MessagesOf(event)) PostWindowMessage(this, message);
}

void CJurexDlg::OnKeyboardDeviceChange(const KeyboardDeviceChange& change) {
  // Keys typed before a keyboard went away count with the bindings they were typed under: the
  // messages already posted are handled first.
  if (change.kind == DeviceChangeKind::kRemoved)
    QCoreApplication::sendPostedEvents(this, PostedMessageEvent::EventType());
  m_core.OnKeyboardDeviceChange(change);
}

void CJurexDlg::OnCommand(int id) {
  switch (id) {
    case IDC_SETUP_KEYPADS: m_core.OnSetupKeypads(); break;
    case IDC_START_VOTING: m_history->OnStartVoting(); break;
    case IDC_RESET_VOTE: m_core.OnResetVote(); break;
    case IDC_NUMERIC: m_core.OnNumeric(); break;
    case IDC_IN_OUT: m_core.OnInOut(); break;
    case IDC_SAVE_HISTORY: m_history->OnSaveHistoryClicked(); break;
    case IDC_REVOKE_LAST_VOTE: m_history->OnRevokeLastVote(); break;
    case IDC_LOGO: OnLogoClicked(); break;
    case IDC_EXIT: OnConfirmedExit(); break;
    case IDC_HELP_BUTTON: OnHelpButton(); break;
    default: break;
  }
}

void CJurexDlg::OnSysCommand(unsigned nID) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    RunAbout();
  } else if (nID == kScClose) {
    OnConfirmedExit();
  }
}

void CJurexDlg::OnConfirmedExit() {
  // The same path for Exit, the close command and Escape: with autosave on the history is
  // written first, then the exit question; only Yes ends the window.
  if (m_history->OnExit()) done(kIdOk);
}

void CJurexDlg::OnLogoClicked() { RunAbout(); }

void CJurexDlg::RunAbout() {
  if (m_hooks.runAbout) m_hooks.runAbout();
}

void CJurexDlg::OnHelpButton() {
  const std::optional<QString> page = FindHelpPage(CurrentHelpPagePlaces());
  if (!page) {
    ShowMessageBox(Utf8(QCoreApplication::translate("CJurexDlg", "\n  The help page cannot be found.  \n"
                                "  Install the console again, or start it from its source folder.  \n\n")),
                   Utf8(QCoreApplication::translate("CJurexDlg", "Help")), kMbOk | kMbIconWarning);
  } else if (!ShellOpen("open", page->toStdString())) {
    ShowMessageBox(Utf8(QCoreApplication::translate("CJurexDlg", "\n  The help page cannot be opened.  \n"
                                "  No program to show it was found (xdg-open, from xdg-utils).  \n\n")),
                   Utf8(QCoreApplication::translate("CJurexDlg", "Help")), kMbOk | kMbIconWarning);
  }
}

void CJurexDlg::closeEvent(QCloseEvent* event) {
  // The window stays unless the exit is confirmed; a confirmed exit ends the modal loop itself.
  event->ignore();
  OnSysCommand(kScClose);
}

void CJurexDlg::reject() { OnSysCommand(kScClose); }

void CJurexDlg::contextMenuEvent(QContextMenuEvent* event) {
  if (m_systemMenu) m_systemMenu->exec(event->globalPos());
}

CLabel& CJurexDlg::JudgePanel(int judge) {
  switch (judge) {
    case 1: return m_judgePanel1;
    case 2: return m_judgePanel2;
    case 3: return m_judgePanel3;
    case 4: return m_judgePanel4;
    default: return m_judgePanel5;
  }
}

// --- IConsoleHost ---

void CJurexDlg::EnableControl(int id, bool enable) { EnableItem(*this, id, enable); }

void CJurexDlg::SetControlText(int id, const std::string& text) { SetItemText(*this, id, text); }

int CJurexDlg::ShowMessageBox(const std::string& text, const std::string& caption, unsigned type) {
  return Prompts().ShowMessageBox(this, text, caption, type);
}

void CJurexDlg::ActivateResetButton() {
  // Already active (the usual case, and every time in a flood of space bars): nothing to ask of
  // the window system.
  if (!isActiveWindow()) activateWindow();
}

void CJurexDlg::ShowResetButtonPressed(int milliseconds) {
  SetResetButtonDown(true);
  m_resetRelease->start(milliseconds);
}

void CJurexDlg::SetResetButtonDown(bool down) {
  // The button repaints once the running handler returns, as the labels do.
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(*this, IDC_RESET_VOTE))) button->setDown(down);
}

}  // namespace jurex
