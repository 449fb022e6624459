#pragma once
// The operator's view of the evening's entries: the list in running order with thumbnails, each
// entry's result and the cursor; every problem of the list with its row; and the commands: vote the
// selected entry next, shuffle the order (before the first result), titles on the audience screen,
// the blackout, and the audience screen's place. It only reads the competition and asks for changes
// through its commands.
#include <QDialog>

#include "competition/Entries.h"
#include "competition/PictureCache.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace jurex {

class CompetitionSession;

class EntriesWindow : public QDialog {
  Q_OBJECT

 public:
  EntriesWindow(CompetitionSession& session, QWidget& console);

  // Shows the window beside the console (not over its controls), raised.
  void ShowBesideConsole();
  // Places it beside the console again (the audience took the screen it was on).
  void PlaceAgain();
  // Another list was opened (or taken up): everything is read again.
  void ListChanged();

  QTreeWidget& List() { return *m_list; }
  QListWidget& Problems() { return *m_problems; }
  QPushButton& PickButton() { return *m_pick; }
  QPushButton& ShuffleButton() { return *m_shuffle; }
  QPushButton& BlackoutButton() { return *m_blackout; }
  QComboBox& ScreenChoice() { return *m_screen; }
  PictureCache& Thumbnails() { return m_thumbnails; }

 private:
  void Refresh();
  void FillScreens();
  void ThumbnailReady(EntryIndex entry);

  CompetitionSession& m_session;
  QWidget& m_console;
  QLabel* m_heading = nullptr;
  QTreeWidget* m_list = nullptr;
  QLabel* m_problemsHeading = nullptr;
  QListWidget* m_problems = nullptr;
  QPushButton* m_pick = nullptr;
  QPushButton* m_shuffle = nullptr;
  QPushButton* m_blackout = nullptr;
  QCheckBox* m_titlesWhileVoting = nullptr;
  QCheckBox* m_titlesAfterVote = nullptr;
  QComboBox* m_screen = nullptr;
  PictureCache m_thumbnails;
};

}  // namespace jurex
