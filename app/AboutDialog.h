#pragma once
// The About box (template 100): product and model names, the maker's address, a web link and an
// e-mail link. Ended by OK, Enter or Escape.
#include <QDialog>

#include "ui/label/CLabel.h"

namespace jurex {

constexpr int IDC_ABOUT_PRODUCT = 1034;
constexpr int IDC_ABOUT_MODEL = 1035;
constexpr int IDC_ABOUT_EMAIL = 1036;
constexpr int IDC_ABOUT_WEB = 1037;

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

  // Runs the dialog modally: kIdOk or kIdCancel.
  int DoModal();

  CLabel& Product() { return m_product; }
  CLabel& Model() { return m_model; }
  CLabel& Web() { return m_web; }
  CLabel& Email() { return m_email; }

 protected:
  // Escape and the inherited cancel end the dialog with kIdCancel.
  void reject() override;

 private:
  void DoDataExchange();
  bool OnInitDialog();

  CLabel m_product;
  CLabel m_model;
  CLabel m_web;
  CLabel m_email;
  bool m_built = false;
};

}  // namespace jurex
