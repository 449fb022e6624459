#pragma once
// The splash screen shown at every start (template 141): product name, maker, slogan and web
// link. It closes itself 5 seconds after it is shown, or at once with its OK button.
#include <QDialog>
#include <QTimer>

#include "ui/label/CLabel.h"

class QPaintEvent;

namespace jurex {

constexpr int IDC_SPLASH_TITLE = 1028;
constexpr int IDC_SPLASH_COMPANY = 1029;
constexpr int IDC_SPLASH_WEB = 1030;
constexpr int IDC_SPLASH_SLOGAN = 1031;
constexpr int IDC_SPLASH_OK = 1032;
constexpr int kSplashTimerMs = 5000;

class CSplashDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CSplashDialog(QWidget* parent = nullptr);
  ~CSplashDialog() override;

  // Runs the dialog modally: kIdCancel when its timer ended it, kIdOk for its button.
  int DoModal();

  CLabel& Title() { return m_title; }
  CLabel& Company() { return m_company; }
  CLabel& Slogan() { return m_slogan; }
  CLabel& Web() { return m_web; }
  const QTimer& Timer() const { return m_timer; }
  // The timer's tick: stops the timer and ends the dialog with kIdCancel.
  void OnTimer();
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Escape and the inherited cancel end the dialog with kIdCancel.
  void reject() override;

 private:
  void DoDataExchange();
  bool OnInitDialog();
  void OnCommand(int id);

  CLabel m_title;
  CLabel m_company;
  CLabel m_slogan;
  CLabel m_web;
  QTimer m_timer;
  bool m_built = false;
};

}  // namespace jurex
