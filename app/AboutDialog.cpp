#include "app/AboutDialog.h"

#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/label/FixedPalette.h"

namespace jurex {

namespace {
constexpr ColorRef kLinkBlue = 0xC00000;  // red 0, green 0, blue 192
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  if (const DialogTemplate* t = FindDialogTemplate(IDD_ABOUTBOX)) {
    BuildDialog(*this, *t);
    // The links keep the maker's blue: the whole box keeps the light colours it goes with.
    setPalette(FixedLightPalette());
    ConnectCommands(*this, [this](int id) {
      if (id == kIdOk) done(kIdOk);
    });
    m_built = true;
  }
}

CAboutDlg::~CAboutDlg() = default;

int CAboutDlg::DoModal() {
  if (!m_built || !OnInitDialog()) return -1;
  return exec();
}

void CAboutDlg::DoDataExchange() {
  m_product.Attach(GetDlgItem(*this, IDC_ABOUT_PRODUCT));
  m_model.Attach(GetDlgItem(*this, IDC_ABOUT_MODEL));
  m_web.Attach(GetDlgItem(*this, IDC_ABOUT_WEB));
  m_email.Attach(GetDlgItem(*this, IDC_ABOUT_EMAIL));
}

bool CAboutDlg::OnInitDialog() {
  DoDataExchange();
  m_product.SetFaceName("Arial", kAnsiCharset).SetPointSize(12).SetBold(true);
  m_model.SetFaceName("Arial", kAnsiCharset).SetPointSize(12).SetBold(true);
  // The two link lines keep the dialog's face and size.
  m_web.SetBold(false)
      .SetTextColour(kLinkBlue)
      .SetUnderline(true)
      .SetLink(true, false)
      .SetLinkCursor(QCursor(Qt::PointingHandCursor));
  m_email.SetBold(false)
      .SetTextColour(kLinkBlue)
      .SetUnderline(true)
      .SetMailLink(true, false)
      .SetLinkCursor(QCursor(Qt::PointingHandCursor));
  // Children are clipped from the dialog's painting in Qt already (the kWsClipChildren of the
  // platform's dialog).
  return true;
}

void CAboutDlg::reject() { done(kIdCancel); }

}  // namespace jurex
